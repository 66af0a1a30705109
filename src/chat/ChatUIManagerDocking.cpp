// The chat manager's docked-out chats: a session's page moved out of the chat tab into a
// window of its own and back, the windows' flashing, which host is active, and whether a
// session's chat is on screen.

#include "chat/ChatUIManager.h"
#include "chat/list/ChatDockoutWindow.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerSession.h"
#include "mainframe/MainFrameController.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ShortcutMgr.h"
#include "win32/Win32.h"

namespace {

// The share of sampled weight that must show the window for its chat to count as seen.
constexpr float kVisibleShare = 0.6f;
constexpr UINT kFlashCount = 4;

// The zero at the end is the timeout, which makes Windows flash at the default cursor blink rate.
void FlashTaskbarButton(HWND hwnd, DWORD flags, UINT count) {
  FLASHWINFO flash = {sizeof(FLASHWINFO), hwnd, flags, count, 0};
  ::FlashWindowEx(&flash);
}

}  // namespace

// Orders session ids without regard to case. Two ids that differ only in case are equivalent,
// since neither is less than the other, so a map with this order holds one window for both.
bool CChatUIManager::DockoutIdLess::operator()(const Vrel::CStringW& a,
                                               const Vrel::CStringW& b) const {
  return a.CompareNoCase(b) < 0;
}

// Tells whether the map has an entry, not whether the window is still alive; a null or empty id is
// never docked out.
bool CChatUIManager::IsSessionDockedOut(const WCHAR* sessionId) {
  return sessionId && *sessionId && m_dockoutWindows.count(Vrel::CStringW(sessionId)) != 0;
}

CChatDockoutWindow* CChatUIManager::FindDockoutWindow(const WCHAR* sessionId) {
  if (!sessionId || !*sessionId) return nullptr;
  auto it = m_dockoutWindows.find(Vrel::CStringW(sessionId));
  return it != m_dockoutWindows.end() ? it->second : nullptr;
}

// Moves a session's page into a new window. The map gets its entry only after the page is
// attached, so each earlier return leaves the session counted as part of the chat tab.
void CChatUIManager::DockOutSession(const WCHAR* sessionId, int selectNext) {
  CChatPageController* pages = GetChatPageController();
  if (!m_pSessionService || !pages || !sessionId || !*sessionId || IsSessionDockedOut(sessionId))
    return;
  const Vrel::CStringW id(sessionId);
  // A session without an open page has nothing to move, so no window is made for it.
  ISessionHost* host = pages->GetSessionHost(id);
  if (!host) return;
  Vrel::CStringW title;
  m_pSessionService->GetSessionDisplayName(id, title, 0);
  // The owner is read while the page is still in its old place, because the new window is centred
  // on it.
  const HWND owner = host->GetHostWindow();

  CChatDockoutWindow* window = CChatDockoutWindow::CreateTopLevel(title);
  if (!window) return;
  const HWND hwnd = window->GetHWND();
  window->CenterOnWindow(owner);
  ::ShowWindow(hwnd, SW_SHOW);

  // The window exists before the page is taken out, so a failed creation leaves the page untouched
  // in the tab.
  CChatMsgController* page = pages->DetachSessionPage(id, selectNext != 0);
  if (!page) {
    // The window deletes itself once it is destroyed.
    ::DestroyWindow(hwnd);
    return;
  }
  if (!window->AttachController(page)) {
    // The page has no place in the window: it goes back to the chat tab.
    pages->AttachSessionPage(page);
    ::DestroyWindow(hwnd);
    return;
  }
  if (ISessionHost* docked = window->GetSessionHost()) docked->ArmListTimer();
  // From here on IsSessionDockedOut answers true and the flash, visibility and count methods treat
  // the session as docked out.
  m_dockoutWindows[id] = window;
  // The session's unread messages now belong to a docked-out chat, which GetTotalUnreadCount can
  // leave out, so listeners must count again.
  if (GetSessionUnreadCount(id, 1) != 0) PostHub<kNotifyUnreadCountsChanged>(nullptr, 0);
}

// Brings the page back to the chat tab. False means the session stays where it was: not docked
// out, no page to take, or no place in the tab.
bool CChatUIManager::DockInSession(const WCHAR* sessionId) {
  CChatPageController* pages = GetChatPageController();
  if (!IsSessionDockedOut(sessionId) || !pages) return false;
  // A copy of the id, since the caller's pointer might lead into the map entry that is erased
  // below.
  const Vrel::CStringW id(sessionId);
  CChatDockoutWindow* window = FindDockoutWindow(id);
  if (!window) return false;
  CPTUIControllerBase* page = window->DetachController();
  if (!page) return false;
  if (!pages->AttachSessionPage(page)) {
    // The chat tab has no place for the page: it goes back into its window, which stays, with
    // everything the page holds.
    window->AttachController(page);
    // The same step as after docking out: a page newly attached to a window gets its list timer
    // armed again.
    if (ISessionHost* docked = window->GetSessionHost()) docked->ArmListTimer();
    return false;
  }
  // The entry goes before the session is opened, so that it no longer counts as docked out when
  // OpenChatSession runs.
  m_dockoutWindows.erase(id);
  ::PostMessageW(window->GetHWND(), WM_CLOSE, 0, 0);
  OpenChatSession(id, 1, 1);
  if (GetSessionUnreadCount(id, 1) != 0) PostHub<kNotifyUnreadCountsChanged>(nullptr, 0);
  return true;
}

// The entry goes before the window: what the window's destruction asks of the manager must
// already find the session back in the chat tab's care.
void CChatUIManager::DestroyDockoutWindow(const WCHAR* sessionId) {
  // The id may be the key of the very entry being erased, as when DestroyAllDockoutWindows calls.
  // It is used for this lookup only and not after the erase.
  auto it = m_dockoutWindows.find(Vrel::CStringW(sessionId));
  if (it == m_dockoutWindows.end()) return;
  CChatDockoutWindow* window = it->second;
  m_dockoutWindows.erase(it);
  if (window && ::IsWindow(window->GetHWND())) ::DestroyWindow(window->GetHWND());
}

void CChatUIManager::DestroyAllDockoutWindows() {
  while (!m_dockoutWindows.empty()) DestroyDockoutWindow(m_dockoutWindows.begin()->first);
}

// Searches by pointer because the window is the only thing known here. Finding nothing is normal:
// DestroyDockoutWindow and DockInSession erase the entry before the window goes.
void CChatUIManager::OnDockoutWindowGone(CChatDockoutWindow* window) {
  for (auto it = m_dockoutWindows.begin(); it != m_dockoutWindows.end(); ++it) {
    if (it->second == window) {
      m_dockoutWindows.erase(it);
      // The erase invalidates the iterator, so the walk must end here.
      return;
    }
  }
}

// False tells the caller that the session has no window of its own here; true means the matter is
// settled, even if nothing flashed.
bool CChatUIManager::FlashDockoutWindow(const WCHAR* sessionId) {
  if (!IsSessionDockedOut(sessionId)) return false;
  auto it = m_dockoutWindows.find(Vrel::CStringW(sessionId));
  if (it == m_dockoutWindows.end()) return true;
  if (!it->second) return false;
  const HWND hwnd = it->second->GetHWND();
  // With no unread messages left, the call serves to end a flash that is still running.
  if (GetSessionUnreadCount(sessionId, 0) == 0) {
    FlashTaskbarButton(hwnd, FLASHW_STOP, 0);
    return true;
  }
  // A window the user is working in needs no flash, but a minimized one does, even if it is still
  // the active window.
  if (!::IsWindow(hwnd) || !::IsWindowVisible(hwnd) ||
      (::GetActiveWindow() == hwnd && !::IsIconic(hwnd)))
    return true;
  // The stop comes first so that a new message starts a full round of kFlashCount flashes instead
  // of adding to an old one.
  FlashTaskbarButton(hwnd, FLASHW_STOP, 0);
  FlashTaskbarButton(hwnd, FLASHW_TRAY, kFlashCount);
  return true;
}

// Finds the host that input is meant for: that of the active docked-out window, otherwise the
// current session of the chat tab.
ISessionHost* CChatUIManager::GetActiveSessionHost() {
  // GetActiveWindow knows only the calling thread's windows. It gives null when another program is
  // in front, and the chat tab's host is the answer then.
  const HWND active = ::GetActiveWindow();
  CMainFrameController* frame = GetMainFrameController();
  if (active && (!frame || active != frame->GetMainFrameHwnd())) {
    for (const auto& [id, window] : m_dockoutWindows)
      if (window && window->GetHWND() == active) return window->GetSessionHost();
  }
  return GetCurrentSessionHost();
}

// Runs a shortcut when a docked-out chat is in front. False leaves the key to the caller.
bool CChatUIManager::FireShortcutInDockoutWindow(WPARAM hotKeyId) {
  // The foreground window is taken system-wide, so a shortcut is not taken for a chat while
  // another program has the input.
  const HWND foreground = ::GetForegroundWindow();
  if (!foreground) return false;
  for (const auto& [id, window] : m_dockoutWindows) {
    if (!window || window->GetHWND() != foreground) continue;
    CShortcutMgr* shortcuts = CShortcutMgr::GetInstance();
    shortcuts->FireCommand(shortcuts->GetCommandByHotKeyId(hotKeyId));
    return true;
  }
  return false;
}

// A docked-out chat is measured in its own window, whatever the chat tab shows. Any other chat
// must be the tab's current session and the tab itself must be visible.
bool CChatUIManager::IsSessionVisible(const WCHAR* sessionId) {
  if (IsSessionDockedOut(sessionId)) {
    CChatDockoutWindow* window = FindDockoutWindow(sessionId);
    return window &&
           IsChatViewVisibleOnScreen(window->GetHWND(), GetSessionHost(sessionId), kVisibleShare);
  }
  if (!IsCurrentSession(sessionId)) return false;
  return IsMainChatPageVisible();
}

bool CChatUIManager::IsMainChatPageVisible() {
  CMainFrameController* frame = GetMainFrameController();
  if (!frame || frame->GetCurrentPage() != 2 || !frame->IsMainFrameShown()) return false;
  return IsChatViewVisibleOnScreen(frame->GetMainFrameHwnd(), nullptr, kVisibleShare);
}

// ---- unread counts ----

int CChatUIManager::GetSessionUnreadCount(const WCHAR* sessionId, int mode) {
  if (!GetMainFrameController() || !m_pSessionService || !sessionId) return 0;
  ns_kavo_messager::IMessengerSession* session = m_pSessionService->GetSession(sessionId, 0);
  return session ? UnreadCountOf(*session, mode) : 0;
}

// Callers must have checked m_pSessionService. Example for mode 1: a session with 12 unread, 2
// priority and an unread at-me gives 2 + 12 = 14, but only 2 + 1 = 3 when muted. In mode 0 a muted
// session gives just the 2.
int CChatUIManager::UnreadCountOf(ns_kavo_messager::IMessengerSession& session, int mode) {
  int extra = 0;
  if (m_pSessionService->IsSessionMuted(session.GetSessionId()))
    extra = mode && session.HasUnreadAtMe() ? 1 : 0;
  else extra = mode ? session.GetUnreadCount() : session.GetUnreadBadgeCount();
  return session.GetPriorityUnreadCount() + extra;
}

// Adds up UnreadCountOf over the messenger's sessions. A nonzero skipDocked leaves out those with
// a window of their own.
int CChatUIManager::GetTotalUnreadCount(int mode, int skipDocked) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || !GetMainFrameController() || !m_pSessionService) return 0;
  int total = 0;
  const int count = messenger->GetSessionCount();
  // The walk hands out each session's record: counted from it, not looked up again by id.
  for (int i = 0; i < count; ++i) {
    ns_kavo_messager::IMessengerSession* session = messenger->GetSessionAt(i);
    if (!session || !session->GetSessionId()) continue;
    // The test for an empty map spares the lookup per session in the usual case of no docked-out
    // chats.
    if (skipDocked && !m_dockoutWindows.empty() && IsSessionDockedOut(session->GetSessionId()))
      continue;
    total += UnreadCountOf(*session, mode);
  }
  return total;
}
