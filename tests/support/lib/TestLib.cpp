// A shared library loaded by tests to show that it shares the executable's desktop: its
// windows, queues and clock are the executable's.
#include "win32/Win32.h"

namespace {

LRESULT CALLBACK LibWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace

extern "C" PT_EXPORT int PtTestLibAnswer() { return 42; }

// Creates a hidden top-level window of the library's own class on the calling thread.
extern "C" PT_EXPORT HWND PtTestLibCreateWindow() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = LibWindowProc;
  wc.lpszClassName = u"PtTestLibWindow";
  RegisterClassW(&wc);
  return CreateWindowExW(0, u"PtTestLibWindow", u"from the library", WS_POPUP, 0, 0, 10, 10,
                         nullptr, nullptr, nullptr, nullptr);
}

extern "C" PT_EXPORT BOOL PtTestLibPost(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return PostMessageW(hwnd, msg, wParam, lParam);
}

extern "C" PT_EXPORT BOOL PtTestLibIsWindow(HWND hwnd) { return IsWindow(hwnd); }
