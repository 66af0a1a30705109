#include "controls/Navigation.h"

#include <algorithm>

#include "win32/Win32.h"

namespace {

UINT Registered(LPCWSTR name) { return ::RegisterWindowMessageW(name); }

LRESULT Ask(HWND hWnd, UINT message, bool forward, LPARAM lParam = 0) {
  return ::SendMessageW(hWnd, message, NavDirection(forward), lParam);
}

bool IsChildWindow(HWND hWnd) { return (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) != 0; }

}  // namespace

UINT GetNavMsgIsTopContainer() {
  static const UINT message = Registered(u"{14BB58B0-561E-4783-8C9D-2AA9D9A1B7F4}");
  return message;
}
UINT GetNavMsgNextChild() {
  static const UINT message = Registered(u"{3FCFF2FB-001E-442a-A75F-11FC4F460085}");
  return message;
}
UINT GetNavMsgCanLeave() {
  static const UINT message = Registered(u"{054B59D0-727C-4cda-954C-702D92BA9843}");
  return message;
}
UINT GetNavMsgEnter() {
  static const UINT message = Registered(u"{CCBFF062-F938-46b9-85CD-DAEE089F1FDB}");
  return message;
}
UINT GetNavMsgNavigateInside() {
  // The doubled braces are part of the name every window registers.
  static const UINT message = Registered(u"{{3404490B-8175-416d-9DB7-0014C478659D}}");
  return message;
}

bool NavigateFromWindow(HWND hWnd, bool forward) {
  if (!hWnd || !::IsWindow(hWnd)) return false;
  if (Ask(hWnd, GetNavMsgNavigateInside(), forward)) return true;
  // A visible window that keeps the focus leaves the key to its own focus handling.
  if (!Ask(hWnd, GetNavMsgCanLeave(), forward) && ::IsWindowVisible(hWnd)) return false;
  HWND current = hWnd;
  while (!::SendMessageW(current, GetNavMsgIsTopContainer(), 0, 0)) {
    if (::IsWindow(current) && !IsChildWindow(current)) break;
    HWND parent = ::GetParent(current);
    HWND next = reinterpret_cast<HWND>(
        Ask(parent, GetNavMsgNextChild(), forward, reinterpret_cast<LPARAM>(current)));
    if (::IsWindow(next) && next != hWnd && Ask(next, GetNavMsgEnter(), forward)) return true;
    if (!parent) return false;
    current = parent;
  }
  return Ask(current, GetNavMsgEnter(), forward) != 0;
}

CPopupNavigateWndList& CPopupNavigateWndList::GetInstance() {
  static CPopupNavigateWndList list;
  return list;
}

bool CPopupNavigateWndList::AddWnd(HWND hWnd) {
  if (!hWnd || !::IsWindow(hWnd) || IsChildWindow(hWnd)) return false;
  if (std::find(m_wnds.begin(), m_wnds.end(), hWnd) == m_wnds.end()) m_wnds.push_back(hWnd);
  return true;
}

void CPopupNavigateWndList::RemoveWnd(HWND hWnd) {
  m_wnds.erase(std::remove(m_wnds.begin(), m_wnds.end(), hWnd), m_wnds.end());
}
