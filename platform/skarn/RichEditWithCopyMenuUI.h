#pragma once
// A read-only text field whose right click (or context-menu key) asks its owner for a copy
// menu: it sends "menu" and keeps the window's own context menu away from it. Layout class
// "RichEditWithCopyMenu".

#include "skarn/LabelRichEditUI.h"

namespace Skarn {

class CRichEditWithCopyMenuUI : public CLabelRichEditUI {
 public:
  CRichEditWithCopyMenuUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
};

inline LPCTSTR RichEditWithCopyMenuClassName() { return u"RichEditWithCopyMenu"; }

}  // namespace Skarn
