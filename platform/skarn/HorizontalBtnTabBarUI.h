#pragma once
// The bar of buttons across a chat page's header and its tool row (layout class
// "HorizontalBtnTabBar"): a horizontal tab bar whose tabs are the bar's button items.
// Keyboard navigation stands on one item of the bar at a time, a plain button or a check
// box as well as a tab: the bar's selected item.

#include "duilib/HorizontalTabBarUI.h"

namespace Skarn {

class CHorizontalBtnTabBarUI : public DuiLib::CHorizontalTabBarUI {
 public:
  CHorizontalBtnTabBarUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  // The selected item; null before one was selected and once it left the bar.
  DuiLib::CControlUI* GetSelectedBarItem() const;
  // Makes an item of the bar the selected one; when it was not and notify is set, the
  // window's "selectchanged" comes from the item. False for a control outside the bar.
  bool SelectBarItem(DuiLib::CControlUI* item, bool notify = true);

 private:
  DuiLib::CControlUI* m_pSelectedItem = nullptr;
};

}  // namespace Skarn
