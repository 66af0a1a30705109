#include "chat/input/ChatWindowUtils.h"

#include <algorithm>

#include "win32/Win32.h"

int FitWindowToMonitorWorkArea(HWND hWnd, HWND hReference) {
  if (!::IsWindow(hWnd)) return 0;
  HWND reference = ::IsWindow(hReference) ? hReference : ::GetDesktopWindow();
  HMONITOR monitor = ::MonitorFromWindow(reference, MONITOR_DEFAULTTONEAREST);
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  if (!monitor || !::GetMonitorInfoW(monitor, &info)) return 0;

  const RECT& work = info.rcWork;
  RECT rc = {0, 0, 0, 0};
  ::GetWindowRect(hWnd, &rc);
  const LONG width = rc.right - rc.left, height = rc.bottom - rc.top;
  RECT fit;
  fit.left = std::max<LONG>(work.left + (work.right - work.left - width) / 2, work.left);
  fit.top = std::max<LONG>(work.top + (work.bottom - work.top - height) / 2, work.top);
  fit.right = std::min<LONG>(fit.left + width, work.right);
  fit.bottom = std::min<LONG>(fit.top + height, work.bottom);

  const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  const int cx = fit.right - fit.left, cy = fit.bottom - fit.top;
  ::SetWindowPos(hWnd, nullptr, fit.left, fit.top, cx, cy, flags);
  RECT now = {0, 0, 0, 0};
  ::GetWindowRect(hWnd, &now);
  // A move onto a monitor of another scale resizes the window on the way (its DPI
  // handler); the second call lands at the size asked for, now at the new scale.
  if (now.right - now.left != cx || now.bottom - now.top != cy)
    ::SetWindowPos(hWnd, nullptr, fit.left, fit.top, cx, cy, flags);
  return 1;
}
