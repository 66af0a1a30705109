#include "account/signin/CustomizeLabelModeRichEditUI.h"

CCustomizeLabelModeRichEditUI::CCustomizeLabelModeRichEditUI() = default;
CCustomizeLabelModeRichEditUI::~CCustomizeLabelModeRichEditUI() = default;

int CCustomizeLabelModeRichEditUI::GetFloatingLabelPadding() {
  if (m_nCustomLabelPadding != 0) return ToPixel(m_nCustomLabelPadding);
  return CRichEditUI::GetFloatingLabelPadding();
}
