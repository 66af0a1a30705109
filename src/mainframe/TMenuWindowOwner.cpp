#include "mainframe/TMenuWindowOwner.h"

#include "search/widgets/MenuWindowBase.h"
#include "win32/Win32.h"

void TMenuWindowOwner::CloseMenu() {
  m_pMenuWindow->OnMenuClosing();
  m_pMenuWindow->HideMenu();
}

bool TMenuWindowOwner::HandleMenuOwnerMessage(HWND, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (!m_pMenuWindow || !m_pMenuWindow->IsMenuVisible()) return false;
  switch (uMsg) {
    case WM_ACTIVATE:
      // A click into the list itself deactivates the owner; the list stays for it.
      if (LOWORD(wParam) == WA_INACTIVE && !m_pMenuWindow->IsCursorInMenu()) CloseMenu();
      return false;
    case WM_MOVE:
    case WM_SIZE:
    case WM_SYSCOMMAND: CloseMenu(); return false;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) {
        CloseMenu();
        return true;
      }
      return m_pMenuWindow->OnOwnerKeyDown(wParam, lParam);
    case WM_LBUTTONDOWN: {
      POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      m_pMenuWindow->OnOwnerMouseDown(pt);
      return false;
    }
    default: return false;
  }
}
