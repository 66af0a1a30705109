#pragma once
// Whether a GIF tile holds the keyboard's place, for tests.

#include "emoji/picker/GiphyItemUI.h"

class CGiphyItemUITestApi {
 public:
  static bool IsItemFocused(const CGiphyItemUI& tile) { return tile.IsItemFocused(); }
};
