#include "chat/services/ChatCallbackManager.h"

#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "emoji/EmojiHelper.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "mainframe/MainFrameController.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "win32/Win32.h"

namespace {

// Connection states that take chat offline.
constexpr int kConnectionLost = 17;
constexpr int kConnectionClosed = 18;

// What the chat manager redraws for a session (NotifySessionChanged).
constexpr int kCodeCurrent = 0;
constexpr int kCodeUnread = 1;
constexpr int kCodeHeader = 2;
constexpr int kCodePresenceLine = 5;
constexpr int kCodeCameOnline = 7;
constexpr int kCodeWentOffline = 8;
constexpr int kCodeWholeList = 9;
constexpr int kCodeStar = 10;
constexpr int kCodeReread = 11;
constexpr int kCodeNotifySettings = 12;

// A watched buddy in this presence state whose availability test holds is reachable now.
constexpr int kBuddyAvailable = 3;

// The id a notification carries as its value; empty for none. Copied, since handlers of
// the ids re-sent from here may change what the pointer shows.
Vrel::CStringW IdOf(const WCHAR* id) { return Vrel::CStringW(id ? id : u""); }

template <UINT Id>
void SendIdNotification(const WCHAR* sessionId, typename HubPayload<Id>::Value2 value2) {
  SendHub<Id>(sessionId, value2);
}

// The user's own buddy's id; empty without a messenger or a user.
Vrel::CStringW OwnBuddyJid() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* myself = messenger ? messenger->GetMyself() : nullptr;
  return Vrel::CStringW(myself && myself->GetJid() ? myself->GetJid() : u"");
}

// Every open session page, in the order they were opened. The ids are taken first: a page
// may close while another is told.
template <class Fn>
void ForEachOpenPage(CChatUIManager& chat, Fn fn) {
  std::vector<Vrel::CStringW> ids;
  chat.GetOpenSessionIds(ids);
  for (const Vrel::CStringW& id : ids)
    if (ISessionHost* host = chat.GetSessionHost(id)) fn(*host);
}

}  // namespace

void CChatCallbackManager::OnSignInFinished(WPARAM value1, LPARAM) {
  if (static_cast<int>(HubValue1<kNotifySignInResult>(value1)) != 0) return;
  if (CChatUIManager* chat = GetChatUIManager()) {
    chat->OnMessengerReady();
    chat->ReplayUnsupportedMessageTimes();
  }
  m_threadPolicyValue = ReadThreadPolicyValue();
}

void CChatCallbackManager::OnSignedOutEvent(WPARAM, LPARAM) {
  if (CChatUIManager* chat = GetChatUIManager()) chat->OnMessengerGone();
  // The next badge refresh redraws whatever it counts.
  if (CMainFrameController* frame = GetMainFrameController()) frame->ResetLastBadgeTotal();
}
void CChatCallbackManager::OnBeforeSignOut(WPARAM, LPARAM) {
  // The main window takes the focus for a moment, so that a view losing it now saves what it
  // holds; then the focus goes back where it was.
  HWND focused = ::GetFocus();
  HWND main = GetMainFrameHwnd();
  if (main && ::IsWindow(main)) {
    ::SetFocus(main);
    if (focused && ::IsWindow(focused)) ::SetFocus(focused);
  }
  CChatUIManager* chat = GetChatUIManager();
  CChatDataManager* data = GetChatDataManager();
  if (chat && data) {
    const Vrel::CStringW current = chat->GetCurrentSessionId();
    if (!current.IsEmpty()) data->SaveLastSession(current);
  }
  // The pending writes of the recent emojis and the tone would be lost with the user.
  if (CEmojiHelper* emoji = chat ? chat->GetEmojiHelper() : nullptr) {
    emoji->SaveRecentEmojis();
    emoji->SaveSkinTone();
  }
  m_offline = 1;
}

void CChatCallbackManager::OnConnectionStateChanged(WPARAM value1, LPARAM) {
  CChatUIManager* chat = GetChatUIManager();
  if (!chat) return;
  const int state = static_cast<int>(HubValue1<kNotifyConnectionStateChanged>(value1));
  if (m_offline != 1) {
    if (state != kConnectionLost && state != kConnectionClosed) return;
    chat->ShowChatListConnectionState(state);
    chat->CloseBackgroundPages();
    chat->NotifyAllSessionsChanged(kCodeWentOffline);
    m_offline = 1;
    return;
  }
  if (state != 0) return;
  m_offline = 0;
  chat->RefreshChatListRows(1, 0);
  chat->NotifyAllSessionsChanged(kCodeCameOnline);
  chat->ResumePendingLaunch(0);
}

void CChatCallbackManager::OnOwnBuddyChanged(WPARAM, LPARAM) {
  CChatUIManager* chat = GetChatUIManager();
  const Vrel::CStringW own = OwnBuddyJid();
  if (chat && !own.IsEmpty()) chat->NotifySessionChanged(own, kCodeHeader);
}

void CChatCallbackManager::OnOwnDataChanged(WPARAM, LPARAM) {
  if (!GetChatUIManager()) return;
  const Vrel::CStringW own = OwnBuddyJid();
  if (!own.IsEmpty()) SendIdNotification<kNotifyListHeaderRedraw>(own, 0);
}

void CChatCallbackManager::OnOwnPresenceTextChanged(WPARAM, LPARAM) {
  CChatUIManager* chat = GetChatUIManager();
  ISessionService* service = GetSessionService();
  if (!chat || !service) return;
  const Vrel::CStringW own = service->GetMyJid();
  if (!own.IsEmpty()) chat->NotifySessionChanged(own, kCodeUnread);
}

void CChatCallbackManager::OnMeetingStateChanged(WPARAM, LPARAM) {
  if (CChatUIManager* chat = GetChatUIManager()) chat->PushMeetingStateToPages();
}

void CChatCallbackManager::OnSessionDataChanged(WPARAM value1, LPARAM value2) {
  CChatUIManager* chat = GetChatUIManager();
  if (!chat) return;
  // The whole list reloads, the given session with it.
  if (HubValue2<kNotifyUnreadCountsChanged>(value2) == 1) {
    chat->ReloadChatList();
    return;
  }
  const Vrel::CStringW id = IdOf(HubValue1<kNotifyUnreadCountsChanged>(value1));
  if (!id.IsEmpty()) chat->NotifySessionChanged(id, kCodeReread);
}

void CChatCallbackManager::OnChatListRefresh(WPARAM value1, LPARAM value2) {
  if (CChatUIManager* chat = GetChatUIManager())
    chat->RefreshChatListRows(HubValue1<kNotifyChatListRefresh>(value1),
                              HubValue2<kNotifyChatListRefresh>(value2));
}

void CChatCallbackManager::OnCurrentSessionRefresh(WPARAM, LPARAM) {
  CChatUIManager* chat = GetChatUIManager();
  if (!chat) return;
  const Vrel::CStringW current = chat->GetCurrentSessionId();
  if (!current.IsEmpty()) chat->NotifySessionChanged(current, kCodeCurrent);
}

void CChatCallbackManager::OnSessionHeaderChanged(WPARAM, LPARAM value2) {
  CChatUIManager* chat = GetChatUIManager();
  const auto* quad = HubValue2<kNotifyBuddyInfoRefreshed>(value2);
  if (!chat || !quad || quad->first.IsEmpty()) return;
  const Vrel::CStringW id = quad->first;
  chat->NotifySessionChanged(id, kCodeHeader);
  SendIdNotification<kNotifyListHeaderRedraw>(id, 0);
}

void CChatCallbackManager::OnGroupDataChanged(WPARAM value1, LPARAM) {
  CChatUIManager* chat = GetChatUIManager();
  const auto* record = HubValue1<kNotifyGroupInfoChanged>(value1);
  if (!chat || !record) return;
  const Vrel::CStringW groupId = record->g3;
  if (!groupId.IsEmpty()) chat->NotifySessionChanged(groupId, kCodeHeader);
}

void CChatCallbackManager::OnSessionChanged(WPARAM value1, LPARAM) {
  CChatUIManager* chat = GetChatUIManager();
  const Vrel::CStringW id = IdOf(HubValue1<kNotifySessionUpdated>(value1));
  if (chat && !id.IsEmpty()) chat->NotifySessionChanged(id, kCodeHeader);
}

void CChatCallbackManager::OnUnreadStateChanged(WPARAM value1, LPARAM) {
  CChatUIManager* chat = GetChatUIManager();
  const Vrel::CStringW id = IdOf(HubValue1<kNotifyBuddyPresenceChanged>(value1));
  if (chat && !id.IsEmpty()) chat->NotifySessionChanged(id, kCodeUnread);
}

void CChatCallbackManager::OnSessionMembersChanged(WPARAM, LPARAM value2) {
  CChatUIManager* chat = GetChatUIManager();
  const auto* ids = HubValue2<kNotifySessionMembersChanged>(value2);
  if (!chat || !ids) return;
  // A copy: a handler of the re-sent id may change the sender's list.
  const ns_kavo_messager::IdList copy = *ids;
  for (const std::u16string& raw : copy) {
    if (raw.empty()) continue;
    const Vrel::CStringW id(raw.c_str());
    chat->NotifySessionChanged(id, kCodeHeader);
    SendIdNotification<kNotifyListHeaderRedraw>(id, 0);
  }
}

void CChatCallbackManager::OnSessionPresenceLineChanged(WPARAM value1, LPARAM) {
  CChatUIManager* chat = GetChatUIManager();
  const Vrel::CStringW id = IdOf(HubValue1<kNotifySessionPresenceLineChanged>(value1));
  if (chat && !id.IsEmpty()) chat->NotifySessionChanged(id, kCodePresenceLine);
}

void CChatCallbackManager::OnNotifySettingsChanged(WPARAM, LPARAM value2) {
  CChatUIManager* chat = GetChatUIManager();
  if (!chat) return;
  if (const auto* ids = HubValue2<kNotifyBlockedListChanged>(value2)) {
    const ns_kavo_messager::IdList copy = *ids;
    for (const std::u16string& id : copy)
      if (!id.empty()) chat->NotifySessionChanged(id.c_str(), kCodeNotifySettings);
  } else {
    chat->NotifyAllSessionsChanged(kCodeNotifySettings);
  }
  // The settings are then synchronised with the meeting side, once the helper can.
}

void CChatCallbackManager::OnWaitingRequestEnded(WPARAM value1, LPARAM) {
  CChatUIManager* chat = GetChatUIManager();
  const auto* answer = HubValue1<kNotifyGiphyFileDownloaded>(value1);
  if (!chat || !answer) return;
  chat->CompletePendingRequest(answer);
  chat->DropPendingRequest(answer);
  SendHub<kNotifyListWaitingRequestEnded>(answer, 0);
}

void CChatCallbackManager::OnSessionValue(WPARAM value1, LPARAM) {
  CChatUIManager* chat = GetChatUIManager();
  const auto* record = HubValue1<kNotifySessionValueChanged>(value1);
  if (!chat || !record || record->text.IsEmpty()) return;
  const int value = static_cast<int>(record->valueA);
  if (ISessionHost* host = chat->GetSessionHost(record->text)) host->SetPanelMode(value);
}

void CChatCallbackManager::OnRedrawAllPages(WPARAM, LPARAM) {
  if (CChatUIManager* chat = GetChatUIManager())
    ForEachOpenPage(*chat, [](ISessionHost& host) { host.OnHostNotify(); });
}

void CChatCallbackManager::OnRedrawPage(WPARAM value1, LPARAM) {
  CChatUIManager* chat = GetChatUIManager();
  const Vrel::CStringW id = IdOf(HubValue1<kNotifySessionRedraw>(value1));
  if (!chat || id.IsEmpty()) return;
  if (ISessionHost* host = chat->GetSessionHost(id)) host->OnHostNotify();
}

void CChatCallbackManager::OnPageThreadDataEvent(WPARAM value1, LPARAM value2) {
  if (CChatUIManager* chat = GetChatUIManager())
    ForEachOpenPage(
        *chat, [value1, value2](ISessionHost& host) { host.OnHostNotifyPair(value1, value2); });
}

void CChatCallbackManager::OnClosePagesNotShown(WPARAM, LPARAM) {
  CChatUIManager* chat = GetChatUIManager();
  if (!chat) return;
  // The pages not on screen close; the shown page then lets go of the messages it loaded.
  chat->CloseBackgroundPages();
  const Vrel::CStringW current = chat->GetCurrentSessionId();
  if (CChatPageController* pages = GetChatPageController()) {
    if (current != u"special_session_starred_msgs") pages->CloseStarredMessagesPage();
    if (current != u"special_session_system_notification") pages->CloseSystemNotificationPage();
    if (current != u"special_session_all_files") pages->CloseAllFilesPage();
  }
  if (ISessionHost* host = chat->GetCurrentSessionHost()) host->TrimMessages(0);
}

void CChatCallbackManager::OnRemoveSessionRequest(WPARAM value1, LPARAM) {
  // The request is the hub's owned post of a heap text: the hub frees it after this
  // delivery, whatever happens here, so it is only read and never kept or freed.
  const auto* request = HubValue1<kNotifyChatTextCommand>(value1);
  CChatUIManager* chat = GetChatUIManager();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!chat || !messenger || !request || request->IsEmpty()) return;
  const Vrel::CStringW id = *request;
  if (messenger->DeleteSession(id, 1, 1)) chat->RemoveSession(id, 1, 0);
}

void CChatCallbackManager::OnMembershipEnded(WPARAM, LPARAM value2) {
  CChatUIManager* chat = GetChatUIManager();
  ISessionService* service = GetSessionService();
  const auto* record = HubValue2<kNotifyGroupMembershipEnded>(value2);
  if (!chat || !service || !record || record->g3.IsEmpty()) return;
  const Vrel::CStringW own = OwnBuddyJid();
  if (own.IsEmpty() || record->g1 != own) return;
  const Vrel::CStringW groupId = record->g3;
  service->HideSessionFromRecentList(groupId, 1);
  chat->RemoveSession(groupId, 1, 0);
}

void CChatCallbackManager::OnMemberRemoved(WPARAM, LPARAM value2) {
  CChatUIManager* chat = GetChatUIManager();
  ISessionService* service = GetSessionService();
  const auto* record = HubValue2<kNotifyGroupMemberChanged>(value2);
  if (!chat || !service || !record || record->g3.IsEmpty()) return;
  const Vrel::CStringW own = service->GetMyJid();
  if (own.IsEmpty() || record->g1.CompareNoCase(own) != 0) return;
  chat->RemoveSession(Vrel::CStringW(record->g3), 1, 0);
}

void CChatCallbackManager::OnSessionsRemoved(WPARAM, LPARAM value2) {
  CChatUIManager* chat = GetChatUIManager();
  const auto* ids = HubValue2<kNotifySessionsRemoved>(value2);
  if (!chat || !ids) return;
  std::vector<Vrel::CStringW> copy;
  for (const std::u16string& id : *ids) copy.emplace_back(id.c_str());
  chat->RemoveSessions(copy);
}

void CChatCallbackManager::OnSessionBuddyChanged(WPARAM value1, LPARAM value2) {
  CChatUIManager* chat = GetChatUIManager();
  CChatSessionService* service = GetChatSessionService();
  // A copy: the removal below may free what the sender's pointer shows.
  const Vrel::CStringW id = IdOf(HubValue1<kNotifyBuddyAccountDisabled>(value1));
  if (!chat || !service || id.IsEmpty()) return;
  if (service->IsBuddyDisabled(id)) chat->RemoveSession(id, 1, 0);
  chat->RefreshChatListRows(1, 0);
  SendIdNotification<kNotifySessionStarChanged>(id, HubValue2<kNotifyBuddyAccountDisabled>(value2));
  SendIdNotification<kNotifyListHeaderRedraw>(id, HubValue2<kNotifyBuddyAccountDisabled>(value2));
}

void CChatCallbackManager::OnSessionStarChanged(WPARAM value1, LPARAM value2) {
  if (HubValue2<kNotifySessionStarChanged>(value2) == 1) return;
  CChatUIManager* chat = GetChatUIManager();
  ISessionService* service = GetSessionService();
  const Vrel::CStringW id = IdOf(HubValue1<kNotifySessionStarChanged>(value1));
  if (!chat || !service || id.IsEmpty()) return;
  // A session the list shows among the starred ones only has its row updated.
  CChatListController* list = GetChatListController();
  if (list && list->IsInCategoryOne(id)) {
    chat->NotifySessionChanged(id, kCodeStar);
    return;
  }
  if (service->IsSessionStarred(id)) chat->AddSessionToChatList(id, 0);
  chat->NotifySessionChanged(id, kCodeStar);
  if (chat->IsCurrentSession(id) && chat->IsSessionInChatList(id)) chat->OpenChatSession(id, 1, 1);
}

void CChatCallbackManager::OnSessionListChanged(WPARAM, LPARAM) {
  CChatUIManager* chat = GetChatUIManager();
  if (!chat) return;
  chat->NotifyAllSessionsChanged(kCodeWholeList);
  OnWaitingBuddiesChanged();
}

void CChatCallbackManager::OnSyncFlagEvent(WPARAM, LPARAM) {
  if (CChatUIManager* chat = GetChatUIManager()) chat->SetSyncFlag();
}

void CChatCallbackManager::OnShareTargetEvent(WPARAM value1, LPARAM value2) {
  CChatUIManager* chat = GetChatUIManager();
  if (!chat) return;
  if (CChatDataManager* data = GetChatDataManager()) data->ResetShareTargetBlock();
  // Copies: the call may show dialogs while the sender's texts are gone.
  const Vrel::CStringW jid = IdOf(HubValue1<kNotifyPendingMeetingResult>(value1));
  const Vrel::CStringW key = IdOf(HubValue2<kNotifyPendingMeetingResult>(value2));
  chat->CallBuddy(jid, key);
}

void CChatCallbackManager::OnWaitingBuddiesChanged() {
  CChatUIManager* chat = GetChatUIManager();
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!chat || !service || !messenger) return;
  ns_kavo_messager::IdSet watched;
  if (!messenger->GetAlertWatchList(watched)) return;
  ns_kavo_messager::IdList kept;
  for (const std::u16string& jid : watched) {
    ns_kavo_messager::IMessengerBuddy* buddy = messenger->GetBuddyWithJid(jid.c_str(), 0, 0);
    if (buddy && buddy->GetPresenceState() == kBuddyAvailable && buddy->IsAvailableForAlert()) {
      SendIdNotification<kNotifyAlertBuddyAvailable>(jid.c_str(), 0);
      chat->ClearBuddyAlert(jid.c_str());
    } else {
      kept.push_back(jid);
    }
  }
  for (const std::u16string& jid : kept) chat->SetBuddyAlert(jid.c_str());
}
