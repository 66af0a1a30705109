#include "support/platform/UiFind.h"

#include "win32/CaseMap.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

#include "duilib/Win32Deps.h"
#include "support/platform/PaintManagerTestApi.h"

namespace pt::test {

HWND UiFindWindowByClass(LPCWSTR className) { return FindWindowW(className, nullptr); }

int UiCountWindowsByClass(LPCWSTR className) {
  struct Search {
    LPCWSTR name;
    int count;
  } search{className, 0};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM p) {
        auto* s = reinterpret_cast<Search*>(p);
        WCHAR name[256] = {};
        GetClassNameW(hwnd, name, 256);
        if (pt::CompareNoCase(pt::WideView(name), pt::WideView(s->name)) == 0) ++s->count;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.count;
}

DuiLib::CPaintManagerUI* UiManagerOf(HWND hwnd) {
  return DuiLib::CPaintManagerTestApi::ManagerOf(hwnd);
}

DuiLib::CControlUI* UiFindControl(HWND hwnd, LPCWSTR name) {
  DuiLib::CPaintManagerUI* pm = UiManagerOf(hwnd);
  return pm ? pm->FindControl(name) : nullptr;
}

}  // namespace pt::test
