#pragma once
// A rich edit whose floating label can be lined up with its own text: the label's indent is
// a padding of its own (logical pixels, 0 = the rich edit's own indent).

#include "duilib/UIlib.h"

class CCustomizeLabelModeRichEditUI : public DuiLib::CRichEditUI {
 public:
  CCustomizeLabelModeRichEditUI();
  ~CCustomizeLabelModeRichEditUI() override;
  int GetFloatingLabelPadding() override;
  void SetCustomFloatingLabelPadding(int logical) { m_nCustomLabelPadding = logical; }

 private:
  int m_nCustomLabelPadding = 0;
};
