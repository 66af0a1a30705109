#pragma once
// Keyboard navigation across window borders. Within one window the DirectUI library moves
// the focus between controls; a Tab that leaves a window is carried to the next window by
// five registered messages (wParam: 1 forward, 0 backward; is-top-container has 0):
//   is-top-container  -> non-zero from the outermost window of a navigation tree
//   next-child        (lParam: the child the focus leaves) -> the child that takes it next
//   can-leave         -> non-zero when the focus may leave the window in that direction
//   enter             -> non-zero when the window took the focus arriving from that side
//   navigate-inside   -> non-zero when the window moved the focus within itself
// Windows that do not know the messages answer 0 to all of them. UI thread only.

#include <vector>

#include "win32/WinTypes.h"

UINT GetNavMsgIsTopContainer();
UINT GetNavMsgNextChild();
UINT GetNavMsgCanLeave();
UINT GetNavMsgEnter();
UINT GetNavMsgNavigateInside();

// The wParam of a navigation message for a direction.
inline WPARAM NavDirection(bool forward) { return forward ? 1 : 0; }

// Carries Tab (forward) or Shift+Tab from the window the key was sent to into the window that
// takes the focus next. True when the key was used and must not reach DirectUI.
bool NavigateFromWindow(HWND hWnd, bool forward);

// The navigable top-level windows, in the order they were created (the F6 cycle walks it).
class CPopupNavigateWndList {
 public:
  static CPopupNavigateWndList& GetInstance();

  // False for a null handle, a handle that is no window and a child window; a window
  // already listed keeps its place.
  bool AddWnd(HWND hWnd);
  // Removes every occurrence, keeping the order of the others.
  void RemoveWnd(HWND hWnd);
  const std::vector<HWND>& GetWnds() const { return m_wnds; }

 private:
  CPopupNavigateWndList() = default;
  std::vector<HWND> m_wnds;
};
