#pragma once
// The cells of one category of the Unicode emoji panel, flowed like words of a text: one
// pixel between cells, two between lines, and as high as its lines.

#include "duilib/EditStyleLayoutUI.h"

class CUnicodeEmojiCategoryContainerUI final : public DuiLib::CEditStyleLayoutUI {
 public:
  CUnicodeEmojiCategoryContainerUI() {
    SetSpace(1);
    SetLineSpace(2);
    SetAutoHeight(true);
  }
};
