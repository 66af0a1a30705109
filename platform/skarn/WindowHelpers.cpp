#include "skarn/WindowHelpers.h"

#include "skarn/ScreenInfo.h"
#include "win32/Win32.h"

namespace Skarn {

namespace {

int Width(const RECT& rc) { return rc.right - rc.left; }
int Height(const RECT& rc) { return rc.bottom - rc.top; }

bool WorkAreaOf(HMONITOR monitor, RECT* work) {
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  if (!monitor || !::GetMonitorInfoW(monitor, &info)) return false;
  *work = info.rcWork;
  return true;
}

// One axis: centre a length on a reference span, then pull it inside [lo, hi). The low edge
// wins when the length does not fit, so a title bar stays reachable.
int Place(int refStart, int refLength, int length, int lo, int hi) {
  int start = refStart + (refLength - length) / 2;
  if (start + length > hi) start = hi - length;
  if (start < lo) start = lo;
  return start;
}

// Where the window goes, or false when there is nothing to centre on.
bool TargetRect(HWND hWnd, HWND hParent, RECT* target) {
  RECT rc;
  if (!::GetWindowRect(hWnd, &rc)) return false;
  RECT reference;
  RECT work;
  // A parent that is hidden or minimised gives no place to centre on (a tray icon's hidden
  // window sits at the screen's corner): the window is centred on its work area instead.
  const bool placed =
      hParent && ::IsWindow(hParent) && ::IsWindowVisible(hParent) && !::IsIconic(hParent);
  if (placed && ::GetWindowRect(hParent, &reference)) {
    if (!WorkAreaOf(::MonitorFromWindow(hParent, MONITOR_DEFAULTTONEAREST), &work))
      work = reference;
  } else {
    if (!WorkAreaOf(::MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST), &work)) return false;
    reference = work;
  }
  int x = Place(reference.left, Width(reference), Width(rc), work.left, work.right);
  int y = Place(reference.top, Height(reference), Height(rc), work.top, work.bottom);
  *target = {x, y, x + Width(rc), y + Height(rc)};
  return true;
}

}  // namespace

BOOL CenterWindowFromParent(HWND hWnd, HWND hParent) {
  if (!::IsWindow(hWnd)) return FALSE;
  // Two rounds at most: the second only when the first move changed the window's size
  // (a DPI-aware window rescaling itself on another monitor).
  for (int round = 0; round < 2; ++round) {
    RECT before;
    RECT target;
    if (!::GetWindowRect(hWnd, &before) || !TargetRect(hWnd, hParent, &target)) return FALSE;
    if (target.left == before.left && target.top == before.top) return TRUE;
    if (!::SetWindowPos(hWnd, nullptr, target.left, target.top, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE))
      return FALSE;
    RECT after;
    if (!::GetWindowRect(hWnd, &after)) return FALSE;
    if (Width(after) == Width(before) && Height(after) == Height(before)) return TRUE;
  }
  return TRUE;
}

BOOL ActiveWindowToTop(HWND hWnd, BOOL bForce) {
  if (!::IsWindow(hWnd)) return FALSE;
  if (::IsIconic(hWnd)) ::ShowWindow(hWnd, SW_RESTORE);
  if (bForce && (::GetWindowLongPtrW(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) == 0) {
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    ::SetWindowPos(hWnd, HWND_TOPMOST, 0, 0, 0, 0, keep);
    ::SetWindowPos(hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, keep);
  }
  ::BringWindowToTop(hWnd);
  return ::SetForegroundWindow(hWnd);
}

BOOL HasCaptionCloseBox(HWND hWnd) {
  if (!hWnd || !::IsWindow(hWnd)) return FALSE;
  const LONG style = ::GetWindowLongW(hWnd, GWL_STYLE);
  if ((style & WS_CAPTION) != WS_CAPTION || !(style & WS_SYSMENU)) return FALSE;
  RECT window;
  POINT client{0, 0};
  if (!::GetWindowRect(hWnd, &window) || !::ClientToScreen(hWnd, &client)) return FALSE;
  // The caption is the frame above the client area that is deeper than the side border.
  return client.y - window.top > client.x - window.left ? TRUE : FALSE;
}

BOOL IsWndOutScreen(HWND hWnd) {
  RECT rc;
  if (!::IsWindow(hWnd) || !::GetWindowRect(hWnd, &rc)) return FALSE;
  CScreenInfo::MonitorMap monitors = CScreenInfo::GetMonitors();
  // Without monitor information nothing can be said; centring on nothing would not help.
  if (monitors.empty()) return FALSE;
  for (const auto& entry : monitors) {
    const RECT& work = entry.second.rcWork;
    if (rc.left < work.right && rc.right > work.left && rc.top < work.bottom &&
        rc.bottom > work.top)
      return FALSE;
  }
  return TRUE;
}

LPCWSTR MagicWindowPropertyName() { return u"SkarnMagicWindow"; }

BOOL SetMagicWindowProperty(HWND hWnd) {
  if (!::IsWindow(hWnd)) return FALSE;
  return ::SetPropW(hWnd, MagicWindowPropertyName(), reinterpret_cast<HANDLE>(1));
}

BOOL RemoveMagicWindowProperty(HWND hWnd) {
  if (!::IsWindow(hWnd)) return FALSE;
  return ::RemovePropW(hWnd, MagicWindowPropertyName()) ? TRUE : FALSE;
}

}  // namespace Skarn
