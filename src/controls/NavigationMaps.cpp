#include "controls/NavigationMaps.h"

#include "win32/Win32.h"

BOOL CConfTabNavigateMap::ProcessWindowMessage(HWND, UINT uMsg, WPARAM wParam, LPARAM lParam,
                                               LRESULT& lResult, DWORD dwMsgMapID) {
  if (dwMsgMapID != 0 || uMsg == 0) return FALSE;
  const bool forward = wParam != 0;
  if (uMsg == GetNavMsgIsTopContainer()) {
    lResult = IsTopContainer();
  } else if (uMsg == GetNavMsgCanLeave()) {
    lResult = CanLeave(forward);
  } else if (uMsg == GetNavMsgNextChild()) {
    lResult = reinterpret_cast<LRESULT>(GetNextChild(forward, reinterpret_cast<HWND>(lParam)));
  } else if (uMsg == GetNavMsgEnter()) {
    lResult = EnterFrom(forward);
  } else if (uMsg == GetNavMsgNavigateInside()) {
    lResult = NavigateInside(forward);
  } else {
    return FALSE;
  }
  return TRUE;
}

BOOL CConfTabTopContainerNavigateMap::ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM wParam,
                                                           LPARAM lParam, LRESULT& lResult,
                                                           DWORD dwMsgMapID) {
  if (dwMsgMapID != 0) return FALSE;
  if (uMsg == WM_ACTIVATE && OnActivate(LOWORD(wParam))) {
    lResult = 0;
    return TRUE;
  }
  return CConfTabNavigateMap::ProcessWindowMessage(hWnd, uMsg, wParam, lParam, lResult, dwMsgMapID);
}

bool CConfTabTopContainerNavigateMap::OnActivate(UINT state) {
  HWND container = GetNavigateWindow();
  if (!container) return false;
  if (state != WA_INACTIVE) {
    HWND saved = m_hSavedFocus;
    m_hSavedFocus = nullptr;
    if (!::IsWindow(saved) || !::IsWindowVisible(saved) || !::IsWindowEnabled(saved)) return false;
    ::SetFocus(saved);
    return true;
  }
  HWND focus = ::GetFocus();
  if (::IsWindow(focus) && focus != container && ::GetAncestor(focus, GA_ROOT) == container)
    m_hSavedFocus = focus;
  return false;
}
