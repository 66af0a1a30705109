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

const UINT CChatCallbackManager::kSubscribedIds[105] = {
    2,   17,  18,  26,  27,  43,  45,  54,  69,  70,  74,  75,  76,  83,  99,  100, 107, 108,
    109, 110, 116, 118, 119, 123, 124, 125, 126, 127, 128, 129, 131, 132, 133, 134, 137, 139,
    142, 143, 146, 147, 148, 149, 150, 151, 152, 155, 158, 159, 160, 161, 162, 163, 164, 177,
    197, 198, 199, 200, 206, 207, 213, 218, 222, 223, 224, 225, 227, 228, 230, 231, 232, 234,
    235, 236, 237, 238, 239, 240, 241, 242, 245, 269, 274, 277, 283, 288, 290, 300, 303, 315,
    354, 361, 381, 382, 383, 384, 385, 386, 387, 388, 389, 397, 398, 399, 400,
};

CChatCallbackManager::CChatCallbackManager() { RegisterNotifications(); }

// The handler base's destructor runs after this one and finds nothing left to remove.
CChatCallbackManager::~CChatCallbackManager() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
}

void CChatCallbackManager::RegisterNotifications() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : kSubscribedIds) hub->AddHandler(id, this);
}

// Handlers that serve several ids read them as the first one's values.
static_assert(kHubSamePayload<118, 361> && kHubSamePayload<142, 232> && kHubSamePayload<148, 150> &&
              kHubSamePayload<158, 159> && kHubSamePayload<158, 160>);

void CChatCallbackManager::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  switch (id) {
    case 2: OnSignInFinished(value1, value2); break;
    case 17: OnSignedOutEvent(value1, value2); break;
    case 18: OnBeforeSignOut(value1, value2); break;
    case 26: OnOwnBuddyChanged(value1, value2); break;
    case 27: OnOwnDataChanged(value1, value2); break;
    case 43: OnSessionDataChanged(value1, value2); break;
    case 45: OnSessionValue(value1, value2); break;
    case 69:
    case 70:
    case 74:
    case 75:
    case 76: OnMeetingStateChanged(value1, value2); break;
    case 83: OnClosePagesNotShown(value1, value2); break;
    case 100: OnOutlookRequest(value1, value2); break;
    case 107: OnConnectionStateChanged(value1, value2); break;
    case 108: OnOwnPresenceTextChanged(value1, value2); break;
    case 109: OnCurrentSessionRefresh(value1, value2); break;
    case 110: OnSessionHeaderChanged(value1, value2); break;
    case 116: OnRemoveSessionRequest(value1, value2); break;
    case 118:
    case 361: OnSessionBuddyChanged(value1, value2); break;
    case 119:
      // A buddy's header redraws wherever a list shows it.
      if (const tagStringQuad* buddy = HubValue2<119>(value2);
          GetChatSessionService() && GetChatUIManager() && buddy)
        SendHub<kNotifyListHeaderRedraw>(buddy->first.GetString(), 0);
      break;
    case 123: OnGroupMembersChanged(value1, value2); break;
    case 124: OnGroupCreated(value1, value2); break;
    case 125: OnGroupDataChanged(value1, value2); break;
    case 126: OnGroupSettingEvent(value1, value2); break;
    case 127: OnMembershipEnded(value1, value2); break;
    case 128: OnGroupInvitation(value1, value2); break;
    case 129: OnGroupMemberLeft(value1, value2); break;
    case 131: OnChannelJoined(value1, value2); break;
    case 132: OnMemberRemoved(value1, value2); break;
    case 133: OnRemovedFromGroup(value1, value2); break;
    case 134: OnGroupAdminsChanged(value1, value2); break;
    case 137: OnSessionsRemoved(value1, value2); break;
    case 139: OnSyncFlagEvent(value1, value2); break;
    case 142:
    case 232: OnChatListRefresh(value1, value2); break;
    case 143: OnSessionChanged(value1, value2); break;
    case 146: OnMessageArrived(value1, value2); break;
    case 147: OnMessageUpdated(value1, value2); break;
    case 148:
    case 150: OnMessageResult(value1, value2); break;
    case 149: OnMessageRefreshed(value1, value2); break;
    case 151: OnMeetingChatEvent(value1, value2); break;
    case 152: OnMessageDeleted(value1, value2); break;
    case 155: OnChatReset(value1, value2); break;
    case 158: OnFileTransferResult(value1, value2); break;
    case 159: OnFileProgress(value1, value2); break;
    case 160: OnFileStateChanged(value1, value2); break;
    case 161: OnRedrawAllPages(value1, value2); break;
    case 162: OnRedrawPage(value1, value2); break;
    case 163: OnMessageCountsChanged(value1, value2); break;
    case 164: OnMessageFilesChanged(value1, value2); break;
    case 177: OnFileShared(value1, value2); break;
    case 197: OnSessionListChanged(value1, value2); break;
    case 198: OnUnreadStateChanged(value1, value2); break;
    case 199: OnPinMessage(value1, value2); break;
    case 200: OnUnpinMessage(value1, value2); break;
    case 206: OnWaitingBuddiesChanged(); break;
    case 218: OnSessionMembersChanged(value1, value2); break;
    case 222: OnMessageRevoked(value1, value2); break;
    case 223: OnNotifySettingsChanged(value1, value2); break;
    case 224: OnUrlDownloadFinished(value1, value2); break;
    case 225: OnMessageEdited(value1, value2); break;
    case 227: OnWaitingRequestEnded(value1, value2); break;
    case 230: OnFilesOutdated(value1, value2); break;
    case 231: OnUnsupportedMessageResolved(value1, value2); break;
    // The app cards' events and the thread-data events the message lists take under their
    // own ids, values unchanged.
    case 234: RelayHub<234, 337>(value1, value2); break;
    case 235: RelayHub<235, 338>(value1, value2); break;
    case 236: RelayHub<236, 340>(value1, value2); break;
    case 237: RelayHub<237, 341>(value1, value2); break;
    case 238: RelayHub<238, 339>(value1, value2); break;
    case 239: RelayHub<239, 342>(value1, value2); break;
    case 240: RelayHub<240, 343>(value1, value2); break;
    case 241: RelayHub<241, 344>(value1, value2); break;
    case 242: RelayHub<242, 345>(value1, value2); break;
    case 381: RelayHub<381, 346>(value1, value2); break;
    case 382: RelayHub<382, 347>(value1, value2); break;
    case 383: RelayHub<383, 348>(value1, value2); break;
    case 384: RelayHub<384, 350>(value1, value2); break;
    case 385: RelayHub<385, 349>(value1, value2); break;
    case 388: {
      // The lists take a removed comment as a reply record: its id and its thread's value.
      const auto [threadValue, commentId] = HubRead<kNotifyCommentRemoved>(value1, value2);
      ChatMessageInfo reply;
      reply.messageId = commentId ? commentId : u"";
      reply.threadTime = threadValue;
      reply.threadReply = 1;
      SendHub<kNotifyListThreadReply>(&reply, u"");
      break;
    }
    case 245: OnContactNotice(value1, value2); break;
    case 269: OnChatReenabled(value1, value2); break;
    case 274: OnPolicyPrompt(value1, value2); break;
    case 277:
      // The row then recounts: 43 comes back here as a refresh with code 11.
      if (const WCHAR* id = HubValue1<277>(value1)) {
        // A cleared history has no greeting left to shower for.
        if (CChatUIManager* chat = GetChatUIManager())
          if (CEmojiRainTracker* rain = chat->GetEmojiRainTracker()) rain->RemoveSession(id);
        SendHub<kNotifyUnreadCountsChanged>(id, 0);
      }
      break;
    case 283: OnPageThreadDataEvent(value1, value2); break;
    case 288:
      if (CChatUIManager* chat = GetChatUIManager()) chat->RegisterPolicyObserver();
      break;
    case 290:
      if (CChatUIManager* chat = GetChatUIManager()) chat->OnModuleUninit();
      break;
    case 300: OnMainPageChanged(value1, value2); break;
    case 303: OnSessionStarChanged(value1, value2); break;
    case 354: OnMessengerStateChanged(value1, value2); break;
    case 386: {
      // The replies that waited for this thread's data are shown now.
      CChatUIManager* chat = GetChatUIManager();
      CWaitingReplyHolder* holder = chat ? chat->GetWaitingReplyHolder() : nullptr;
      if (value1 && value2 && holder)
        holder->Release(HubValue1<386>(value1), HubValue2<386>(value2), 1);
      break;
    }
    case 387: {
      const auto* record = HubValue1<387>(value1);
      CChatUIManager* chat = GetChatUIManager();
      CWaitingReplyHolder* holder = chat ? chat->GetWaitingReplyHolder() : nullptr;
      if (record && holder) holder->Release(record->sessionId, record->messageId, 0);
      break;
    }
    case 389: OnShareTargetEvent(value1, value2); break;
    case 397: OnMembersJoinedByLink(value1, value2); break;
    case 398: OnMembersMoved(value1, value2); break;
    case 399: OnSessionPresenceLineChanged(value1, value2); break;
    case 400: OnChannelNotice(value1, value2); break;
    case 54:
    case 213:
    case 315:
      if (CChatUIManager* chat = GetChatUIManager()) chat->ReloadChatList();
      break;
    case 99:
      if (CChatUIManager* chat = GetChatUIManager()) chat->HandleToastRecord(HubValue1<99>(value1));
      break;
    case 207:
      if (CChatUIManager* chat = GetChatUIManager(); chat && HubValue1<207>(value1))
        chat->ShowBuddyAlert(Vrel::CStringW(HubValue1<207>(value1)));
      break;
    case 228: {
      // The answer to a search the chat manager made itself carries no request id.
      const auto* answer = HubValue1<228>(value1);
      CChatUIManager* chat = GetChatUIManager();
      if (chat && answer && answer->result == 0 && answer->requestId.empty())
        chat->RunPendingRequests(ns_kavo_messager::IdList(answer->gifIds));
      break;
    }
    default: break;
  }
}

uint32_t CChatCallbackManager::ReadThreadPolicyValue() {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  if (!threads) return 0;
  const uint32_t high = threads->GetThreadCount() != 0 ? 1 : 0;
  int option = 0;
  const uint32_t low = threads->QueryThreadOption(option) ? (option != 0 ? 1 : 0) : high;
  return (high << 16) | low;
}
