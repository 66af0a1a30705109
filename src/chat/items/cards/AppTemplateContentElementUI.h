#pragma once
// The DirectUI base of every element item of an app card. A column item (a short field)
// takes one column of the card's field grid, beside the column items next to it; any other
// element takes a whole line.

#include "duilib/UIlib.h"

class CAppTemplateContentElementUI : public DuiLib::CContainerUI {
 public:
  CAppTemplateContentElementUI() = default;
  ~CAppTemplateContentElementUI() override;

  LPCTSTR GetClass() const override { return u"AppTemplateContentElementUI"; }
  LPVOID GetInterface(LPCTSTR name) override;

  // The column-item flag, set from the field's description.
  bool m_bShort = false;
};
