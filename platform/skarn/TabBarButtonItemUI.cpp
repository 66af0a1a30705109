#include "skarn/TabBarButtonItemUI.h"

#include "win32/CaseMap.h"
#include "win32/Utf.h"

namespace Skarn {

CTabBarButtonItemUI::CTabBarButtonItemUI() = default;

LPCTSTR CTabBarButtonItemUI::GetClass() const { return u"TabBarButtonItemUI"; }

LPVOID CTabBarButtonItemUI::GetInterface(LPCTSTR name) {
  if (pt::CompareNoCase(pt::WideView(name), u"TabBarButtonItem") == 0)
    return static_cast<CTabBarButtonItemUI*>(this);
  return DuiLib::COptionUI::GetInterface(name);
}

}  // namespace Skarn
