#include "chat/ChatUIManager.h"

#include "chat/services/ChatFileTransferManager.h"
#include "win32/Win32.h"

CChatUIManager::CChatUIManager()
    : m_pFileTransferManager(std::make_unique<CChatFileTransferManager>()) {}
CChatUIManager::~CChatUIManager() = default;

// The presence manager, the session service and the data manager come with the chat
// services; until then callers see null and skip their work.
IPTUIIMPresenceManager* CChatUIManager::GetIMPresenceManager() { return nullptr; }
ISessionService* CChatUIManager::GetSessionService() { return nullptr; }
IPTUIChatDataManager* CChatUIManager::GetChatDataManager() { return nullptr; }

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
