#pragma once
// A text control with its own size estimate (the measured text plus its text padding) that,
// while single-line, fixes its size to its text whenever the text changes. Layouts create it
// under the class name "TunedText".

#include "duilib/TextUI.h"

class CTunedTextUI : public DuiLib::CTextUI {
 public:
  LPCTSTR GetClass() const override;
  // In pixels, or converted to logical units when pixels is false.
  SIZE EstimateSize(SIZE available, bool pixels);
  SIZE EstimateSize(SIZE available) override { return EstimateSize(available, true); }
  void SetText(LPCTSTR text) override;
  UINT GetControlFlags() const override;
};
