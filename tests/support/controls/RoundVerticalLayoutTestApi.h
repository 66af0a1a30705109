#pragma once
// What the rounded picture layout keeps to itself, for tests: the bitmap it prepared and
// the picture path it holds.

#include "controls/RoundVerticalLayout.h"

class CRoundVerticalLayoutTestApi {
 public:
  static Gdiplus::Bitmap* GetPreparedBitmap(const CRoundVerticalLayout& layout) {
    return layout.GetPreparedBitmap();
  }
  static const Vrel::CStringW& GetImagePath(const CRoundVerticalLayout& layout) {
    return layout.GetImagePath();
  }
};
