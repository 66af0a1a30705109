#pragma once
// The DirectUI base of every element item of an app card. A short element may share its row
// of the section's column with the short elements next to it.

#include "duilib/UIlib.h"

class CAppTemplateContentElementUI : public DuiLib::CContainerUI {
 public:
  CAppTemplateContentElementUI() = default;
  ~CAppTemplateContentElementUI() override;

  LPCTSTR GetClass() const override { return u"AppTemplateContentElementUI"; }
  LPVOID GetInterface(LPCTSTR name) override;

  bool m_bShort = false;
};
