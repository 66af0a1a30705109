#pragma once
// A row that takes no room while every control in it is hidden: the layout passes over it as
// over a hidden control, and it takes its fixed height again as soon as one of its controls
// shows. Layout class "CollapsingHorizontalLayout".

#include "duilib/HorizontalLayoutUI.h"

class CCollapsingHorizontalLayoutUI : public DuiLib::CHorizontalLayoutUI {
 public:
  LPCTSTR GetClass() const override { return u"CollapsingHorizontalLayoutUI"; }
  bool IsVisible() const override;
};
