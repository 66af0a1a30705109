// The chat manager's session pages: which session the chat page shows, opening and closing
// pages, the page limit, the visit lists and the last session of the previous sign-in.

#include <algorithm>

#include "chat/ChatUIManager.h"
#include "chat/list/ChatDockoutWindow.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatListPanel.h"
#include "chat/list/ChatPageController.h"
#include "chat/list/ChatStarredMsgController.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "host/IMessengerSession.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "controls/TipXWndMgr.h"
#include "skarn/Jid.h"
#include "skarn/WindowHelpers.h"
#include "vadorar/Time.h"
#include "win32/Win32.h"

namespace {

const WCHAR kSpecialNewChat[] = u"special_session_new_chat";
const WCHAR kSpecialStarred[] = u"special_session_starred_msgs";
const WCHAR kSpecialSystemNotification[] = u"special_session_system_notification";
const WCHAR kSpecialAllFiles[] = u"special_session_all_files";

// Half an hour without keyboard or pointer input, in milliseconds.
constexpr DWORD kPagesIdleInputMs = 1800000;
// A shown page reloads after the idle time only when it holds at least this many pictures.
constexpr int kPagesIdlePictureLimit = 101;

bool IsChatAvailableNow() {
  CYLPTUI* ui = GetYLPTUI();
  return ui && ui->IsChatAvailable();
}

void RemoveExact(std::vector<Vrel::CStringW>& ids, const WCHAR* id) {
  ids.erase(std::remove_if(ids.begin(), ids.end(),
                           [&](const Vrel::CStringW& each) { return each == id; }),
            ids.end());
}

void TrimTo(std::vector<Vrel::CStringW>& ids, size_t limit) {
  if (ids.size() > limit) ids.resize(limit);
}

}  // namespace

// The user's own id is no chat while the messenger's self-chat mode is 2.
bool CChatUIManager::IsOwnIdHidden(const WCHAR* sessionId) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || messenger->GetSelfChatMode() != 2) return false;
  ns_kavo_messager::IMessengerBuddy* myself = messenger->GetMyself();
  return myself && Skarn::IsSameJid(sessionId, myself->GetJid());
}

bool CChatUIManager::CanOpenSession(const WCHAR* sessionId) {
  if (!sessionId || !*sessionId || !IsChatAvailableNow() || IsSessionDockedOut(sessionId))
    return false;
  if (IsOwnIdHidden(sessionId) || !m_pSessionService) return false;
  if (!m_pSessionService->IsRobotBuddy(sessionId)) return true;
  return m_pSessionService->IsRobotSession(sessionId) ||
         m_pSessionService->IsRobotSessionReady(sessionId);
}

bool CChatUIManager::AddSessionToChatList(const WCHAR* sessionId, int select) {
  if (!sessionId || !*sessionId || IsSessionDockedOut(sessionId)) return false;
  if (IsOwnIdHidden(sessionId) || !IsChatAvailableNow()) return false;
  if (m_pSessionService) m_pSessionService->ShowSessionInRecentList(sessionId);
  CChatPageController* pages = GetChatPageController();
  if (!pages) return false;
  pages->AddSessionToList(sessionId, select);
  return true;
}

ISessionHost* CChatUIManager::GetSessionHost(const WCHAR* sessionId) {
  if (!sessionId || !*sessionId) return nullptr;
  CChatPageController* pages = GetChatPageController();
  if (!pages) return nullptr;
  if (CChatDockoutWindow* window = FindDockoutWindow(sessionId)) return window->GetSessionHost();
  return pages->GetSessionHost(sessionId);
}

ISessionHost* CChatUIManager::ShowChatSession(const WCHAR* sessionId) {
  return OpenChatSession(sessionId, 1, 1);
}

// The messenger is told that the session is opened: a robot's app session, a buddy's fresh
// details, a group's session.
void CChatUIManager::OpenBackendSession(const WCHAR* sessionId) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || !m_pSessionService) return;
  if (m_pSessionService->IsRobotSession(sessionId)) {
    if (m_pDataManager) {
      std::vector<Vrel::CStringW> hidden;
      m_pDataManager->LoadHiddenBotSessions(hidden);
      const size_t before = hidden.size();
      RemoveExact(hidden, sessionId);
      if (hidden.size() != before) m_pDataManager->SaveHiddenBotSessions(hidden);
    }
    messenger->OpenAppSession(sessionId);
  } else if (m_pSessionService->IsGroup(sessionId)) {
    messenger->OpenGroupSession(sessionId);
  } else {
    messenger->RefreshBuddyInfo(sessionId, 0);
    if (messenger->NeedsBuddyRefresh()) messenger->RefreshBuddies({sessionId}, 1);
  }
}

// A robot that is not ready yet: its session is removed and opened anew on the messenger,
// which raises the session's event once it is ready.
void CChatUIManager::ReopenRobotSession(Vrel::CStringW sessionId) {
  RemoveSession(sessionId, 1, 0);
  if (ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger())
    messenger->OpenRobotSession(sessionId, 1, 1);
}

void CChatUIManager::LeaveShownPage(bool alwaysDeactivate) {
  CChatPageController* pages = GetChatPageController();
  if (!pages) return;
  if (!alwaysDeactivate && m_currentSessionId == kSpecialStarred) {
    pages->LeaveStarredMessagesPage();
  } else if (ISessionHost* host = pages->GetCurrentSessionHost()) {
    host->OnDeactivate();
  }
}

ISessionHost* CChatUIManager::OpenChatSession(const WCHAR* sessionId, int showMain, int visit) {
  if (!sessionId || !*sessionId) return nullptr;
  ResetNewChatPage();
  const Vrel::CStringW id(sessionId);
  if (id == kSpecialStarred) {
    OpenStarredMessagesPage(showMain, visit);
    return nullptr;
  }
  if (id == kSpecialSystemNotification || IsContactRequestSession(id)) {
    OpenSystemNotificationPage(showMain, visit);
    return nullptr;
  }
  if (id == kSpecialAllFiles) {
    OpenAllFilesPage(showMain, visit);
    return nullptr;
  }
  if (IsChatUnavailable() || IsOwnIdHidden(id)) return nullptr;
  if (m_pSessionService && m_pSessionService->IsRobotBuddy(id) &&
      !m_pSessionService->IsRobotSession(id) && !m_pSessionService->IsRobotSessionReady(id)) {
    PostMethodInvoke(this, &CChatUIManager::ReopenRobotSession, id);
    return nullptr;
  }
  if (m_pSessionService) m_pSessionService->ShowSessionInRecentList(id);
  CChatPageController* pages = GetChatPageController();
  if (!pages) return nullptr;
  OpenBackendSession(id);
  if (CChatDockoutWindow* window = FindDockoutWindow(id)) {
    Skarn::ActiveWindowToTop(window->GetHWND(), FALSE);
    return window->GetSessionHost();
  }
  if (IsSessionDockedOut(id)) return nullptr;
  if (showMain) ShowMainFrameOnChatPage();
  if (IsCurrentSession(id)) {
    if (CChatListController* list = pages->GetChatList()) list->SelectSessionRow(id, 1);
    return pages->GetCurrentSessionHost();
  }
  std::vector<Vrel::CStringW> open;
  GetOpenSessionIds(open);
  if (open.size() >= kOpenPageLimit) {
    const Vrel::CStringW victim = PickPageToClose(open);
    if (!victim.IsEmpty()) CloseSession(victim);
  }
  LeaveShownPage(false);
  ISessionHost* host = pages->OpenSession(id);
  if (host) {
    const Vrel::CStringW previous = m_currentSessionId;
    m_currentSessionId = id;
    host->OnActivate();
    RecordSessionVisit(previous, id, visit, 1);
  }
  m_currentChanged = true;
  return host;
}

Vrel::CStringW CChatUIManager::PickPageToClose(const std::vector<Vrel::CStringW>& ids) {
  int64_t best = Vrel::Time::ToTimeT(Vrel::Time::Now());
  Vrel::CStringW choice;
  for (const Vrel::CStringW& id : ids) {
    if (IsCurrentSession(id) || IsSessionDockedOut(id)) continue;
    ISessionHost* host = GetSessionHost(id);
    if (!host) continue;
    const int64_t viewed = host->GetLastViewTime();
    if (viewed < best) {
      best = viewed;
      choice = id;
    }
  }
  return choice;
}

void CChatUIManager::SweepIdlePages(int64_t limit) {
  const int64_t now = Vrel::Time::Now();
  std::vector<Vrel::CStringW> ids;
  GetOpenSessionIds(ids);
  for (const Vrel::CStringW& id : ids) {
    ISessionHost* host = GetSessionHost(id);
    if (!host) continue;
    if (IsCurrentSession(id) || IsSessionDockedOut(id)) {
      // A page the user keeps open but has not touched for half an hour reloads its newest
      // messages, so its list of pictures does not grow without end.
      auto* messages = dynamic_cast<CChatMsgController*>(host);
      auto* panel = messages ? messages->GetPanel() : nullptr;
      if (!panel || panel->GetPictureCount() < kPagesIdlePictureLimit) continue;
      LASTINPUTINFO input{sizeof(LASTINPUTINFO), 0};
      if (!::GetLastInputInfo(&input)) continue;
      const DWORD tick = ::GetTickCount();
      if (tick >= input.dwTime && tick - input.dwTime >= kPagesIdleInputMs &&
          !messages->IsFirstLoadTimerArmed())
        messages->ArmFirstLoadTimer(100);
      continue;
    }
    const int64_t viewed = host->GetLastViewTime() * 1000000;
    if (now - viewed > limit) CloseSession(id);
  }
}

void CChatUIManager::RecordSessionVisit(const WCHAR* previousId, const WCHAR* sessionId,
                                        int toHistory, int toRecent) {
  const bool docked = IsSessionDockedOut(sessionId);
  if (toHistory) {
    RemoveExact(m_visitHistory, sessionId);
    if (!docked && toRecent) {
      if (previousId && *previousId) {
        // Going on from a page the user came back to drops the pages ahead of it.
        auto at = std::find_if(m_visitHistory.begin(), m_visitHistory.end(),
                               [&](const Vrel::CStringW& each) { return each == previousId; });
        m_visitHistory.erase(m_visitHistory.begin(), at);
      }
      m_visitHistory.insert(m_visitHistory.begin(), Vrel::CStringW(sessionId));
    }
    TrimTo(m_visitHistory, kVisitListLimit);
  }
  RemoveExact(m_recentSessions, sessionId);
  if (!docked && toRecent) m_recentSessions.insert(m_recentSessions.begin(), sessionId);
  TrimTo(m_recentSessions, kVisitListLimit);
  SendHub<kNotifySessionVisitsChanged>(0, 0);
}

// A session that goes ends its recording and the playback of its message first.
bool CChatUIManager::CloseSession(const WCHAR* sessionId) {
  if (!sessionId || !*sessionId) return false;
  const Vrel::CStringW id(sessionId);
  EndSessionVoice(id);
  CChatPageController* pages = GetChatPageController();
  if (!pages) return false;
  // A page closed behind the user's back (idle, the page limit, a lost connection) or by the
  // user keeps what was typed in it: the session holds it as its draft, shown again when the
  // chat opens.
  if (auto* messages = dynamic_cast<CChatMsgController*>(GetSessionHost(id))) messages->SaveDraft();
  if (IsSessionDockedOut(id)) {
    DestroyDockoutWindow(id);
    AddSessionToChatList(id, 0);
    SendHub<kNotifyChatListChanged>(0, 0);
    if (GetSessionUnreadCount(id, 1) != 0) PostHub<kNotifyUnreadCountsChanged>(nullptr, 0);
  } else if (pages->GetChatList()) {
    pages->CloseSessionPage(id);
    pages->RefreshSessionRow(id, 13);
  }
  if (IsCurrentSession(id)) m_currentSessionId.Empty();
  return true;
}

void CChatUIManager::RemoveSession(const WCHAR* sessionId, int listFlag, int backendFlag) {
  if (!sessionId || !*sessionId) return;
  const Vrel::CStringW id(sessionId);
  EndSessionVoice(id);
  CNewTipXWndMgr::GetInstance()->CloseTip(id);
  CChatPageController* pages = GetChatPageController();
  if (!pages) return;
  if (m_pSessionService) {
    if (!m_pSessionService->IsSessionInRecentList(id) && m_pSessionService->IsRobotSession(id)) {
      if (m_pDataManager) {
        std::vector<Vrel::CStringW> hidden;
        m_pDataManager->LoadHiddenBotSessions(hidden);
        if (std::find(hidden.begin(), hidden.end(), id) == hidden.end()) {
          hidden.push_back(id);
          m_pDataManager->SaveHiddenBotSessions(hidden);
        }
      }
    } else {
      m_pSessionService->HideSessionFromRecentList(id, 1);
      if (m_pSessionService->IsSessionStarred(id))
        m_pSessionService->UnstarSession(id, backendFlag);
    }
  }
  if (IsSessionDockedOut(id)) {
    DestroyDockoutWindow(id);
  } else {
    if (CChatListController* list = pages->GetChatList()) list->RemoveSessionRow(id, listFlag);
    pages->CloseSessionPage(id);
  }
  if (IsCurrentSession(id)) m_currentSessionId.Empty();
}

void CChatUIManager::RemoveSessions(const std::vector<Vrel::CStringW>& sessionIds) {
  if (sessionIds.empty() || !GetKavoMessenger()) return;
  for (const Vrel::CStringW& id : sessionIds) RemoveSession(id, 1, 0);
  PostHub<kNotifyStarredMessagesChanged>(0, 0);
  PostHub<kNotifyStarredSessionsChanged>(0, 0);
  PostHub<kNotifyChatListRefresh>(0, 0);
}

void CChatUIManager::CloseBackgroundPages() {
  std::vector<Vrel::CStringW> ids;
  GetOpenSessionIds(ids);
  for (const Vrel::CStringW& id : ids) {
    if (!id.IsEmpty() && !IsCurrentSession(id) && !IsSessionDockedOut(id)) CloseSession(id);
  }
}

bool CChatUIManager::NotifySessionChanged(const WCHAR* sessionId, int code) {
  CChatPageController* pages = GetChatPageController();
  if (!sessionId || !*sessionId || !pages || !m_pSessionService) return false;
  pages->RefreshSessionRow(sessionId, code);
  if (code == 4) {
    SendHub<kNotifyUnreadCountsChanged>(sessionId, 0);
  } else if (code == 11) {
    ns_kavo_messager::IMessengerSession* session = m_pSessionService->GetSession(sessionId, 0);
    if (session && session->GetPriorityUnreadCount() + session->GetUnreadCount() != 0)
      AddSessionToChatList(sessionId, 0);
  }
  if (ISessionHost* host = GetSessionHost(sessionId)) host->OnSessionChanged(code);
  return true;
}

bool CChatUIManager::UpdateSystemNotificationRowPlace(const WCHAR* sessionId, int kind) {
  CChatPageController* pages = GetChatPageController();
  CChatListController* list = pages ? pages->GetChatList() : nullptr;
  if (!list) return false;
  if (kind == 10) list->ReplaceContactRequestRow(sessionId);
  return true;
}

void CChatUIManager::ReloadChatList() {
  if (CChatListController* list = GetChatListController()) list->ScheduleReload(1, 0);
}

void CChatUIManager::RefreshChatListRows(WPARAM prune, LPARAM atOnce) {
  PostHub<kNotifyUnreadCountsChanged>(0, 0);
  if (CChatListController* list = GetChatListController())
    list->ScheduleReload(static_cast<int>(prune), static_cast<int>(atOnce));
}

// A lost connection changes what every visible row's presence means.
bool CChatUIManager::ShowChatListConnectionState(int code) {
  CChatListController* list = code != 0 ? GetChatListController() : nullptr;
  if (CChatListPanel* panel = list ? list->GetPanel() : nullptr)
    panel->RefreshVisibleRowsPresence();
  return true;
}

// ---- the special pages ----

void CChatUIManager::ResetNewChatPage() {
  if (m_currentSessionId != kSpecialNewChat) return;
  // The page being opened decides what shows: the list only selects while its new-chat row
  // goes.
  const bool wasLeaving = m_leavingNewChat;
  m_leavingNewChat = true;
  ResetNewChatPageNow();
  m_leavingNewChat = wasLeaving;
}

void CChatUIManager::ResetNewChatPageNow() {
  CChatPageController* pages = GetChatPageController();
  CChatPageController::PageEntry* page = pages ? pages->FindSessionPage(u"") : nullptr;
  auto* messages = page ? dynamic_cast<CChatMsgController*>(page->controller) : nullptr;
  if (!messages || !messages->GetView()) return;
  // What the user began on the new-chat page (a recipient chosen, a text typed) waits there
  // while another chat shows: the page stays, with its row, until the user closes it.
  CChatMsgPanel* panel = messages->GetPanel();
  if (panel && panel->HasNewChatInput()) return;
  CloseNewChatPage();
}

bool CChatUIManager::OpenNewChatPage(int showMain) {
  if (showMain) ShowMainFrameOnChatPage();
  CChatPageController* pages = GetChatPageController();
  if (!pages) return false;
  LeaveShownPage(false);
  if (CChatListController* list = pages->GetChatList()) {
    list->AddNewChatRow();
    list->SelectNewChatRow();
  }
  pages->OpenNewChatPage();
  m_currentSessionId = kSpecialNewChat;
  return true;
}

bool CChatUIManager::CloseNewChatPage() {
  CChatPageController* pages = GetChatPageController();
  if (!pages) return false;
  if (CChatListController* list = pages->GetChatList()) list->RemoveNewChatRow();
  pages->CloseNewChatPage();
  return true;
}

// The common end of the special openers: the special id becomes current and visited.
bool CChatUIManager::FinishSpecialOpen(const WCHAR* specialId, int visit) {
  ResetNewChatPage();
  const Vrel::CStringW previous = m_currentSessionId;
  m_currentSessionId = specialId;
  RecordSessionVisit(previous, specialId, visit, 1);
  return true;
}

bool CChatUIManager::OpenStarredMessagesPage(int showMain, int visit) {
  if (showMain) ShowMainFrameOnChatPage();
  CChatPageController* pages = GetChatPageController();
  if (!pages) return false;
  LeaveShownPage(true);
  if (CChatListController* list = pages->GetChatList()) list->SelectStarredRow();
  pages->OpenStarredMessagesPage();
  return FinishSpecialOpen(kSpecialStarred, visit);
}

bool CChatUIManager::OpenAllFilesPage(int showMain, int visit) {
  CChatPageController* pages = GetChatPageController();
  CChatListController* list = pages ? pages->GetChatList() : nullptr;
  if (!list || !list->IsAllFilesRowWanted()) return false;
  if (showMain) ShowMainFrameOnChatPage();
  LeaveShownPage(false);
  list->SelectAllFilesRow();
  pages->OpenAllFilesPage();
  return FinishSpecialOpen(kSpecialAllFiles, visit);
}

bool CChatUIManager::OpenSystemNotificationPage(int showMain, int visit) {
  if (showMain) ShowMainFrameOnChatPage();
  CChatPageController* pages = GetChatPageController();
  if (!pages) return false;
  LeaveShownPage(false);
  if (!pages->OpenSystemNotificationPage()) return false;
  return FinishSpecialOpen(kSpecialSystemNotification, visit);
}

bool CChatUIManager::CloseSystemNotificationPage() {
  CChatPageController* pages = GetChatPageController();
  if (!pages) return false;
  if (CChatListController* list = pages->GetChatList()) list->RemoveSystemNotificationRow();
  pages->CloseSystemNotificationPage();
  return true;
}

bool CChatUIManager::CloseSystemNotificationView() {
  CChatPageController* pages = GetChatPageController();
  if (!pages) return false;
  pages->CloseSystemNotificationPage();
  return true;
}

bool CChatUIManager::RefreshSystemNotificationRow() {
  CChatPageController* pages = GetChatPageController();
  if (!pages) return false;
  if (CChatListController* list = pages->GetChatList()) {
    list->UpdateSystemNotificationRow();
    list->RefreshSystemNotificationRow();
  }
  return true;
}

// ---- restoring and jumping ----

void CChatUIManager::RestoreLastSession() {
  if (!m_restorePending) return;
  SendHub<kNotifyChatListChanged>(0, 0);
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!m_pDataManager) {
    m_restorePending = false;
    return;
  }
  if (!messenger) return;
  const Vrel::CStringW id = m_pDataManager->LoadLastSession();
  m_restorePending = false;
  if (id.IsEmpty() || id == kSpecialNewChat) return;
  if (id == kSpecialStarred) {
    OpenStarredMessagesPage(0, 1);
  } else if (id == kSpecialAllFiles) {
    OpenAllFilesPage(0, 1);
  } else if (id == kSpecialSystemNotification) {
    OpenSystemNotificationPage(0, 1);
  } else if (!IsOwnIdHidden(id) &&
             (messenger->GetGroupById(id) || messenger->GetBuddyWithJid(id, 0, 0) ||
              messenger->GetSessionById(id))) {
    OpenChatSession(id, 0, 1);
  }
}

bool CChatUIManager::OpenChatSessionAtMessage(const ChatMessageInfo& record) {
  // A comment without the thread it answers cannot be placed on the page.
  if (record.serverTime == 0 || record.sessionId.IsEmpty()) return false;
  if (record.threadReply != 0 && record.threadTime == 0) return false;
  if (ISessionHost* host = OpenChatSession(record.sessionId, 1, 1)) host->SetJumpTarget(record, 0);
  return true;
}

void CChatUIManager::PrepareSessionPage(const WCHAR* sessionId) {
  if (!CanOpenSession(sessionId)) return;
  OpenBackendSession(sessionId);
  CChatPageController* pages = GetChatPageController();
  if (IsSessionDockedOut(sessionId) || !pages) return;
  if (ISessionHost* host = pages->OpenSession(sessionId)) host->OnDockStateChanged();
}

void CChatUIManager::ReopenIfCurrent(const WCHAR* sessionId) {
  CChatPageController* pages = GetChatPageController();
  if (IsCurrentSession(sessionId) && pages && pages->IsSubstituteRowCurrent(sessionId))
    OpenChatSession(sessionId, 1, 1);
}

void CChatUIManager::ShowMainFrameOnChatPage() {
  if (IsChatUnavailable()) return;
  CMainFrameController* frame = GetMainFrameController();
  if (!frame) return;
  frame->ShowMainFrame();
  SetMainFrameLandscapeMode(1);
  if (frame->GetCurrentPage() != 2) SetMainFramePage(2);
}

// ---- main window events ----
// While the starred-messages page is current nothing of a session page is told.

void CChatUIManager::FocusCurrentPage(bool scrollIfUnread) {
  if (m_currentSessionId == kSpecialSystemNotification) {
    if (GetContactRequestCount(0) != 0) OpenSystemNotificationPage(1, 1);
    return;
  }
  if (m_currentSessionId == kSpecialStarred) {
    CChatPageController* pages = GetChatPageController();
    if (CChatStarredMsgController* starred = pages ? pages->GetStarredController() : nullptr)
      starred->OnPageFocused();
    return;
  }
  if (ISessionHost* host = GetCurrentSessionHost()) host->OnSessionFocused(scrollIfUnread);
}

void CChatUIManager::StopStarredAnimations() {
  CChatPageController* pages = GetChatPageController();
  CChatStarredMsgController* starred = pages ? pages->GetStarredController() : nullptr;
  if (CChatStarredMsgPanel* view = starred ? starred->GetPanel() : nullptr)
    view->SetItemsAnimationActive(false);
}

void CChatUIManager::HoldCurrentPageRecording() {
  if (m_currentSessionId == kSpecialStarred) return;
  if (ISessionHost* host = GetCurrentSessionHost()) host->HoldVoiceRecording();
}

void CChatUIManager::PauseCurrentPage() {
  if (m_currentSessionId == kSpecialStarred) {
    StopStarredAnimations();
    return;
  }
  if (ISessionHost* host = GetCurrentSessionHost()) host->PausePage();
}

void CChatUIManager::PauseCurrentPageAlt() {
  if (m_currentSessionId == kSpecialStarred) {
    StopStarredAnimations();
    return;
  }
  if (ISessionHost* host = GetCurrentSessionHost()) host->PausePageAlt();
}

ThreadUnreadTracker* CChatUIManager::GetSessionThreadUnreadTracker(const WCHAR* sessionId) {
  ISessionHost* host = GetSessionHost(sessionId);
  return host ? host->GetThreadUnreadTracker() : nullptr;
}
