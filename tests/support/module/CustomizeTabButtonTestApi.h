#pragma once
// What the gradient tab button keeps to itself, for tests: whether it draws its text with the
// gradient.

#include "mainframe/menus/CustomizeTabButton.h"

class CCustomizeTabButtonTestApi {
 public:
  static bool IsGradient(const CCustomizeTabButton& button) { return button.IsGradient(); }
};
