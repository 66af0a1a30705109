#include "skarn/TabBarCheckboxItemUI.h"

#include "win32/CaseMap.h"
#include "win32/Utf.h"

namespace Skarn {

CTabBarCheckboxItemUI::CTabBarCheckboxItemUI() = default;

LPCTSTR CTabBarCheckboxItemUI::GetClass() const { return u"TabBarCheckboxItemUI"; }

LPVOID CTabBarCheckboxItemUI::GetInterface(LPCTSTR name) {
  if (pt::CompareNoCase(pt::WideView(name), u"TabBarCheckItem") == 0)
    return static_cast<CTabBarCheckboxItemUI*>(this);
  return DuiLib::CCheckBoxUI::GetInterface(name);
}

}  // namespace Skarn
