#include "skarn/HorizontalBtnTabBarUI.h"

#include "win32/CaseMap.h"
#include "win32/Utf.h"

namespace Skarn {

CHorizontalBtnTabBarUI::CHorizontalBtnTabBarUI() = default;

LPCTSTR CHorizontalBtnTabBarUI::GetClass() const { return u"HorizontalBtnTabBarUI"; }

LPVOID CHorizontalBtnTabBarUI::GetInterface(LPCTSTR name) {
  if (pt::CompareNoCase(pt::WideView(name), u"HorizontalBtnTabBar") == 0)
    return static_cast<CHorizontalBtnTabBarUI*>(this);
  return DuiLib::CHorizontalTabBarUI::GetInterface(name);
}

}  // namespace Skarn
