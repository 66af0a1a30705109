#include "support/platform/UiInput.h"

#include "duilib/Win32Deps.h"
#include "support/platform/UiFind.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Wtl.h"

namespace pt::test {

namespace {

class DuiTranslateFilter : public WTL::CMessageFilter {
 public:
  BOOL PreTranslateMessage(MSG* pMsg) override {
    return DuiLib::CPaintManagerUI::TranslateMessage(pMsg);
  }
};

void InstallFilter() {
  static DuiTranslateFilter filter;
  WTL::CMessageLoop* loop = pt::CurrentMessageLoop();
  loop->RemoveMessageFilter(&filter);  // a fresh desktop has a fresh loop: add it once
  loop->AddMessageFilter(&filter);
}

POINT CentreOf(const RECT& rc) { return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }

}  // namespace

void UiPump() {
  InstallFilter();
  pt::testing::PumpUntilIdle();
}

bool UiHover(HWND hwnd, LPCWSTR name) {
  DuiLib::CControlUI* c = UiFindControl(hwnd, name);
  if (!c) return false;
  POINT at = CentreOf(c->GetPos());
  pt::testing::MoveMouse(hwnd, at.x, at.y);
  UiPump();
  return true;
}

bool UiClick(HWND hwnd, LPCWSTR name) {
  DuiLib::CControlUI* c = UiFindControl(hwnd, name);
  if (!c) return false;
  POINT at = CentreOf(c->GetPos());
  pt::testing::MoveMouse(hwnd, at.x, at.y);
  pt::testing::Click(hwnd, at.x, at.y);
  UiPump();
  return true;
}

bool UiRightClick(HWND hwnd, DuiLib::CControlUI* control) {
  if (!hwnd || !IsWindow(hwnd) || !control) return false;
  POINT at = CentreOf(control->GetPos());
  pt::testing::MoveMouse(hwnd, at.x, at.y);
  pt::testing::RightClick(hwnd, at.x, at.y);
  UiPump();
  return true;
}

bool UiType(HWND hwnd, LPCWSTR name, LPCWSTR text) {
  if (!UiClick(hwnd, name)) return false;
  pt::testing::TypeText(hwnd, pt::WideView(text));
  UiPump();
  return true;
}

bool UiPressKey(HWND hwnd, UINT vk, bool shift) {
  if (!hwnd || !IsWindow(hwnd)) return false;
  if (shift) pt::testing::SendKey(hwnd, VK_SHIFT, true);
  pt::testing::PressKey(hwnd, vk);
  if (shift) pt::testing::SendKey(hwnd, VK_SHIFT, false);
  UiPump();
  return true;
}

}  // namespace pt::test
