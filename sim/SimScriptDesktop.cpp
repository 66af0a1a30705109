// What other programs do on the desktop while the client runs: a slide show over the
// primary monitor.

#include "sim/SimScript.h"
#include "win32/Win32.h"

namespace sim {

namespace {

// The class is registered and the window created under this one name, so the two must stay the
// same.
constexpr const WCHAR* kSlideShowClass = u"screenClass";

// Returns a reference to a function-local static, so every call to SlideShow reads and replaces
// the same handle.
HWND& SlideShowWindow() {
  static HWND hwnd = nullptr;
  return hwnd;
}

}  // namespace

void SimScript::SlideShow(int on) {
  HWND& show = SlideShowWindow();
  if (!on) {
    // IsWindow guards against a handle whose window has already gone.
    if (show && IsWindow(show)) DestroyWindow(show);
    show = nullptr;
    return;
  }
  if (show && IsWindow(show)) return;
  // The static initializer runs once, since registering the same class name again would fail;
  // later calls reuse its result.
  static const bool registered = [] {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = kSlideShowClass;
    return RegisterClassExW(&wc) != 0;
  }();
  if (!registered) return;
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  const POINT origin = {0, 0};
  if (!GetMonitorInfoW(MonitorFromPoint(origin, MONITOR_DEFAULTTOPRIMARY), &info)) return;
  const RECT& rc = info.rcMonitor;
  show =
      CreateWindowExW(WS_EX_TOPMOST, kSlideShowClass, u"Slide Show", WS_POPUP, rc.left, rc.top,
                      rc.right - rc.left, rc.bottom - rc.top, nullptr, nullptr, nullptr, nullptr);
  if (show) ShowWindow(show, SW_SHOWNOACTIVATE);
}

}  // namespace sim
