#include "chat/ChatUIManager.h"
#include "emoji/rain/EmojiRainTracker.h"

#include <algorithm>
#include <new>

#include "chat/input/InputFileHelper.h"
#include "chat/items/cards/AppTemplateMessageCallbackHelper.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatCallbackManager.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatFileTransferManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ChatTaskQueue.h"
#include "chat/services/UnsupportMessagesHelper.h"
#include "chat/services/WaitingReplyHolder.h"
#include "chat/services/WindowHelpers.h"
#include "controls/NewAvatarHelper.h"
#include "emoji/EmojiHelper.h"
#include "host/IKavoMessenger.h"
#include "host/IMeetingSettings.h"
#include "host/IMessageTemplateMgr.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IAppOptions.h"
#include "host/IMessengerUnreadState.h"
#include "host/INotificationSettingMgr.h"
#include "host/IUserProfile.h"
#include "host/IYLPTAppAPI.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "notifications/presence/UISubscribeMgr.h"
#include "notifications/settings/NotificationSettingsHelper.h"
#include "skarn/Jid.h"
#include "vadorar/PolicyUpdateObserver.h"
#include "vadorar/Time.h"
#include "win32/Win32.h"
#include "emoji/reactions/EmojiReactionCountInfoSyncMgr.h"

namespace {

// The chat policies the callback manager observes, registered as one list.
const std::vector<kpref::kPolicyId> kChatPolicyIds = {
    kpref::kPolicyId(91), kpref::kPolicyId(184), kpref::kPolicyId(186), kpref::kPolicyId(19),
    kpref::kPolicyId(20), kpref::kPolicyId(183), kpref::kPolicyId(187), kpref::kPolicyId(169),
    kpref::kPolicyId(49), kpref::kPolicyId(267),
};

// The page of the system's notices, which has no message list of its own.
constexpr WCHAR kChatSystemNoticeSessionId[] = u"special_session_system_notification";

template <class T>
std::unique_ptr<T> MakeService() {
  return std::unique_ptr<T>(new (std::nothrow) T());
}

}  // namespace

bool CChatAvatarLoader::GetAvatarTipPicture(LPCTSTR jid, DuiLib::CDuiString& path) {
  ISessionService* service = m_pOwner ? m_pOwner->GetSessionService() : nullptr;
  if (!service || !jid || !*jid) return false;
  Vrel::CStringW picture;
  if (!service->GetAvatarPathByJid(jid, picture) || picture.IsEmpty()) return false;
  path = picture.GetString();
  return true;
}

// Each service is made with a non-throwing allocation; one that cannot be made stays null
// and its callers skip their work. The callback manager comes last but one: it may be told
// of events at once, and its handlers reach the others.
CChatUIManager::CChatUIManager()
    : m_pSessionService(MakeService<CChatSessionService>()),
      m_pDataManager(MakeService<CChatDataManager>()),
      m_pFileTransferManager(MakeService<CChatFileTransferManager>()),
      m_pEmojiHelper(MakeService<CEmojiHelper>()),
      m_pInputFileHelper(MakeService<CInputFileHelper>()),
      m_pTaskQueue(MakeService<ChatTaskQueue>()),
      m_pAppTemplateSink(MakeService<CAppTemplateMessageCallbackHelper>()),
      m_pUnsupportedSink(MakeService<CUnsupportMessagesHelper>()),
      m_pAvatarSink(MakeService<CNewAvatarHelper>()),
      m_pWaitingReplies(MakeService<CWaitingReplyHolder>()),
      m_pEmojiRainTracker(MakeService<CEmojiRainTracker>()),
      m_pCallbackManager(MakeService<CChatCallbackManager>()) {
  // The presence subscription outlives the chat manager: it goes at module unload.
  UISubscribeMgr::GetInstance();
}

// The callback manager goes first, so no event reaches a handler whose services are gone;
// the task queue's worker has ended (Stop joins it) before the services it may use go.
CChatUIManager::~CChatUIManager() {
  Stop();
  // The reaction count batcher is the module's one static: nothing it queued outlives the
  // chats it was queued for.
  CEmojiReactionCountInfoSyncMgr::Instance().Clear();
  m_housekeepingTimer.Stop();
  m_delayedSaveTimer.Stop();
  // The provider outlives the manager: a registration left behind would reach a deleted
  // observer with the next policy change.
  if (kpref::IPolicyProvider* provider = kpref::GetPolicyProvider(); provider && m_pCallbackManager)
    provider->RemoveObserver(m_pCallbackManager->GetPolicyObserver());
  m_pCallbackManager.reset();
  m_pUnsupportedSink.reset();
  m_pAppTemplateSink.reset();
  m_pEmojiHelper.reset();
  m_pInputFileHelper.reset();
  m_pTaskQueue.reset();
  m_pSessionService.reset();
  m_pDataManager.reset();
  m_pFileTransferManager.reset();
  m_pAvatarSink.reset();
  m_pWaitingReplies.reset();
  m_pEmojiRainTracker.reset();
}

// The presence manager comes with its own services; until then callers see null and skip
// their work.
IPTUIIMPresenceManager* CChatUIManager::GetIMPresenceManager() { return m_pPresenceManager.get(); }
ISessionService* CChatUIManager::GetSessionService() { return m_pSessionService.get(); }
IPTUIChatDataManager* CChatUIManager::GetChatDataManager() { return m_pDataManager.get(); }
CChatFileTransferManager* CChatUIManager::GetFileTransferManager() {
  return m_pFileTransferManager.get();
}
CChatCallbackManager* CChatUIManager::GetCallbackManager() { return m_pCallbackManager.get(); }

// There is no chat page whose font could change yet, so no command is handled and the key
// goes on to the DirectUI library.
BOOL CChatUIManager::HandleCommand(int) { return FALSE; }

bool CChatUIManager::IsChatViewVisibleOnScreen(HWND hwnd, ISessionHost* host, float threshold) {
  if (!hwnd || !::IsWindow(hwnd) || ::IsIconic(hwnd) || !::IsWindowVisible(hwnd)) return false;
  if ((::IsZoomed(hwnd) && ::GetForegroundWindow() == hwnd) || ::GetActiveWindow() == hwnd)
    return true;
  // What is looked at is the page's message list; a page without one (the system notices'
  // page among them) counts as the whole window.
  RECT rc = {0, 0, 0, 0};
  bool haveList = false;
  if (host || GetCurrentSessionId().Compare(kChatSystemNoticeSessionId) != 0) {
    auto* messages = dynamic_cast<CChatMsgController*>(host ? host : GetCurrentSessionHost());
    if (messages && messages->GetMessageListRect(rc)) {
      ClientRectToScreen(hwnd, rc);
      haveList = true;
    }
  }
  if (!haveList && !::GetWindowRect(hwnd, &rc)) return false;
  ::InflateRect(&rc, -2, -2);
  if (::IsRectEmpty(&rc)) return false;
  struct Sample {
    POINT at;
    int weight;
  };
  const Sample samples[] = {
      {{rc.left, rc.top}, 1},
      {{rc.right, rc.top}, 1},
      {{rc.left, rc.bottom}, 2},
      {{rc.right, rc.bottom}, 2},
      {{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}, 2},
  };
  int seen = 0, total = 0;
  for (const Sample& s : samples) {
    total += s.weight;
    if (::WindowFromPoint(s.at) == hwnd) seen += s.weight;
  }
  return static_cast<float>(seen) >= static_cast<float>(total) * threshold;
}

// ---- the main window's chat tab and badges ----
// The messenger is fetched afresh for every question: it goes and comes back with the
// sign-in, and a pointer kept from before would answer for a messenger that is gone.

int CChatUIManager::GetChatConnectionState() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return 3;
  if (messenger->GetMessengerState() == 1) return 1;
  return messenger->GetConnectionState() == 1 ? 2 : 3;
}

bool CChatUIManager::IsChatUnavailable() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  return !messenger || messenger->GetMessengerState() == 2;
}

int CChatUIManager::GetContactRequestCount(int flag) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return 0;
  if (flag == 0) return messenger->GetOwnRequestCount();
  ns_kavo_messager::IMessengerBuddy* myself = messenger->GetMyself();
  if (!myself) return 0;
  int open = 0;
  const int count = messenger->GetPendingRequestCount();
  for (int i = 0; i < count; ++i) {
    ns_kavo_messager::tagPendingRequestItem item;
    if (!messenger->GetPendingRequestAt(i, item)) continue;
    if (ns_kavo_messager::IsFinishedPendingRequestKind(item.kind)) continue;
    if (Skarn::IsSameJid(item.owner.c_str(), myself->GetJid())) ++open;
  }
  return open;
}

int CChatUIManager::FormatUnreadBadge(int count, Vrel::CStringW& text) {
  if (count <= 0) return 0;
  if (count > 99) {
    text.Format(u"%d+", 99);
    return 99;
  }
  text.Format(u"%d", count);
  return count;
}

// ---- sessions ----

bool CChatUIManager::IsCurrentSession(const WCHAR* sessionId) {
  return sessionId && m_currentSessionId == sessionId;
}

bool CChatUIManager::IsSessionOpen(const WCHAR* sessionId) {
  CChatPageController* pages = GetChatPageController();
  if (!pages || !sessionId) return false;
  return pages->FindPageId(sessionId) != 0 || IsSessionDockedOut(sessionId);
}

bool CChatUIManager::IsSessionInChatList(const WCHAR* sessionId) {
  CChatListController* list = GetChatListController();
  return list && sessionId && list->IsSessionListed(sessionId);
}

ISessionHost* CChatUIManager::GetCurrentSessionHost() {
  CChatPageController* pages = GetChatPageController();
  return pages ? pages->GetCurrentSessionHost() : nullptr;
}

Vrel::CStringW CChatUIManager::GetCurrentSessionId() { return m_currentSessionId; }

void CChatUIManager::GetOpenSessionIds(std::vector<Vrel::CStringW>& ids) {
  ids.clear();
  if (CChatPageController* pages = GetChatPageController()) pages->GetOpenSessionIds(ids);
  for (const auto& entry : m_dockoutWindows) ids.push_back(entry.first);
}

void CChatUIManager::GetChatListSessionIds(std::vector<Vrel::CStringW>& ids) {
  ids.clear();
  if (CChatListController* list = GetChatListController()) list->GetListedSessionIds(ids);
}

bool CChatUIManager::IsContactRequestSession(const WCHAR* sessionId) {
  return m_pSessionService && sessionId && m_pSessionService->IsContactRequestSession(sessionId);
}

// Every open session hears the code, the docked-out ones too. A page told may close pages,
// so each host is found again by its id.
int CChatUIManager::NotifyAllSessionsChanged(int code) {
  std::vector<Vrel::CStringW> ids;
  GetOpenSessionIds(ids);
  for (const Vrel::CStringW& id : ids) NotifySessionChanged(id, code);
  return 1;
}

bool CChatUIManager::HasChatPage() { return GetChatPageController() != nullptr; }

ns_kavo_messager::IMessengerUnreadState* CChatUIManager::ResetUnreadState() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerUnreadState* state =
      messenger ? messenger->GetUnreadState() : nullptr;
  if (!state) return nullptr;
  messenger->ResetUnreadState(state);
  PostHub<kNotifyUnreadCountsChanged>(0, 1);
  return state;
}

bool CChatUIManager::GetAppChatOption() {
  IYLPTAppAPI* app = GetPTAppAPI();
  IAppOptions* options = app ? app->GetAppOptions() : nullptr;
  return options ? options->GetChatOption() : true;
}

bool CChatUIManager::GetProfileChatOption() {
  IYLPTAppAPI* app = GetPTAppAPI();
  IUserProfile* profile = app ? app->GetUserProfile() : nullptr;
  return profile ? profile->GetChatOption() : false;
}

int CChatUIManager::GetMeetingPermission() {
  IYLPTAppAPI* app = GetPTAppAPI();
  IMeetingSettings* settings = app ? app->GetMeetingSettings() : nullptr;
  return settings ? settings->IsMeetingFromChatAllowed() : 1;
}

// ---- chat start and stop ----

void CChatUIManager::OnMessengerReady() {
  m_restorePending = true;
  m_failedSendRefresh = true;
  CMainFrameDataModel* model = GetMainFrameDataModel();
  const int wide = model && model->IsLandscapeMode() == 2 ? 1 : 0;
  PostHub<kNotifyChatListRefresh>(0, wide);
  Start();
  m_lastTickTime = Vrel::Time::ToTimeT(Vrel::Time::Now());
  m_housekeepingTimer.Start(kHousekeepingMs, this);
  // A call asked for from outside the client before the user signed in is placed now.
  ResumePendingCall();
}

void CChatUIManager::OnMessengerGone() {
  m_housekeepingTimer.Stop();
  m_delayedSaveTimer.Stop();
  if (CChatPageController* pages = GetChatPageController()) pages->CloseAllPages();
  DestroyAllDockoutWindows();
  m_currentSessionId.Empty();
  Stop();
}

// The emoji catalogue joins the guard and starts once the task queue and the download
// manager run. The app-card sink is handed to the card manager here and taken back first by
// Stop, so no card event reaches a stopped chat.
void CChatUIManager::Start() {
  if (m_started || !m_pTaskQueue || !m_pWaitingReplies || !m_pUnsupportedSink ||
      !m_pAppTemplateSink || !m_pEmojiHelper)
    return;
  if (m_pDataManager) m_pDataManager->LoadSettings();
  m_pTaskQueue->Start();
  if (m_pFileTransferManager) m_pFileTransferManager->StartLinkPreviews();
  // The catalogue queues its load and asks for the emoji pack through both.
  m_pEmojiHelper->Start();
  m_pWaitingReplies->Clear();
  ClearUnsupportedMessages();
  if (IYLPTAppAPI* app = GetPTAppAPI()) {
    if (ns_unsupport_message::IUnsupportMessageService* service =
            app->GetUnsupportedMessageService())
      service->SetSink(m_pUnsupportedSink.get());
  }
  if (ns_kavo_messager::IMessageTemplateMgr* cards = GetMessageTemplateMgr())
    cards->SetUICallback(m_pAppTemplateSink.get());
  // The settings helper outlives every call of the service, so it is handed over once and
  // never taken back (Stop leaves it).
  if (!m_notifySettingsCallbackSet) {
    CYLPTUI* ui = GetYLPTUI();
    if (INotificationSettingMgr* settings = ui ? ui->GetNotificationSettingMgr() : nullptr) {
      settings->SetUICallback(CNotificationSettingsHelper::GetInstance());
      m_notifySettingsCallbackSet = true;
    }
  }
  m_started = 1;
}

// The queue's worker is joined before the holders are emptied: a task still running may
// read them.
void CChatUIManager::Stop() {
  if (!m_started) return;
  if (ns_kavo_messager::IMessageTemplateMgr* cards = GetMessageTemplateMgr())
    cards->SetUICallback(nullptr);
  if (IYLPTAppAPI* app = GetPTAppAPI()) {
    if (ns_unsupport_message::IUnsupportMessageService* service =
            app->GetUnsupportedMessageService())
      service->SetSink(nullptr);
  }
  if (m_pFileTransferManager) m_pFileTransferManager->StopDownloads();
  if (m_pTaskQueue) m_pTaskQueue->Stop();
  if (m_pDataManager) m_pDataManager->ClearCachedUserFlags();
  if (m_pWaitingReplies) m_pWaitingReplies->Clear();
  if (m_pEmojiRainTracker) m_pEmojiRainTracker->Clear();
  ClearUnsupportedMessages();
  m_pendingRequestsA.clear();
  m_pendingRequestsB.clear();
  m_started = 0;
  m_visitHistory.clear();
  m_recentSessions.clear();
}

void CChatUIManager::SaveEditBoxHeightLater(int height) {
  m_delayedSaveValue = height;
  m_delayedSaveTimer.Start(kDelayedSaveMs, this);
}

void CChatUIManager::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_housekeepingTimer) {
    OnHousekeepingTick();
  } else if (timer == &m_delayedSaveTimer) {
    m_delayedSaveTimer.Stop();
    if (m_pDataManager) m_pDataManager->SaveEditBoxHeight(m_delayedSaveValue);
    SendHub<kNotifyEditBoxHeightSaved>(0, 0);
  }
}

void CChatUIManager::OnHousekeepingTick() {
  SweepIdlePages(kIdlePageLimit);
  const int64_t now = Vrel::Time::Now();
  if (m_lastTickTime != -1) {
    Vrel::Time::LocalFields before{}, after{};
    if (Vrel::Time::ToLocalFields(m_lastTickTime * 1000000, before) &&
        Vrel::Time::ToLocalFields(now, after) &&
        (before.year != after.year || before.month != after.month || before.day != after.day))
      PostHub<kNotifyDayChanged>(0, 0);
  }
  m_lastTickTime = Vrel::Time::ToTimeT(now);
  if (m_currentChanged) {
    if (m_pDataManager) m_pDataManager->SaveLastSession(m_currentSessionId);
    m_currentChanged = false;
  }
}

void CChatUIManager::RegisterPolicyObserver() {
  kpref::IPolicyProvider* provider = kpref::GetPolicyProvider();
  if (provider && m_pCallbackManager)
    provider->AddObserver(m_pCallbackManager->GetPolicyObserver(), kChatPolicyIds);
}

void CChatUIManager::OnModuleUninit() {
  kpref::IPolicyProvider* provider = kpref::GetPolicyProvider();
  if (provider && m_pCallbackManager)
    provider->RemoveObserver(m_pCallbackManager->GetPolicyObserver());
  EndRecordingNotice(1);
  DestroyAllDockoutWindows();
  m_currentSessionId.Empty();
}

// ---- messages the client cannot show yet ----

void CChatUIManager::ClearUnsupportedMessages() { m_unsupportedMessages.clear(); }

CChatUIManager* GetChatUIManager() { return dynamic_cast<CChatUIManager*>(GetPTUIChatManager()); }

CChatListController* GetChatListController() {
  CChatPageController* pages = GetChatPageController();
  return pages ? pages->GetChatList() : nullptr;
}

CChatCallbackManager* GetChatCallbackManager() {
  CChatUIManager* chat = GetChatUIManager();
  return chat ? chat->GetCallbackManager() : nullptr;
}

CChatPageController* GetChatPageController() {
  CMainFrameController* frame = GetMainFrameController();
  return frame ? dynamic_cast<CChatPageController*>(
                     frame->FindChildController(CChatPageController::kControllerId))
               : nullptr;
}
