#pragma once
// The bar of buttons across a chat page's header and its tool row (layout class
// "HorizontalBtnTabBar"): a horizontal tab bar whose tabs are the bar's button items.

#include "duilib/HorizontalTabBarUI.h"

namespace Skarn {

class CHorizontalBtnTabBarUI : public DuiLib::CHorizontalTabBarUI {
 public:
  CHorizontalBtnTabBarUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
};

}  // namespace Skarn
