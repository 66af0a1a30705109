#pragma once
// The shadow size the outlined label read from its attributes, for tests.

#include "controls/WordArtUI.h"

class CWordArtUITestApi {
 public:
  static int GetShadowSize(const CWordArtUI& label) { return label.GetShadowSize(); }
};
