#include "skarn/VerticalSideBarUI.h"

#include "win32/CaseMap.h"
#include "win32/Utf.h"

namespace Skarn {

namespace {
constexpr DWORD kDefaultBarColor = 0xFF0E71EB;
}

CVerticalSideBarUI::CVerticalSideBarUI() { SetBkColor(kDefaultBarColor); }

LPCTSTR CVerticalSideBarUI::GetClass() const { return u"VerticalSideBarUI"; }

LPVOID CVerticalSideBarUI::GetInterface(LPCTSTR name) {
  if (pt::CompareNoCase(pt::WideView(name), VerticalSideBarClassName()) == 0)
    return static_cast<CVerticalSideBarUI*>(this);
  return DuiLib::CControlUI::GetInterface(name);
}

void CVerticalSideBarUI::SetVerticalSideBarColor(DWORD argb) { SetBkColor(argb); }

}  // namespace Skarn
