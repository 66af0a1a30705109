/*
 * Works from the inside out: the current client area is taken in screen coordinates, given the new
 * height, and grown by the frame into the outer rectangle that SetWindowPos expects.
 */
#include "module/ClientHeight.h"

#include "skarn/ScreenInfo.h"
#include "win32/Win32.h"

void SetClientHeight(HWND hwnd, int height, bool keepOnScreen) {
  RECT client = {0, 0, 0, 0};
  POINT origin = {0, 0};
  if (!::GetClientRect(hwnd, &client) || !::ClientToScreen(hwnd, &origin)) return;
  // The client's top-left corner is the anchor: at (100, 200), 300 wide, height 150 gives (100,
  // 200, 400, 350).
  RECT rc = {origin.x, origin.y, origin.x + (client.right - client.left), origin.y + height};
  ::AdjustWindowRectExForDpi(&rc, static_cast<DWORD>(::GetWindowLongW(hwnd, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(::GetWindowLongW(hwnd, GWL_EXSTYLE)),
                             ::GetDpiForWindow(hwnd));
  if (keepOnScreen) Skarn::CScreenInfo::RistrictRectInScreen(rc, TRUE, TRUE, hwnd);
  ::SetWindowPos(hwnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE);
}
