#pragma once
// What the tab indicator keeps to itself, for tests: the bar's colour.

#include "search/widgets/IndicatorUI.h"

class CIndicatorUITestApi {
 public:
  static DWORD GetIndicatorColor(const CIndicatorUI& indicator) {
    return indicator.GetIndicatorColor();
  }
};
