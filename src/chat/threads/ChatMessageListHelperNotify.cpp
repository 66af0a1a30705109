// The hub's message changes as one message list takes them: the dispatch by id, a reply's
// update refreshes its thread row, a removed message leaves the list. Every change finds its
// row by the message's id through the item builder's index, never by walking the list.

#include "chat/threads/ChatMessageListHelper.h"

#include <iterator>
#include <vector>

#include "chat/items/CodeSnippetMsgItemUI.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/items/VoiceMsgItemUI.h"
#include "chat/messages/IAddMessageHandler.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "duilib/ListUI.h"
#include "host/IMessengerMessage.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"

// Takes a message list's events from the notification hub and turns them into calls on the list.
// RegisterNotifications subscribes the object to a fixed table of ids; OnNotify then receives two
// raw values per event, unpacks them by the payload types tied to the id, and hands them to one
// handler. The handlers shown here drop null payloads and other sessions' events before they look
// for a row. They share the list, its item builder, its session id and its mode, and an empty
// session id means that the list takes events of every session.
static_assert(kHubSamePayload<kNotifyMessageCommand1, kNotifyMessageCommand2>);

namespace {

// The ids every message list hears, in the order it subscribes to them.
constexpr UINT kListHelperHubIds[] = {
    kNotifyListMessageUpdated,
    kNotifyListMessageRemoved,
    kNotifyListMessageRefreshed,
    kNotifyListMessageResult,
    kNotifyMessageUnpinned,
    kNotifyMessagePinned,
    kNotifyPinStateChanged,
    kNotifyListMessageEdited,
    kNotifyListWaitingRequestEnded,
    kNotifyListHeaderRedraw,
    kNotifyListFileStateChanged,
    kNotifyMessageImageDownloading,
    kNotifyListMessageFailed5003,
    kNotifyListMessageChanged,
    kNotifyVoicePlaybackEnded,
    kNotifyVoiceRecordingNotice,
    kNotifyListFilesOutdated,
    kNotifyListUnsupportedResolved,
    kNotifyListAppCardSelected,
    kNotifyListAppCardEdited,
    kNotifyListAppCardFieldEdited,
    kNotifyListAppCardReplaced,
    kNotifyListAppCardWithdrawn,
    kNotifyListLinkPreviewsReady,
    kNotifyListReactionsShown,
    kNotifyListReactionsChanged,
    kNotifyListReactionCountChanged,
    kNotifyListSessionReactionsChanged,
    kNotifyListThreadRootRemoved,
    kNotifyListThreadReply,
    kNotifyNewMessagesTipStale,
    kNotifyListThreadRepliesChanged,
    kNotifyDayChanged,
    kNotifyBannerBarHidden,
    kNotifyCodeEditorReady,
    kNotifyBuddyNotice,
    kNotifyPolicy186Changed,
    kNotifyPolicy184Changed,
    kNotifyAppStatePost,
    kNotifyBlockedListChanged,
    kNotifyReactionChanged,
    kNotifyNoticeTimer,
    kNotifyMessageCommand1,
    kNotifyMessageCommand2,
    kNotifyMessageCommand3,
};
// Adding or dropping an id must change this number too. The count does not tie an entry to a case
// in OnNotify: an id without a case falls to the default branch and is ignored.
static_assert(std::size(kListHelperHubIds) == 45);

// A buddy notice with this code ends every in-place edit of the list.
constexpr int kListBuddyNoticeEndEditing = 10;

}  // namespace

// Adds this object under each id of the table, in table order. A new event needs both an entry
// there and a case in OnNotify.
void CChatMessageListHelper::RegisterNotifications() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : kListHelperHubIds) hub->AddHandler(id, this);
}

// The meaning of value1 and value2 depends on the id, so the id in the angle brackets must be the
// one of the case, or one with the same payload. Pointers mostly go on untested, and the handlers
// check them for null.
void CChatMessageListHelper::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  switch (id) {
    case kNotifyListMessageUpdated:
      OnMessageRecordUpdated(HubValue1<kNotifyListMessageUpdated>(value1));
      break;
    case kNotifyListMessageRemoved:
      OnMessageRemoved(HubValue1<kNotifyListMessageRemoved>(value1),
                       HubValue2<kNotifyListMessageRemoved>(value2));
      break;
    case kNotifyListMessageEdited:
      OnMessageEdited(HubValue1<kNotifyListMessageEdited>(value1),
                      HubValue2<kNotifyListMessageEdited>(value2) != 0);
      break;
    case kNotifyListMessageChanged:
      OnRefreshMessageBody(HubValue1<kNotifyListMessageChanged>(value1));
      break;
    case kNotifyListFileStateChanged:
      OnFileStateChanged(HubValue1<kNotifyListFileStateChanged>(value1));
      break;
    case kNotifyListMessageRefreshed:
      OnImageDownloadResult(HubValue1<kNotifyListMessageRefreshed>(value1),
                            HubValue2<kNotifyListMessageRefreshed>(value2));
      break;
    case kNotifyListMessageResult: {
      const auto [record, result] = HubRead<kNotifyListMessageResult>(value1, value2);
      // A code snippet's fetch answers on the same id: its row shows how the fetch ended.
      OnMessageStateChanged(record, result);
      // Both calls run for each result. This one returns early unless the row is a code snippet,
      // so no choice by message kind is needed here.
      OnSnippetFileResult(record, result);
      break;
    }
    case kNotifyMessageImageDownloading: {
      const auto [record, progress] = HubRead<kNotifyMessageImageDownloading>(value1, value2);
      OnTransferProgress(record, progress);
      break;
    }
    case kNotifyListMessageFailed5003:
      OnTransferFinished(HubValue1<kNotifyListMessageFailed5003>(value1),
                         HubValue2<kNotifyListMessageFailed5003>(value2) != 0);
      break;
    case kNotifyListHeaderRedraw:
      RefreshSenderProfile(HubValue1<kNotifyListHeaderRedraw>(value1));
      break;
    case kNotifyAppStatePost: OnMyProfileChanged(); break;
    case kNotifyNoticeTimer: {
      const auto [messageId, key] = HubRead<kNotifyNoticeTimer>(value1, value2);
      OnSaveFileRequest(messageId, key);
      break;
    }
    // The payload is not read: RefreshPinnedMarks asks the session service which message is pinned
    // now. The three ids can therefore share one call, and the marks follow the current state and
    // not the single event.
    case kNotifyMessagePinned:
    case kNotifyMessageUnpinned:
    case kNotifyPinStateChanged: RefreshPinnedMarks(); break;
    case kNotifyBlockedListChanged: RefreshReplyAvailability(); break;
    case kNotifyVoicePlaybackEnded: {
      // A clip stopped: its row goes back to the play look; a row of another message or a
      // list of another chat is not touched.
      const auto [session, message] = HubRead<kNotifyVoicePlaybackEnded>(value1, value2);
      // The pointers are tested first because both are dereferenced afterwards.
      if (!session || !message || !AcceptsSession(*session, false)) break;
      if (auto* row = dynamic_cast<CVoiceMsgItemUI*>(FindMessageItem(*message)))
        row->RefreshPlayButton();
      break;
    }
    case kNotifyBuddyNotice: {
      const auto [first, code] = HubRead<kNotifyBuddyNotice>(value1, value2);
      // The code alone is not enough: with an empty first value, a notice of code 10 ends no
      // editing.
      if (first && code == kListBuddyNoticeEndEditing) EndAllEditing();
      break;
    }
    // The flag selects how much of each thread row is refreshed: false redraws the row's
    // rendering, true refreshes only its editor content.
    case kNotifyBannerBarHidden: RefreshThreadRendering(false); break;
    case kNotifyCodeEditorReady: RefreshThreadRendering(true); break;
    case kNotifyDayChanged:
      if (GetItemBuilder() && GetList()) GetItemBuilder()->RefreshRecentHeaders(GetList());
      break;
    case kNotifyListFilesOutdated: {
      // The range points to at least two times. OnHistoryCleared reads the second, range[1], as
      // the time up to which rows leave.
      const auto [session, range] = HubRead<kNotifyListFilesOutdated>(value1, value2);
      OnHistoryCleared(session, range);
      break;
    }
    case kNotifyListUnsupportedResolved:
      OnMessageContentChecked(HubValue1<kNotifyListUnsupportedResolved>(value1));
      break;
    case kNotifyListAppCardSelected:
      OnAppCardSelected(HubValue1<kNotifyListAppCardSelected>(value1),
                        HubValue2<kNotifyListAppCardSelected>(value2) != 0);
      break;
    case kNotifyListAppCardEdited:
    case kNotifyListAppCardFieldEdited:
      // A field edit is read with the types of kNotifyListAppCardEdited as well, so the two ids
      // must keep the same payload.
      OnAppCardEdited(HubValue1<kNotifyListAppCardEdited>(value1),
                      HubValue2<kNotifyListAppCardEdited>(value2) != 0);
      break;
    case kNotifyListAppCardReplaced:
    case kNotifyListAppCardWithdrawn:
      // The id itself supplies the flag. A withdrawn card's row is only removed, while a replaced
      // card's row is removed and then added again from the session's current record.
      OnAppCardReplaced(HubValue1<kNotifyListAppCardReplaced>(value1),
                        id == kNotifyListAppCardWithdrawn);
      break;
    case kNotifyListLinkPreviewsReady:
      OnLinkPreviewsReady(HubValue1<kNotifyListLinkPreviewsReady>(value1));
      break;
    case kNotifyListReactionsShown: {
      const auto [pair, hidden] = HubRead<kNotifyListReactionsShown>(value1, value2);
      OnReactionsShown(pair, hidden != 0);
      break;
    }
    case kNotifyListReactionsChanged: {
      const auto [thread, messageId] = HubRead<kNotifyListReactionsChanged>(value1, value2);
      // The first value only has to be non-null and is not passed on. The handler makes no session
      // check of its own and relies on finding the message id in this list.
      if (thread) OnReactionsChanged(messageId);
      break;
    }
    case kNotifyListReactionCountChanged:
      OnReactionCountChanged(HubValue1<kNotifyListReactionCountChanged>(value1));
      break;
    case kNotifyListThreadRootRemoved: {
      const auto [session, message] = HubRead<kNotifyListThreadRootRemoved>(value1, value2);
      // Unlike kNotifyListMessageRemoved, this keeps the row and rebuilds it from the message's
      // current record.
      OnMessageDeletedKept(session, message);
      break;
    }
    case kNotifyVoiceRecordingNotice: {
      const auto [session, mode] = HubRead<kNotifyVoiceRecordingNotice>(value1, value2);
      OnReplyRecordingEnded(session, mode);
      break;
    }
    case kNotifyPolicy186Changed:
    case kNotifyPolicy184Changed: OnReplyToolsChanged(); break;
    case kNotifyListThreadReply: {
      const auto [record, threadId] = HubRead<kNotifyListThreadReply>(value1, value2);
      // An empty thread id differs from a null one: with an empty id the handler finds the thread
      // by the record's thread time, with null it does nothing.
      OnThreadReplyRemoved(record, threadId);
      break;
    }
    case kNotifyListThreadRepliesChanged: {
      const auto [session, root] = HubRead<kNotifyListThreadRepliesChanged>(value1, value2);
      OnThreadRepliesChanged(session, root);
      break;
    }
    case kNotifyListSessionReactionsChanged:
      OnSessionReactionsChanged(HubValue1<kNotifyListSessionReactionsChanged>(value1));
      break;
    case kNotifyReactionChanged:
      // The payload is a GIF's content, not a reaction: its first string is the key a row waits
      // for, its second the session.
      OnGifMessageReady(HubValue1<kNotifyReactionChanged>(value1));
      break;
    case kNotifyListWaitingRequestEnded:
      // A non-zero result in the answer puts the waiting row into its failed state; zero makes it
      // show the file.
      OnGifDownloaded(HubValue1<kNotifyListWaitingRequestEnded>(value1));
      break;
    case kNotifyThreadUnreadChanged: {
      const auto [event, reload] = HubRead<kNotifyThreadUnreadChanged>(value1, value2);
      OnThreadUnreadChanged(event, reload != 0);
      break;
    }
    case kNotifyMessageCommand1:
    case kNotifyMessageCommand2: {
      // One read serves both ids because the static_assert above holds their payloads equal. The
      // id is passed along since the handler treats kNotifyMessageCommand2 as a reply's check and
      // the other as a message's.
      const auto [key, code] = HubRead<kNotifyMessageCommand1>(value1, value2);
      OnPendingCheckResult(id, key, code);
      break;
    }
    case kNotifyMessageCommand3: {
      const auto [key, code] = HubRead<kNotifyMessageCommand3>(value1, value2);
      OnEditCheckResult(key, code);
      break;
    }
    default: break;
  }
}

// A list with session "a" takes "a" and refuses "b" or an empty id; a list with no session id
// takes all three.
bool CChatMessageListHelper::TakesSession(const Vrel::CStringW& sessionId) const {
  return m_strSessionId.IsEmpty() || m_strSessionId == sessionId;
}

// Only two kinds of update have an effect here: one whose row is a voice clip, and one whose
// record is a thread reply. A voice reply can go through both steps.
void CChatMessageListHelper::OnMessageRecordUpdated(const ChatMessageInfo* record) {
  if (!record || !m_pList || !TakesSession(record->sessionId)) return;
  // A voice clip that landed on disk: its row, still waiting when the user pressed play,
  // plays it now.
  if (auto* voice = dynamic_cast<CVoiceMsgItemUI*>(FindMessageItem(record->messageId))) {
    ISessionService* service = GetSessionService();
    ns_kavo_messager::IMessengerMessage* message =
        service ? service->GetMessage(record->sessionId.GetString(), record->messageId.GetString())
                : nullptr;
    voice->SetVoiceData(record->messageId, record->bodyText, static_cast<int>(record->voiceValue));
    // Without the service or the backend's message the row is told false, as when the file is not
    // on disk.
    voice->SetPlaying(message && message->IsFileOnDisk(0));
  }
  if (record->threadReply) RefreshThreadReplies(record->sessionId, record->threadId, false);
}

// There are two ways out: a starred list only announces the removal and leaves its row to the
// owner, any other list has the builder remove the row at once.
void CChatMessageListHelper::OnMessageRemoved(const WCHAR* sessionId, const WCHAR* messageId) {
  // The session service is tested here because the starred branch below uses it without another
  // test.
  if (!sessionId || !messageId || !m_pList || !m_pItemBuilder || !GetSessionService()) return;
  const Vrel::CStringW session(sessionId);
  const Vrel::CStringW message(messageId);
  if (!TakesSession(session) || message.IsEmpty()) return;
  if (m_nMode == kListStarredPage || m_nMode == kListStarredSide) {
    // A starred list's owner takes the entry away by its session and server time.
    CMessageItemBase* item = FindMessageItem(message);
    // The event is filled from the row, so a message this list does not show announces nothing.
    if (!item) return;
    StarEventRecord event;
    event.starred = false;
    event.sessionId = item->GetSessionId();
    // The owner matches the backend's time, in µs; the row answers milliseconds.
    ns_kavo_messager::IMessengerMessage* backend =
        GetSessionService()->GetMessage(event.sessionId.GetString(), message.GetString());
    // A backend time of 1700000000123456 is sent as it is. If the message is missing or its time
    // is zero, the row's 1700000000123 becomes 1700000000123000, without the last three digits.
    event.serverTime = backend && backend->GetServerTime() ? backend->GetServerTime()
                                                           : item->GetServerTime() * 1000;
    // The event lives on this function's stack, so its address is valid only until the function
    // returns and a receiver must copy what it wants to keep.
    SendHub<kNotifyStarredMessagesChanged>(&event, 0);
    return;
  }
  // The builder gets the list's own session id, which may be empty, and not the one from the
  // event.
  m_pItemBuilder->RemoveMessage(m_pList, message, m_strSessionId);
}

void CChatMessageListHelper::OnSnippetFileResult(const ChatMessageInfo* record, int result) {
  if (!record || !m_pList || !TakesSession(record->sessionId)) return;
  auto* snippet = dynamic_cast<CCodeSnippetMsgItemUI*>(FindMessageItem(record->messageId));
  if (!snippet) return;
  // The record's state 4 wins over the result: state 4 with result 0 gives 4. In any other state
  // result 0 gives 0, and a non-zero result such as 7 gives 11.
  if (record->state == 4) snippet->UpdateMessage(false, 4);
  else snippet->UpdateMessage(false, result == 0 ? 0 : 11);
}
