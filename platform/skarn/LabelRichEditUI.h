#pragma once
// A read-only rich edit used as a label: text that can be selected and copied. Layout class
// "LabelRichEdit".

#include "duilib/RichEditUI.h"

namespace Skarn {

class CLabelRichEditUI : public DuiLib::CRichEditUI {
 public:
  CLabelRichEditUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  // The text without its formats: what was set and edited, paragraph breaks as given.
  DuiLib::CDuiString GetOriginalText() const;
};

inline LPCTSTR LabelRichEditClassName() { return u"LabelRichEdit"; }

}  // namespace Skarn
