/*
 * Connects the chat module to the notification hub. Constructing the manager subscribes it to a
 * fixed list of ids, and destroying it ends the subscription. In between, OnNotify receives each
 * event as an id with two untyped values and picks one of three ways: a handler method of this
 * class, a relay to the message lists under another id, or a short call on the chat manager or the
 * waiting-reply holder. Several handlers send or post ids that are themselves in the list, so one
 * event can bring another back through OnNotify. ReadThreadPolicyValue stands apart from this path
 * and packs two thread settings into one number.
 */
#include "chat/services/ChatCallbackManager.h"

#include "chat/ChatUIManager.h"
#include "emoji/rain/EmojiRainTracker.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/WaitingReplyHolder.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "host/IThreadDataService.h"
#include "module/SinkRecords.h"

// This array and the switch in OnNotify have to be kept in step: an id with a case but no entry
// here is never subscribed by this class. The bound of 105 equals the number of entries. Raising
// it without adding an entry would leave a zero at the end, which RegisterNotifications would
// subscribe as id 0, while adding an entry without raising it does not compile.
const UINT CChatCallbackManager::kSubscribedIds[105] = {
    kNotifySignInResult,
    kNotifySignedOutState,
    kNotifyQuitting,
    kNotifyAppStatePost,
    kNotifyAppEvent12,
    kNotifyUnreadCountsChanged,
    kNotifySessionValueChanged,
    kNotifyContactRequestChanged,
    kNotifyRingingCallAccepted,
    kNotifyRingingCallClosed,
    kNotifyInvitationClosed,
    kNotifyAppEvent22,
    kNotifyAppEvent23,
    kNotifyTrayClientState,
    kNotifyAppData24,
    kNotifyAppData25,
    kNotifyConnectionStateChanged,
    kNotifyMyPresenceChanged,
    kNotifyChatDataRefreshed,
    kNotifyBuddyInfoRefreshed,
    kNotifyChatTextCommand,
    kNotifyBuddyAccountDisabled,
    kNotifyBuddyStatusChanged,
    kNotifyGroupCreated,
    kNotifyGroupActionResult,
    kNotifyGroupInfoChanged,
    kNotifyGroupSettingResult,
    kNotifyGroupMembershipEnded,
    kNotifyGroupInvitationResult,
    kNotifyGroupMemberLeftResult,
    kNotifyGroupRemoved,
    kNotifyGroupMemberChanged,
    kNotifyGroupPropertyChanged,
    kNotifyGroupMembersAdded,
    kNotifySessionsRemoved,
    kNotifySyncStarted,
    kNotifyChatListRefresh,
    kNotifySessionUpdated,
    kNotifyMessageArrived,
    kNotifyMessageUpdated,
    kNotifyMessageSendResult,
    kNotifyMessageRefreshed,
    kNotifyMessageEditResult,
    kNotifyMessageStateEvent,
    kNotifyMessageDeleted,
    kNotifySessionSecondText,
    kNotifyFileTransferResult,
    kNotifyFileTransferProgress,
    kNotifyFileStateChanged,
    kNotifyDisplaySettingsChanged,
    kNotifySessionRedraw,
    kNotifyMessageCountsChanged,
    kNotifyMessageFilesChanged,
    kNotifyFileEvent,
    kNotifyBuddiesInfoUpdated,
    kNotifyBuddyPresenceChanged,
    kNotifyMessagePinned,
    kNotifyMessageUnpinned,
    kNotifyAlertWatchListLoaded,
    kNotifyAlertBuddyAvailable,
    kNotifyBuddyInfoChanged,
    kNotifySessionMembersChanged,
    kNotifyMessageRevoked,
    kNotifyBlockedListChanged,
    kNotifyTransferProgress,
    kNotifyMessageEdited,
    kNotifyGiphyFileDownloaded,
    kNotifyGiphySearchResult,
    kNotifyFilesOutdated,
    kNotifyUnsupportedMessageResolved,
    kNotifyGroupNotifySettingsChanged,
    kNotifyAppCardEvent1,
    kNotifyAppCardSelectResult,
    kNotifyAppCardTextEdited,
    kNotifyAppCardFieldEdited,
    kNotifyAppCardEvent3,
    kNotifyAppCardReplaced,
    kNotifyAppCardWithdrawn,
    kNotifyAppCardLinkPreviewsReady,
    kNotifyAppCardEvent9,
    kNotifySessionNotice,
    kNotifyChatServiceSuspended,
    kNotifyThreadPolicyChanged,
    kNotifySessionHistoryCleared,
    kNotifyPresenceCollect,
    kNotifyModuleInit2,
    kNotifyModuleUninit1,
    kNotifyMainFramePageChanged,
    kNotifySessionStarChanged,
    kNotifyContactAdded,
    kNotifyEntryResult,
    kNotifySessionBuddyChanged,
    kNotifyThreadMessageUpdated,
    kNotifyCommentChanged,
    kNotifyThreadInfoChanged,
    kNotifyThreadOptionChanged,
    kNotifyThreadStateChanged,
    kNotifyThreadDataArrived,
    kNotifyParentMessageArrived,
    kNotifyCommentRemoved,
    kNotifyPendingMeetingResult,
    kNotifyMembersJoinedByLink,
    kNotifyMembersMoved,
    kNotifySessionPresenceLineChanged,
    kNotifyChannelNotice,
};

// The hub holds the address of this object from here on, so the object must stay where it was
// built until the destructor has run.
CChatCallbackManager::CChatCallbackManager() { RegisterNotifications(); }

// The handler base's destructor runs after this one and finds nothing left to remove.
CChatCallbackManager::~CChatCallbackManager() {
  // One call without an id ends the subscriptions to the whole list. It runs while the object is
  // still a complete CChatCallbackManager; once the base destructor has begun, a virtual call
  // would no longer arrive at this class's OnNotify.
  CNotificationCenter::GetInstance()->RemoveHandler(this);
}

// The order of the array is the order of subscription. An id listed twice would ask the hub to add
// this handler twice for the same event.
void CChatCallbackManager::RegisterNotifications() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : kSubscribedIds) hub->AddHandler(id, this);
}

// Handlers that serve several ids read them as the first one's values.
static_assert(kHubSamePayload<kNotifyBuddyAccountDisabled, kNotifySessionBuddyChanged> &&
              kHubSamePayload<kNotifyChatListRefresh, kNotifyGroupNotifySettingsChanged> &&
              kHubSamePayload<kNotifyMessageSendResult, kNotifyMessageEditResult> &&
              kHubSamePayload<kNotifyFileTransferResult, kNotifyFileTransferProgress> &&
              kHubSamePayload<kNotifyFileTransferResult, kNotifyFileStateChanged>);

// The meaning of value1 and value2 depends wholly on the id, so each case or handler decodes them
// with HubValue1, HubValue2 or HubRead under the id it serves. Decoding with another id is sound
// only when both carry the same payload, which the static_assert above checks for the pairs it
// names.
void CChatCallbackManager::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  switch (id) {
    case kNotifySignInResult: OnSignInFinished(value1, value2); break;
    case kNotifySignedOutState: OnSignedOutEvent(value1, value2); break;
    case kNotifyQuitting: OnBeforeSignOut(value1, value2); break;
    case kNotifyAppStatePost: OnOwnBuddyChanged(value1, value2); break;
    case kNotifyAppEvent12: OnOwnDataChanged(value1, value2); break;
    case kNotifyUnreadCountsChanged: OnSessionDataChanged(value1, value2); break;
    case kNotifySessionValueChanged: OnSessionValue(value1, value2); break;
    // Five events share one handler, which is not given the id. It cannot tell which of them
    // happened and has only the two values to go by.
    case kNotifyRingingCallAccepted:
    case kNotifyRingingCallClosed:
    case kNotifyInvitationClosed:
    case kNotifyAppEvent22:
    case kNotifyAppEvent23: OnMeetingStateChanged(value1, value2); break;
    case kNotifyTrayClientState: OnClosePagesNotShown(value1, value2); break;
    case kNotifyAppData25: OnOutlookRequest(value1, value2); break;
    case kNotifyConnectionStateChanged: OnConnectionStateChanged(value1, value2); break;
    case kNotifyMyPresenceChanged: OnOwnPresenceTextChanged(value1, value2); break;
    case kNotifyChatDataRefreshed: OnCurrentSessionRefresh(value1, value2); break;
    case kNotifyBuddyInfoRefreshed: OnSessionHeaderChanged(value1, value2); break;
    case kNotifyChatTextCommand: OnRemoveSessionRequest(value1, value2); break;
    case kNotifyBuddyAccountDisabled:
    case kNotifySessionBuddyChanged: OnSessionBuddyChanged(value1, value2); break;
    // The session service and the chat manager are tested only for being there; while either is
    // missing, no redraw is sent. The buddy comes in value2, and its first string is what the
    // lists receive.
    case kNotifyBuddyStatusChanged:
      // A buddy's header redraws wherever a list shows it.
      if (const tagStringQuad* buddy = HubValue2<kNotifyBuddyStatusChanged>(value2);
          GetChatSessionService() && GetChatUIManager() && buddy)
        SendHub<kNotifyListHeaderRedraw>(buddy->first.GetString(), 0);
      break;
    // In the group cases the id and its handler often carry names that do not match:
    // kNotifyGroupCreated goes to OnGroupMembersChanged, while kNotifyGroupActionResult goes to
    // OnGroupCreated. Follow the pairing written here when tracing an event, not the names.
    case kNotifyGroupCreated: OnGroupMembersChanged(value1, value2); break;
    case kNotifyGroupActionResult: OnGroupCreated(value1, value2); break;
    case kNotifyGroupInfoChanged: OnGroupDataChanged(value1, value2); break;
    case kNotifyGroupSettingResult: OnGroupSettingEvent(value1, value2); break;
    case kNotifyGroupMembershipEnded: OnMembershipEnded(value1, value2); break;
    case kNotifyGroupInvitationResult: OnGroupInvitation(value1, value2); break;
    case kNotifyGroupMemberLeftResult: OnGroupMemberLeft(value1, value2); break;
    case kNotifyGroupRemoved: OnChannelJoined(value1, value2); break;
    case kNotifyGroupMemberChanged: OnMemberRemoved(value1, value2); break;
    case kNotifyGroupPropertyChanged: OnRemovedFromGroup(value1, value2); break;
    case kNotifyGroupMembersAdded: OnGroupAdminsChanged(value1, value2); break;
    case kNotifySessionsRemoved: OnSessionsRemoved(value1, value2); break;
    case kNotifySyncStarted: OnSyncFlagEvent(value1, value2); break;
    // OnMessageRevoked and OnFileShared post kNotifyChatListRefresh themselves with 0 for both
    // values, so the handler has to accept an event that names no session.
    case kNotifyChatListRefresh:
    case kNotifyGroupNotifySettingsChanged: OnChatListRefresh(value1, value2); break;
    case kNotifySessionUpdated: OnSessionChanged(value1, value2); break;
    case kNotifyMessageArrived: OnMessageArrived(value1, value2); break;
    case kNotifyMessageUpdated: OnMessageUpdated(value1, value2); break;
    case kNotifyMessageSendResult:
    case kNotifyMessageEditResult: OnMessageResult(value1, value2); break;
    case kNotifyMessageRefreshed: OnMessageRefreshed(value1, value2); break;
    case kNotifyMessageStateEvent: OnMeetingChatEvent(value1, value2); break;
    // value1 is not read for a deletion, whereas for kNotifyMessageRevoked a value1 of 0 means
    // that the removal failed. Both handlers end in RemoveFromLists, which announces a thread root
    // under a different id from other messages.
    case kNotifyMessageDeleted: OnMessageDeleted(value1, value2); break;
    case kNotifySessionSecondText: OnChatReset(value1, value2); break;
    case kNotifyFileTransferResult: OnFileTransferResult(value1, value2); break;
    case kNotifyFileTransferProgress: OnFileProgress(value1, value2); break;
    case kNotifyFileStateChanged: OnFileStateChanged(value1, value2); break;
    case kNotifyDisplaySettingsChanged: OnRedrawAllPages(value1, value2); break;
    case kNotifySessionRedraw: OnRedrawPage(value1, value2); break;
    // The record's kind and state choose the id the lists get. With state 7, a record of any kind
    // but ChatKind_Text goes out as kNotifyListMessageChangedPending; a text record with state 7
    // still goes out as kNotifyListMessageChanged.
    case kNotifyMessageCountsChanged: OnMessageCountsChanged(value1, value2); break;
    case kNotifyMessageFilesChanged: OnMessageFilesChanged(value1, value2); break;
    case kNotifyFileEvent: OnFileShared(value1, value2); break;
    case kNotifyBuddiesInfoUpdated: OnSessionListChanged(value1, value2); break;
    case kNotifyBuddyPresenceChanged: OnUnreadStateChanged(value1, value2); break;
    case kNotifyMessagePinned: OnPinMessage(value1, value2); break;
    case kNotifyMessageUnpinned: OnUnpinMessage(value1, value2); break;
    // The one handler of this class called without the two values: the event serves as a bare
    // signal, and whatever it carried is dropped here.
    case kNotifyAlertWatchListLoaded: OnWaitingBuddiesChanged(); break;
    case kNotifySessionMembersChanged: OnSessionMembersChanged(value1, value2); break;
    case kNotifyMessageRevoked: OnMessageRevoked(value1, value2); break;
    case kNotifyBlockedListChanged: OnNotifySettingsChanged(value1, value2); break;
    case kNotifyTransferProgress: OnUrlDownloadFinished(value1, value2); break;
    case kNotifyMessageEdited: OnMessageEdited(value1, value2); break;
    case kNotifyGiphyFileDownloaded: OnWaitingRequestEnded(value1, value2); break;
    case kNotifyFilesOutdated: OnFilesOutdated(value1, value2); break;
    // The chat manager has the first claim on a resolved message. The lists are told only when
    // TakeResolvedMessage returns false, and an event with a nonzero code changes nothing.
    case kNotifyUnsupportedMessageResolved: OnUnsupportedMessageResolved(value1, value2); break;
    // The app cards' events and the thread-data events the message lists take under their
    // own ids, values unchanged.
    case kNotifyAppCardEvent1:
      // RelayHub takes both ids as template arguments, which must be compile-time constants. The
      // runtime id cannot be passed to it, so every relayed pair needs a case of its own.
      RelayHub<kNotifyAppCardEvent1, kNotifyListAppCardEvent1>(value1, value2);
      break;
    case kNotifyAppCardSelectResult:
      RelayHub<kNotifyAppCardSelectResult, kNotifyListAppCardSelected>(value1, value2);
      break;
    case kNotifyAppCardTextEdited:
      RelayHub<kNotifyAppCardTextEdited, kNotifyListAppCardEdited>(value1, value2);
      break;
    case kNotifyAppCardFieldEdited:
      RelayHub<kNotifyAppCardFieldEdited, kNotifyListAppCardFieldEdited>(value1, value2);
      break;
    case kNotifyAppCardEvent3:
      RelayHub<kNotifyAppCardEvent3, kNotifyListAppCardEvent3>(value1, value2);
      break;
    case kNotifyAppCardReplaced:
      RelayHub<kNotifyAppCardReplaced, kNotifyListAppCardReplaced>(value1, value2);
      break;
    case kNotifyAppCardWithdrawn:
      RelayHub<kNotifyAppCardWithdrawn, kNotifyListAppCardWithdrawn>(value1, value2);
      break;
    case kNotifyAppCardLinkPreviewsReady:
      RelayHub<kNotifyAppCardLinkPreviewsReady, kNotifyListLinkPreviewsReady>(value1, value2);
      break;
    case kNotifyAppCardEvent9:
      RelayHub<kNotifyAppCardEvent9, kNotifyListAppCardEvent9>(value1, value2);
      break;
    case kNotifyThreadMessageUpdated:
      // The thread ids from here on leave under list ids whose names speak of reactions or
      // replies. A listener on the list side is therefore easiest to trace back through these
      // pairs.
      RelayHub<kNotifyThreadMessageUpdated, kNotifyListReactionsShown>(value1, value2);
      break;
    case kNotifyCommentChanged:
      RelayHub<kNotifyCommentChanged, kNotifyListReactionsChanged>(value1, value2);
      break;
    case kNotifyThreadInfoChanged:
      RelayHub<kNotifyThreadInfoChanged, kNotifyListReactionCountChanged>(value1, value2);
      break;
    case kNotifyThreadOptionChanged:
      RelayHub<kNotifyThreadOptionChanged, kNotifyListSessionReactionsChanged>(value1, value2);
      break;
    case kNotifyThreadStateChanged:
      RelayHub<kNotifyThreadStateChanged, kNotifyListThreadRepliesChanged>(value1, value2);
      break;
    case kNotifyCommentRemoved: {
      // The lists take a removed comment as a reply record: its id and its thread's value.
      const auto [threadValue, commentId] = HubRead<kNotifyCommentRemoved>(value1, value2);
      // Only three fields are set and the rest keep their defaults. RemoveFromLists sends the same
      // list id with a record that has its session id and was filled by the session service. A
      // listener must cope with both forms, and for this one it has just the comment id and the
      // thread value to match on.
      ChatMessageInfo reply;
      // The comment id can be null; the literal takes its place so that messageId is assigned from
      // a real string.
      reply.messageId = commentId ? commentId : u"";
      reply.threadTime = threadValue;
      reply.threadReply = 1;
      // The hub gets the address of a local record that is gone when this case ends. A listener
      // that needs it later has to copy it, and the send must not be turned into a post of the
      // same pointer.
      SendHub<kNotifyListThreadReply>(&reply, u"");
      break;
    }
    case kNotifySessionNotice: OnContactNotice(value1, value2); break;
    case kNotifyChatServiceSuspended: OnChatReenabled(value1, value2); break;
    case kNotifyThreadPolicyChanged: OnPolicyPrompt(value1, value2); break;
    case kNotifySessionHistoryCleared:
      // The row then recounts: kNotifyUnreadCountsChanged comes back here as a refresh with
      // code 11.
      if (const WCHAR* id = HubValue1<kNotifySessionHistoryCleared>(value1)) {
        // A cleared history has no greeting left to shower for.
        if (CChatUIManager* chat = GetChatUIManager())
          if (CEmojiRainTracker* rain = chat->GetEmojiRainTracker()) rain->RemoveSession(id);
        // This stands outside the tests for the chat manager and the tracker, so the recount is
        // asked for even when there is no shower to remove. A null session id skips both steps.
        SendHub<kNotifyUnreadCountsChanged>(id, 0);
      }
      break;
    case kNotifyPresenceCollect: OnPageThreadDataEvent(value1, value2); break;
    case kNotifyModuleInit2:
      // If there is no chat manager when this event arrives, the registration is skipped, and
      // nothing in this switch tries again until the event comes once more.
      if (CChatUIManager* chat = GetChatUIManager()) chat->RegisterPolicyObserver();
      break;
    case kNotifyModuleUninit1:
      if (CChatUIManager* chat = GetChatUIManager()) chat->OnModuleUninit();
      break;
    case kNotifyMainFramePageChanged: OnMainPageChanged(value1, value2); break;
    case kNotifySessionStarChanged: OnSessionStarChanged(value1, value2); break;
    case kNotifyEntryResult: OnMessengerStateChanged(value1, value2); break;
    case kNotifyThreadDataArrived: {
      // The replies that waited for this thread's data are shown now.
      CChatUIManager* chat = GetChatUIManager();
      CWaitingReplyHolder* holder = chat ? chat->GetWaitingReplyHolder() : nullptr;
      // Release needs both values to find the replies, so an event with a zero in either releases
      // nothing. The last argument is 1 here and 0 for kNotifyParentMessageArrived, which lets the
      // holder tell the two arrivals apart.
      if (value1 && value2 && holder)
        holder->Release(HubValue1<kNotifyThreadDataArrived>(value1),
                        HubValue2<kNotifyThreadDataArrived>(value2), 1);
      break;
    }
    case kNotifyParentMessageArrived: {
      const auto* record = HubValue1<kNotifyParentMessageArrived>(value1);
      CChatUIManager* chat = GetChatUIManager();
      CWaitingReplyHolder* holder = chat ? chat->GetWaitingReplyHolder() : nullptr;
      // Here the arrived message itself is the key: its own session and message ids name the
      // parent that the held replies were waiting for.
      if (record && holder) holder->Release(record->sessionId, record->messageId, 0);
      break;
    }
    case kNotifyPendingMeetingResult: OnShareTargetEvent(value1, value2); break;
    case kNotifyMembersJoinedByLink: OnMembersJoinedByLink(value1, value2); break;
    case kNotifyMembersMoved: OnMembersMoved(value1, value2); break;
    case kNotifySessionPresenceLineChanged: OnSessionPresenceLineChanged(value1, value2); break;
    case kNotifyChannelNotice: OnChannelNotice(value1, value2); break;
    // The two values are ignored for these three ids. Whichever contact changed, the whole chat
    // list is loaded again.
    case kNotifyContactRequestChanged:
    case kNotifyBuddyInfoChanged:
    case kNotifyContactAdded:
      if (CChatUIManager* chat = GetChatUIManager()) chat->ReloadChatList();
      break;
    case kNotifyAppData24:
      if (CChatUIManager* chat = GetChatUIManager())
        chat->HandleToastRecord(HubValue1<kNotifyAppData24>(value1));
      break;
    case kNotifyAlertBuddyAvailable:
      // The text is tested before a CStringW is built from it, so an event without one raises no
      // alert.
      if (CChatUIManager* chat = GetChatUIManager();
          chat && HubValue1<kNotifyAlertBuddyAvailable>(value1))
        chat->ShowBuddyAlert(Vrel::CStringW(HubValue1<kNotifyAlertBuddyAvailable>(value1)));
      break;
    case kNotifyGiphySearchResult: {
      // The answer to a search the chat manager made itself carries no request id.
      const auto* answer = HubValue1<kNotifyGiphySearchResult>(value1);
      CChatUIManager* chat = GetChatUIManager();
      // An answer with result 0 and no request id runs the pending requests. One that carries a
      // request id belongs to another requester and is left alone, as is one with a nonzero
      // result. The sender's data is const here, so the chat manager is handed an IdList of its
      // own.
      if (chat && answer && answer->result == 0 && answer->requestId.empty())
        chat->RunPendingRequests(ns_kavo_messager::IdList(answer->gifIds));
      break;
    }
    // Every id now in kSubscribedIds has a case above. One added to the array alone would end here
    // without a trace.
    default: break;
  }
}

// Returns two flags in one number: the upper 16 bits say whether there are threads, the lower 16
// whether the option is on. With 5 threads and the option read as 0 the result is 0x10000; with no
// threads and the option read as 3 it is 1.
uint32_t CChatCallbackManager::ReadThreadPolicyValue() {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  // Without a session service or thread data the result is 0, the same as for no threads with the
  // option off. A caller cannot tell the two apart.
  if (!threads) return 0;
  // The count is reduced to 0 or 1 before the shift. An unreduced count would lose its upper bits
  // there: 65536 shifted left by 16 becomes 0 in 32 bits.
  const uint32_t high = threads->GetThreadCount() != 0 ? 1 : 0;
  int option = 0;
  // When the option cannot be read, the lower flag follows the upper one, and the initial 0 in
  // option is not used. With 5 threads and a failed query the result is 0x10001; with none it is
  // 0.
  const uint32_t low = threads->QueryThreadOption(option) ? (option != 0 ? 1 : 0) : high;
  return (high << 16) | low;
}
