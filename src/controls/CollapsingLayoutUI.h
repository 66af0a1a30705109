#pragma once
// A row that takes no room while every control in it is hidden: the layout passes over it as
// over a hidden control, and it takes its fixed height again as soon as one of its controls
// shows. Its controls follow the row's own visibility, not the collapse, or none of them
// could ever show again. With "centred" its controls sit in the middle of the row rather than
// at its left. Layout class "CollapsingHorizontalLayout".

#include "duilib/HorizontalLayoutUI.h"

class CCollapsingHorizontalLayoutUI : public DuiLib::CHorizontalLayoutUI {
 public:
  LPCTSTR GetClass() const override { return u"CollapsingHorizontalLayoutUI"; }
  bool IsVisible() const override;
  void SetVisible(bool visible = true) override;
  void SetInternVisible(bool visible = true) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;

 private:
  void PassVisibilityToItems();

  bool m_bCentred = false;
};
