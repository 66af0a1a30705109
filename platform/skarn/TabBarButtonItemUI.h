#pragma once
// A button of a button tab bar (layout class "TabBarButtonItem"): an option without a group
// of its own, so the bar selects it as one of its tabs.

#include "duilib/OptionUI.h"

namespace Skarn {

class CTabBarButtonItemUI : public DuiLib::COptionUI {
 public:
  CTabBarButtonItemUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
};

}  // namespace Skarn
