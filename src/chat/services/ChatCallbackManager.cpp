#include "chat/services/ChatCallbackManager.h"

#include "chat/ChatUIManager.h"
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

namespace {

// The thread-data events the message lists take under their own ids, values unchanged.
UINT ThreadEventListId(UINT id) {
  switch (id) {
    case 234: return 337;
    case 235: return 338;
    case 236: return 340;
    case 237: return 341;
    case 238: return 339;
    case 239: return 342;
    case 240: return 343;
    case 241: return 344;
    case 242: return 345;
    case 381: return 346;
    case 382: return 347;
    case 383: return 348;
    case 384: return 350;
    case 385: return 349;
    case 388: return 352;
    default: return 0;
  }
}

}  // namespace

void CChatCallbackManager::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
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
    case 76: OnPresenceChanged(value1, value2); break;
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
      if (GetChatSessionService() && GetChatUIManager() && value2)
        hub->SendNotification(kNotifyListHeaderRedraw, static_cast<WPARAM>(value2), 0);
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
    case 234:
    case 235:
    case 236:
    case 237:
    case 238:
    case 239:
    case 240:
    case 241:
    case 242:
    case 381:
    case 382:
    case 383:
    case 384:
    case 385:
    case 388: hub->SendNotification(ThreadEventListId(id), value1, value2); break;
    case 245: OnContactNotice(value1, value2); break;
    case 269: OnChatReenabled(value1, value2); break;
    case 274: OnPolicyPrompt(value1, value2); break;
    case 277:
      // The row then recounts: 43 comes back here as a refresh with code 11.
      if (value1) hub->SendNotification(kNotifyUnreadCountsChanged, value1, 0);
      break;
    case 283: OnPageThreadDataEvent(value1, value2); break;
    case 288:
      if (CChatUIManager* chat = GetChatUIManager()) chat->RegisterPolicyObserver();
      break;
    case 290:
      if (CChatUIManager* chat = GetChatUIManager()) chat->OnModuleUninit();
      break;
    case 303: OnSessionStarChanged(value1, value2); break;
    case 354: OnMessengerStateChanged(value1, value2); break;
    case 386: {
      // The replies that waited for this thread's data are shown now.
      CChatUIManager* chat = GetChatUIManager();
      CWaitingReplyHolder* holder = chat ? chat->GetWaitingReplyHolder() : nullptr;
      if (value1 && value2 && holder)
        holder->Release(reinterpret_cast<const WCHAR*>(value1),
                        reinterpret_cast<const WCHAR*>(value2), 1);
      break;
    }
    case 387: {
      const auto* record = reinterpret_cast<const tagThreadParentRecord*>(value1);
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
    // 54, 99, 207, 213, 228, 300 and 315 reach only the chat list's rows, its pages and the
    // toasts, which are not there yet.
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
