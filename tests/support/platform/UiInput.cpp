#include "support/platform/UiInput.h"

#include "duilib/Win32Deps.h"
#include "support/platform/UiFind.h"
#include "win32/Utf.h"

namespace pt::test {

namespace {

LPARAM CentreOf(const RECT& rc) {
  return MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

bool Post(HWND hwnd, UINT msg, WPARAM w, LPARAM l) { return PostMessageW(hwnd, msg, w, l) != FALSE; }

}  // namespace

void UiPump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) break;
    if (!DuiLib::CPaintManagerUI::TranslateMessage(&msg)) {
      ::TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
}

bool UiHover(HWND hwnd, LPCWSTR name) {
  DuiLib::CControlUI* c = UiFindControl(hwnd, name);
  if (!c) return false;
  bool ok = Post(hwnd, WM_MOUSEMOVE, 0, CentreOf(c->GetPos()));
  UiPump();
  return ok;
}

bool UiClick(HWND hwnd, LPCWSTR name) {
  DuiLib::CControlUI* c = UiFindControl(hwnd, name);
  if (!c) return false;
  LPARAM at = CentreOf(c->GetPos());
  bool ok = Post(hwnd, WM_MOUSEMOVE, 0, at) && Post(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at) &&
            Post(hwnd, WM_LBUTTONUP, 0, at);
  UiPump();
  return ok;
}

bool UiType(HWND hwnd, LPCWSTR name, LPCWSTR text) {
  if (!UiClick(hwnd, name)) return false;
  bool ok = true;
  for (WCHAR ch : pt::WideView(text)) ok = Post(hwnd, WM_CHAR, ch, 1) && ok;
  UiPump();
  return ok;
}

bool UiPressKey(HWND hwnd, UINT vk, bool shift) {
  bool ok = true;
  if (shift) ok = Post(hwnd, WM_KEYDOWN, VK_SHIFT, 1);
  ok = Post(hwnd, WM_KEYDOWN, vk, 1) && ok;
  ok = Post(hwnd, WM_KEYUP, vk, 0xC0000001) && ok;
  if (shift) ok = Post(hwnd, WM_KEYUP, VK_SHIFT, 0xC0000001) && ok;
  UiPump();
  return ok;
}

}  // namespace pt::test
