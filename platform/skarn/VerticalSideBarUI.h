#pragma once
// A thin vertical bar filled with one colour, beside a notice or a card to mark its kind.
// Layout class "VerticalSideBar"; its colour is its fill ("bkcolor" in a layout).

#include "duilib/ControlUI.h"

namespace Skarn {

class CVerticalSideBarUI : public DuiLib::CControlUI {
 public:
  CVerticalSideBarUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  void SetVerticalSideBarColor(DWORD argb);
  DWORD GetVerticalSideBarColor() const { return GetBkColor(); }
};

// The layout class name of the bar, for the builder callbacks of windows that use it.
inline LPCTSTR VerticalSideBarClassName() { return u"VerticalSideBar"; }

}  // namespace Skarn
