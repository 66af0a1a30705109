#include "support/platform/UiFind.h"

#include "duilib/Win32Deps.h"
#include "support/platform/PaintManagerTestApi.h"

namespace pt::test {

HWND UiFindWindowByClass(LPCWSTR className) { return FindWindowW(className, nullptr); }

DuiLib::CPaintManagerUI* UiManagerOf(HWND hwnd) {
  return DuiLib::CPaintManagerTestApi::ManagerOf(hwnd);
}

DuiLib::CControlUI* UiFindControl(HWND hwnd, LPCWSTR name) {
  DuiLib::CPaintManagerUI* pm = UiManagerOf(hwnd);
  return pm ? pm->FindControl(name) : nullptr;
}

}  // namespace pt::test
