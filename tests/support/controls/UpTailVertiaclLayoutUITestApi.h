#pragma once
// Whether the tailed bubble layout rendered its picture, for tests.

#include "controls/UpTailVertiaclLayoutUI.h"

class CUpTailVertiaclLayoutUITestApi {
 public:
  static bool HasTailPicture(const CUpTailVertiaclLayoutUI& layout) {
    return layout.HasTailPicture();
  }
};
