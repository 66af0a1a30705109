#pragma once
// The cells of one category of the Unicode emoji panel, flowed like words of a text: one
// pixel between cells, two between lines. Its height is that of its lines at the width the
// list offers, known before it is placed, so the list can lay out thousands of cells
// without placing them twice. The flow is kept: a scroll places only the cells in view.

#include <cstdint>

#include "duilib/EditStyleLayoutUI.h"

class CUnicodeEmojiCategoryContainerUI final : public DuiLib::CEditStyleLayoutUI {
 public:
  CUnicodeEmojiCategoryContainerUI() {
    SetSpace(1);
    SetLineSpace(2);
    SetKeepFlow(true);
  }
  SIZE EstimateSize(SIZE available) override;
  // Where cell `index` stands while the container stands at `at`, placed or not.
  RECT GetCellRect(int index, const RECT& at);

 private:
  // The last answer and what it was computed from: the list asks again after every change
  // of a cell's look, which never changes the lines.
  struct Estimate {
    uint32_t stamp;
    LONG width;
    int scale;
    RECT inset;
    SIZE size;
    SIZE cell;
    int perLine;
  };
  // Brings the estimate up to date for the width.
  const Estimate& Measure(LONG width);
  Estimate m_estimate = {0, -1, 0, {0, 0, 0, 0}, {0, 0}, {0, 0}, 1};
};
