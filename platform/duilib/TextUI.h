#pragma once
// A label for running text: its text is always markup (see HtmlText.h) and breaks into lines
// at the control's width by default; its links are counted and read back like a label's.

#include "duilib/LabelUI.h"

namespace DuiLib {

class CTextUI : public CLabelUI {
 public:
  CTextUI();
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  // The label's link count and targets (GetLinkCount, GetLinkContent) are the text's.
};

}  // namespace DuiLib
