#pragma once
// A check box that sits in a button tab bar (layout class "TabBarCheckItem"), such as a
// chat's star box: each click toggles it; the bar does not count it among its tabs.

#include "duilib/CheckBoxUI.h"

namespace Skarn {

class CTabBarCheckboxItemUI : public DuiLib::CCheckBoxUI {
 public:
  CTabBarCheckboxItemUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
};

}  // namespace Skarn
