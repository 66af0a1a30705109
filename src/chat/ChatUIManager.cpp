#include "chat/ChatUIManager.h"

#include <new>

#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatFileTransferManager.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "skarn/Jid.h"
#include "win32/Win32.h"

// Each service is made with a non-throwing allocation, in the order they are handed out; one
// that cannot be made stays null and its callers skip their work.
CChatUIManager::CChatUIManager()
    : m_pSessionService(new (std::nothrow) CChatSessionService()),
      m_pDataManager(new (std::nothrow) CChatDataManager()),
      m_pFileTransferManager(new (std::nothrow) CChatFileTransferManager()) {}
// The services go in the order they were made.
CChatUIManager::~CChatUIManager() {
  m_pSessionService.reset();
  m_pDataManager.reset();
  m_pFileTransferManager.reset();
}

// The presence manager comes with its own services; until then callers see null and skip
// their work.
IPTUIIMPresenceManager* CChatUIManager::GetIMPresenceManager() { return nullptr; }
ISessionService* CChatUIManager::GetSessionService() { return m_pSessionService.get(); }
IPTUIChatDataManager* CChatUIManager::GetChatDataManager() { return m_pDataManager.get(); }

// There is no chat page whose font could change yet, so no command is handled and the key
// goes on to the DirectUI library.
BOOL CChatUIManager::HandleCommand(int) { return FALSE; }

bool CChatUIManager::IsChatViewVisibleOnScreen(HWND hwnd, ISessionHost*, float threshold) {
  if (!hwnd || !::IsWindow(hwnd) || ::IsIconic(hwnd) || !::IsWindowVisible(hwnd)) return false;
  if ((::IsZoomed(hwnd) && ::GetForegroundWindow() == hwnd) || ::GetActiveWindow() == hwnd)
    return true;
  // The message list of the session's page comes with the session hosts; until then every
  // host is one without a list, whose area is the window's.
  RECT rc = {0, 0, 0, 0};
  if (!::GetWindowRect(hwnd, &rc)) return false;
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

IPTUIChatFileTransferManager* CChatUIManager::GetChatFileTransferManager() {
  return m_pFileTransferManager.get();
}

// ---- the main window's chat tab and badges ----
// The messenger is fetched afresh for every question: it goes and comes back with the
// sign-in, and a pointer kept from before would answer for a messenger that is gone.

int CChatUIManager::GetMessengerUIState() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return 3;
  if (messenger->GetMessengerState() == 1) return 1;
  return messenger->GetSecondState() == 1 ? 2 : 3;
}

bool CChatUIManager::IsChatUnavailable() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  return !messenger || messenger->GetMessengerState() == 2;
}

// No session is docked out in its own window yet, so skipDocked leaves nothing out.
int CChatUIManager::GetUnreadCount(int dotOnly, int /*skipDocked*/) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return 0;
  const bool wantDotOnly = dotOnly != 0;
  int total = 0;
  const int count = messenger->GetSessionCount();
  for (int i = 0; i < count; ++i) {
    ns_kavo_messager::IMessengerSession* session = messenger->GetSessionAt(i);
    if (session && session->IsUnreadDotOnly() == wantDotOnly) total += session->GetUnreadCount();
  }
  return total;
}

int CChatUIManager::GetRequestCount(int flag) {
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

void CChatUIManager::FormatBadgeText(int count, Vrel::CStringW& text) {
  text.Empty();
  if (count <= 0) return;
  if (count > 99) text.Format(u"%d+", 99);
  else text.Format(u"%d", count);
}
