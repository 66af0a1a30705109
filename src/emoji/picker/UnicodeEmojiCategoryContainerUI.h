#pragma once
// The cells of one category of the Unicode emoji panel, flowed like words of a text: one
// pixel between cells, two between lines. Its height is that of its lines at the width the
// list offers, known before it is placed, so the list can lay out thousands of cells
// without placing them twice.

#include "duilib/EditStyleLayoutUI.h"

class CUnicodeEmojiCategoryContainerUI final : public DuiLib::CEditStyleLayoutUI {
 public:
  CUnicodeEmojiCategoryContainerUI() {
    SetSpace(1);
    SetLineSpace(2);
  }
  SIZE EstimateSize(SIZE available) override;
};
