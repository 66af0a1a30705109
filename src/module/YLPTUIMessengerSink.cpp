#include "module/YLPTUIMessengerSink.h"

#include "account/IPTUIDeviceListManager.h"
#include "chat/ChatUIManager.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IYLPTAppAPI.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/NotificationCenter.h"
#include "module/SinkRecords.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/toasts/ToasterMgr.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "search/BuddySearchWatcher.h"
#include "skarn/TKPictureMgr.h"

using namespace ns_kavo_messager;

namespace {
// Account state of a buddy whose account an administrator disabled.
constexpr int kAccountDisabled = BuddyAccount_Disabled;
}  // namespace

CYLPTUIMessengerSink::~CYLPTUIMessengerSink() = default;

// ---- What the face needs of the module class ----

IKavoMessenger* CYLPTUIMessengerSink::GetSinkMessenger() {
  CYLPTUI* ui = GetYLPTUI();
  return ui ? ui->GetMessenger() : nullptr;
}

IYLPTAppAPI* CYLPTUIMessengerSink::GetSinkAppAPI() {
  CYLPTUI* ui = GetYLPTUI();
  return ui ? ui->GetAppAPI() : nullptr;
}

void CYLPTUIMessengerSink::RestartToastDelay() {
  if (CYLPTUI* ui = GetYLPTUI()) ui->RestartToastTimer();
}

void CYLPTUIMessengerSink::StopToastDelay() {
  if (CYLPTUI* ui = GetYLPTUI()) ui->StopToastTimer();
}

void CYLPTUIMessengerSink::StartLeaveCountdown() {
  if (CYLPTUI* ui = GetYLPTUI()) ui->StartCountdown();
}

void CYLPTUIMessengerSink::StopLeaveCountdown() {
  if (CYLPTUI* ui = GetYLPTUI()) ui->StopCountdown();
}

// ---- Shared steps ----

void CYLPTUIMessengerSink::PostLinkPrompt(const Vrel::CStringW& description) {
  PostMethodInvoke(CYLWndContainer::GetInstance(), &CYLWndContainer::ShowLinkPrompt,
                   Vrel::CStringW(), description, DLG_CMD_CODE(-1));
}

void CYLPTUIMessengerSink::SendDisabledAccount(const WCHAR* jid) {
  IKavoMessenger* messenger = GetSinkMessenger();
  if (!messenger || !jid) return;
  IMessengerBuddy* buddy = messenger->GetBuddyWithJid(jid, 0, 0);
  if (!buddy || buddy->GetAccountStatus() != kAccountDisabled) return;
  const std::u16string copy(jid);
  SendHub<kNotifyBuddyAccountDisabled>(copy.c_str(), 0);
}

void CYLPTUIMessengerSink::AddBuddySearchWatcher(BuddySearchList list,
                                                 std::weak_ptr<CBuddySearchWatcher> watcher) {
  if (list != BuddySearchByType && list != BuddySearchByPhone) return;
  m_buddySearchLists[list].push_back(std::move(watcher));
}

void CYLPTUIMessengerSink::RefreshBuddySearchList(BuddySearchList list,
                                                  const tagBuddySearchEvent& event) {
  auto& watchers = m_buddySearchLists[list];
  if (watchers.empty()) return;
  // Fetched at each event: the objects come and go with the app module's sign-in.
  IKavoMessenger* messenger = GetSinkMessenger();
  IYLPTAppAPI* app = GetSinkAppAPI();
  void* contacts = app ? app->GetContactsIntegration() : nullptr;
  void* phoneNumbers = app ? app->GetPhoneNumberService() : nullptr;
  // Indexed, not iterated: a watcher's callable may register further watchers.
  for (size_t i = 0; i < watchers.size();) {
    std::shared_ptr<CBuddySearchWatcher> watcher = watchers[i].lock();
    if (!watcher) {
      watchers.erase(watchers.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    watcher->Notify(messenger, contacts, phoneNumbers, event);
    ++i;
  }
}

void CYLPTUIMessengerSink::NotifyBuddyChanged(const WCHAR* jid) {
  if (ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager()) sip->OnBuddyChanged(jid);
  tagBuddySearchEvent event;
  event.kind = tagBuddySearchEvent::BuddyChanged;
  event.id = jid;
  RefreshBuddySearchList(BuddySearchByType, event);
  RefreshBuddySearchList(BuddySearchByPhone, event);
}

// ---- Connection and own state ----

int CYLPTUIMessengerSink::OnReconnecting() {
  StopToastDelay();
  CToasterMgr::GetInstance()->ClearReminderGate();
  SendHub<kNotifyMessengerReconnecting>();
  return 0;
}

int CYLPTUIMessengerSink::OnConnectionStateChanged(int code) {
  if (code == 0) {
    RestartToastDelay();
    if (ISessionService* service = GetSessionService()) service->UpdateFlaggedEntryText();
  }
  SendHub<kNotifyConnectionStateChanged>(code, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnMyPresenceChanged(INT_PTR, INT_PTR) {
  PostHub<kNotifyMyPresenceChanged>();
  return 0;
}

int CYLPTUIMessengerSink::OnChatDataRefreshed() {
  PostHub<kNotifyChatDataRefreshed>();
  return 0;
}

// ---- Buddies and buddy groups ----

int CYLPTUIMessengerSink::OnBuddyPictureChanged(const WCHAR* jid) {
  tagStringQuad quad;
  quad.first = jid;
  IKavoMessenger* messenger = GetSinkMessenger();
  IMessengerBuddy* buddy = messenger && jid ? messenger->GetBuddyWithJid(jid, 0, 0) : nullptr;
  if (!buddy) return 0;
  if (buddy->HasPicture()) {
    Skarn::_TKUIImgMgr.ReloadPic(buddy->GetLocalPicturePath(), 0);
    quad.second = buddy->GetScreenName();
  }
  SendHub<kNotifyBuddyInfoRefreshed>(0, &quad);
  NotifyBuddyChanged(jid);
  return 0;
}

int CYLPTUIMessengerSink::OnBuddyProfileReady(const WCHAR* jid, int result) {
  if (jid && *jid && result == 0) SendHub<kNotifyBuddyProfileReady>(jid, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnBuddiesInfoUpdated(const IdList& jids) {
  SendHub<kNotifyBuddiesInfoUpdated>(&jids, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnBuddiesInfoLoaded(const IdList& jids) {
  SendHub<kNotifyBuddiesInfoUpdated>(&jids, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnBuddyGroupsLoaded(INT_PTR value) {
  SendHub<kNotifyBuddyGroupsLoaded>(value, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnBuddyPresenceChanged(const WCHAR* jid) {
  SendHub<kNotifyBuddyPresenceChanged>(jid, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnBuddyGroupChanged(const WCHAR* groupId) {
  SendHub<kNotifyBuddyGroupChanged>(groupId, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnBuddyGroupRemoved(const WCHAR* groupId) {
  SendHub<kNotifyBuddyGroupRemoved>(groupId, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnBuddyGroupMemberAdded(const WCHAR* groupId, const WCHAR* jid) {
  SendHub<kNotifyBuddyGroupMemberAdded>(groupId, jid);
  return 0;
}

int CYLPTUIMessengerSink::OnBuddyGroupMembersRemoved(const WCHAR* groupId, const IdList& jids) {
  SendHub<kNotifyBuddyGroupMembersRemoved>(groupId, &jids);
  for (const std::u16string& jid : jids) SendDisabledAccount(jid.c_str());
  return 0;
}

int CYLPTUIMessengerSink::OnSessionMembersChanged(INT_PTR value, const IdList& sessionIds) {
  SendHub<kNotifySessionMembersChanged>(value, &sessionIds);
  return 0;
}

int CYLPTUIMessengerSink::OnBuddyListLoaded(const std::vector<BuddyListEntry>& entries,
                                            int complete) {
  if (complete != 0) {
    PostHub<kNotifyChatDataRefreshed>(0, 1);
    // The times of the messages the client could not show go to the backend again; the
    // pass over the stored (session, message) entries comes with its own records.
    if (CChatUIManager* chat = GetChatUIManager()) chat->ReplayUnsupportedMessageTimes();
  } else {
    PostHub<kNotifyChatDataRefreshed>(0, 0);
  }
  PostHub<kNotifyChatListRefresh>();
  if (!GetSinkMessenger()) return 0;
  for (const BuddyListEntry& entry : entries)
    for (const std::u16string& jid : entry.buddyJids) SendDisabledAccount(jid.c_str());
  return 0;
}

int CYLPTUIMessengerSink::OnBuddyInfoChanged(const WCHAR* jid, int valueA, int valueB) {
  // The two values travel as the adjacent pair the messenger gave them.
  const int pair[2] = {valueA, valueB};
  SendHub<kNotifyBuddyInfoChanged>(jid, pair);
  IKavoMessenger* messenger = GetSinkMessenger();
  IMessengerBuddy* buddy = messenger && jid ? messenger->GetBuddyWithJid(jid, 0, 0) : nullptr;
  if (!buddy) return 0;
  tagStringQuad quad;
  quad.first = jid;
  quad.second = buddy->GetScreenName();
  messenger->RefreshBuddyInfo(jid, 1);
  SendHub<kNotifyBuddyInfoRefreshed>(0, &quad);
  NotifyBuddyChanged(jid);
  return 0;
}

int CYLPTUIMessengerSink::OnBuddyGroupListChanged(INT_PTR value, IdList ids) {
  SendHub<kNotifyBuddyGroupListChanged>(value, &ids);
  return 0;
}

int CYLPTUIMessengerSink::OnBuddyGroupListLoaded(INT_PTR value, IdList ids) {
  return OnBuddyGroupListChanged(value, std::move(ids));
}

int CYLPTUIMessengerSink::OnBuddiesPresenceChanged(const IdList& jids) {
  for (const std::u16string& jid : jids) SendHub<kNotifyBuddyPresenceChanged>(jid.c_str(), 0);
  return 0;
}

int CYLPTUIMessengerSink::OnPresenceListEvent(const IdList& jids, int mode) {
  SendHub<kNotifyPresenceListEvent>(&jids, mode);
  return 0;
}

// ---- Contacts, invitations and searches for people ----

int CYLPTUIMessengerSink::OnContactInviteResult(const WCHAR* address, int result,
                                                const WCHAR* jid) {
  tagStringQuad quad;
  quad.first = address;
  quad.second = jid;
  SendHub<kNotifyContactInviteResult>(result, &quad);
  return 0;
}

int CYLPTUIMessengerSink::OnContactInviteResultById(int, const WCHAR* jid) {
  tagStringQuad quad;
  quad.second = jid;
  SendHub<kNotifyContactInviteResult>(0, &quad);
  return 0;
}

int CYLPTUIMessengerSink::OnBuddyContactChanged(const WCHAR* jid, int code) {
  tagStringQuad quad;
  quad.first = jid;
  SendHub<kNotifyBuddyContactChanged>(code, &quad);
  SendHub<kNotifyBuddyInfoRefreshed>(0, &quad);
  NotifyBuddyChanged(jid);
  SendDisabledAccount(jid);
  return 0;
}

int CYLPTUIMessengerSink::OnContactsChanged(INT_PTR) {
  tagStringQuad quad;
  SendHub<kNotifyBuddyContactChanged>(0, &quad);
  return 0;
}

int CYLPTUIMessengerSink::OnAddBuddyResult(const WCHAR* jid, int result) {
  tagStringQuad quad;
  quad.second = jid;
  SendHub<kNotifyAddBuddyResult>(result, &quad);
  return 0;
}

int CYLPTUIMessengerSink::OnDirectorySearchResult(const WCHAR* key, int result) {
  tagStringQuad quad;
  quad.third = key;
  SendHub<kNotifyDirectorySearchResult>(result, &quad);
  return 0;
}

int CYLPTUIMessengerSink::OnSearchBuddyByTypeResult(const WCHAR* requestId, int result) {
  if (ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager())
    sip->OnBuddySearchResult(requestId, result);
  tagBuddySearchEvent event;
  event.kind = tagBuddySearchEvent::SearchResult;
  event.id = requestId;
  event.value = result;
  RefreshBuddySearchList(BuddySearchByType, event);
  tagStringQuad quad;
  quad.third = requestId;
  SendHub<kNotifyBuddySearchByTypeResult>(result, &quad);
  return 0;
}

int CYLPTUIMessengerSink::OnSearchBuddyByPhoneResult(const WCHAR* requestId, int result) {
  if (ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager())
    sip->OnPhoneSearchResult(requestId, result);
  tagBuddySearchEvent event;
  event.kind = tagBuddySearchEvent::SearchResult;
  event.id = requestId;
  event.value = result;
  RefreshBuddySearchList(BuddySearchByPhone, event);
  return 0;
}

int CYLPTUIMessengerSink::OnAddBuddyResultRecord(const AddBuddyResultRecord& record) {
  return OnAddBuddyResult(record.jid.c_str(), record.result);
}

int CYLPTUIMessengerSink::OnDirectorySearchReset() {
  SendHub<kNotifyDirectorySearchReset>();
  return 0;
}

int CYLPTUIMessengerSink::OnEmailInvitationResult(const WCHAR* jid, int result) {
  tagStringQuad quad;
  quad.second = jid;
  SendHub<kNotifyEmailInvitationResult>(result, &quad);
  return 0;
}

int CYLPTUIMessengerSink::OnContactRequestReceived(const WCHAR* jid, INT_PTR) {
  IKavoMessenger* messenger = GetSinkMessenger();
  if (jid && *jid && messenger) messenger->RefreshBuddyInfo(jid, 0);
  PostHub<kNotifyContactRequestReceived>();
  PostHub<kNotifyUnreadCountsChanged>(0, 1);
  return 0;
}

int CYLPTUIMessengerSink::OnContactRequestAccepted(const WCHAR* jid) {
  PostHub<kNotifyUnreadCountsChanged>(0, 1);
  SendHub<kNotifyContactRequestChanged>(jid, 1);
  return 0;
}

int CYLPTUIMessengerSink::OnContactRequestDeclined(const WCHAR* jid) {
  PostHub<kNotifyUnreadCountsChanged>(0, 1);
  SendHub<kNotifyContactRequestChanged>(jid, 0);
  return 0;
}

void CYLPTUIMessengerSink::SendContactRequestsCleared() {
  PostHub<kNotifyUnreadCountsChanged>(0, 0);
  SendHub<kNotifyContactRequestChanged>(0, 0);
}

int CYLPTUIMessengerSink::OnContactRequestsCleared(INT_PTR) {
  SendContactRequestsCleared();
  return 0;
}

int CYLPTUIMessengerSink::OnAddContactResult(const ContactRequestInfo& request, int code) {
  PostHub<kNotifyAddContactResultCode>(0, code);
  tagSessionNotifyParam param;
  param.sessionId = request.sessionId;
  int mapped = 6;
  if (code == 424) mapped = 4;
  else if (code == 426) mapped = 5;
  else if (code == 425) mapped = 3;
  SendHub<kNotifySessionNotice>(mapped, &param);
  return 0;
}

int CYLPTUIMessengerSink::OnContactRequestUpdated(const ContactRequestInfo& request) {
  PostHub<kNotifyUnreadCountsChanged>(0, 1);
  SendHub<kNotifyContactRequestChanged>(request.sessionId.c_str(), 1);
  return 0;
}

int CYLPTUIMessengerSink::OnContactRequestRemoved(const WCHAR* jid) {
  PostHub<kNotifyUnreadCountsChanged>(0, 1);
  SendHub<kNotifyContactRequestChanged>(jid, 2);
  tagStringQuad quad;
  SendHub<kNotifyBuddyContactChanged>(0, &quad);
  return 0;
}

int CYLPTUIMessengerSink::OnContactRequestsReloaded(INT_PTR) {
  SendContactRequestsCleared();
  return 0;
}

int CYLPTUIMessengerSink::OnInvitationSent(const tagSessionNotifyParam& param) {
  if (param.code != 0) return 0;
  SendHub<kNotifyInvitationSent>(0, &param);
  SendHub<kNotifySessionNotice>(0, &param);
  return 0;
}

// ---- Sessions and the chat list ----

int CYLPTUIMessengerSink::OnSessionPending(const PendingSessionInfo& session) {
  SendHub<kNotifyChatDataRefreshed>();
  SendHub<kNotifySessionPending>();
  // The chat list tests this mark to tell a session the module is still waiting for.
  if (CChatDataManager* data = GetChatDataManager())
    data->MarkPending(session.sessionId.c_str(), 2);
  if (ISessionService* service = GetSessionService()) service->UpdateFlaggedEntryText();
  return 0;
}

int CYLPTUIMessengerSink::OnMembersJoinedByLink(INT_PTR value) {
  SendHub<kNotifyMembersJoinedByLink>(
      reinterpret_cast<const ns_kavo_messager::MembersNoticeRecord*>(value), 0);
  return 0;
}

int CYLPTUIMessengerSink::OnMembersMoved(INT_PTR value) {
  SendHub<kNotifyMembersMoved>(
      reinterpret_cast<const ns_kavo_messager::MembersNoticeRecord*>(value), 0);
  return 0;
}

int CYLPTUIMessengerSink::OnChannelNotice(INT_PTR value) {
  SendHub<kNotifyChannelNotice>(
      reinterpret_cast<const ns_kavo_messager::MembersNoticeRecord*>(value), 0);
  return 0;
}

int CYLPTUIMessengerSink::OnSessionPresenceLineChanged(const WCHAR* sessionId) {
  SendHub<kNotifySessionPresenceLineChanged>(sessionId, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnChatListChanged() {
  PostHub<kNotifyChatListRefresh>();
  return 0;
}

int CYLPTUIMessengerSink::OnSessionUpdated(const WCHAR* sessionId) {
  SendHub<kNotifySessionUpdated>(sessionId, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnSessionHistoryCleared(const WCHAR* sessionId) {
  SendHub<kNotifySessionHistoryCleared>(sessionId, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnSessionStateChanged(const WCHAR* sessionId) {
  SendHub<kNotifySessionStateListChanged>(sessionId, 0);
  PostHub<kNotifyChatListRefresh>();
  PostHub<kNotifyChatListStateRefresh>();
  SendHub<kNotifySessionStateChanged>(sessionId, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnStarredMessagesChanged() {
  SendHub<kNotifyStarredMessagesChanged>();
  return 0;
}

int CYLPTUIMessengerSink::OnSessionInfoChanged(const WCHAR* sessionId) {
  return OnSessionUpdated(sessionId);
}

int CYLPTUIMessengerSink::OnStarredMessagesResult(
    const WCHAR* requestId, int result,
    const std::map<std::u16string, IdList>& messageIdsBySession) {
  if (result == 0) SendHub<kNotifyStarredMessagesResult>(requestId, &messageIdsBySession);
  return 0;
}

int CYLPTUIMessengerSink::OnChatListOrderChanged() {
  PostHub<kNotifyChatListOrderChanged>();
  return 0;
}

int CYLPTUIMessengerSink::OnChatListReloaded() {
  SendHub<kNotifyChatListReloaded>();
  SendHub<kNotifyChatListRefresh>(1, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnChatListRefreshNeeded() {
  SendHub<kNotifyChatListRefresh>(1, 0);
  return 0;
}

int CYLPTUIMessengerSink::OnThreadSyncAvailable(INT_PTR) {
  if (CChatDataManager* data = GetChatDataManager()) data->SetReloadFlag(1);
  SendHub<kNotifyThreadSyncAvailable>();
  return 0;
}

int CYLPTUIMessengerSink::OnSyncStarted() {
  SendHub<kNotifySyncStarted>();
  return 0;
}

int CYLPTUIMessengerSink::OnSyncFinished(INT_PTR) {
  SendHub<kNotifySyncFinished>();
  return 0;
}

// ---- Devices of the account ----

int CYLPTUIMessengerSink::OnDeviceListUpdated() {
  if (IPTUIDeviceListManager* devices = GetDeviceListManager()) devices->SendDeviceList();
  return 0;
}

int CYLPTUIMessengerSink::OnDeviceInfoUpdated(const kDeviceInfo& device) {
  if (IPTUIDeviceListManager* devices = GetDeviceListManager()) devices->SendDeviceInfos({device});
  return 0;
}

int CYLPTUIMessengerSink::OnDeviceInfosUpdated(const std::vector<kDeviceInfo>& list) {
  if (IPTUIDeviceListManager* devices = GetDeviceListManager()) devices->SendDeviceInfos(list);
  return 0;
}

int CYLPTUIMessengerSink::OnSignOutDeviceResult(int result, const kDeviceInfo& device) {
  // 1: this is the server's final answer, after the immediate reply to the request.
  if (IPTUIDeviceListManager* devices = GetDeviceListManager())
    devices->SendSignOutDeviceResult(result, device, 1);
  return 0;
}

// ---- The search manager's buddy-search answer ----

void CYLPTUIMessengerSink::RefreshFirstBuddySearchList(const WCHAR* requestId, int result) {
  tagBuddySearchEvent event;
  event.kind = tagBuddySearchEvent::SearchResult;
  event.id = requestId;
  event.value = result;
  RefreshBuddySearchList(BuddySearchByType, event);
}
