#pragma once
// The column of a card section ("container_template_contents"): it stacks the section's
// element items top to bottom, each as tall as it estimates for the column's width, and lets
// two neighbouring short elements share a row, each half the width. Its height is what its
// content needs, so the section can follow it; a size change raises OnSize.

#include "duilib/UIlib.h"

class CAppTemplateContentUI : public DuiLib::CContainerUI {
 public:
  CAppTemplateContentUI() = default;
  ~CAppTemplateContentUI() override;

  LPCTSTR GetClass() const override { return u"AppTemplateContentUI"; }
  LPVOID GetInterface(LPCTSTR name) override;
  // Width 0 (the parent's), the height of the content at the width last placed at (the
  // available width before the first placement).
  SIZE EstimateSize(SIZE available) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;

 private:
  // Places the children in `area` when `place` is set; the height they take, in pixels.
  LONG LayoutRows(const RECT& area, bool place);

  LONG m_cxPlaced = 0;
};
