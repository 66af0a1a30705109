#include "emoji/picker/UnicodeEmojiCategoryContainerUI.h"

#include <algorithm>

#include "win32/WinUser.h"

// Every cell has one size, so the lines follow from the count: no child is measured but the
// first.
const CUnicodeEmojiCategoryContainerUI::Estimate& CUnicodeEmojiCategoryContainerUI::Measure(
    LONG width) {
  SettleChangedChildren();
  // The scale covers the gaps and the cells' own size.
  const int scale = ToPixel(1000);
  const RECT inset = ToPixel(GetInset());
  if (m_estimate.stamp == GetFlowStamp() && m_estimate.width == width &&
      m_estimate.scale == scale && ::EqualRect(&m_estimate.inset, &inset))
    return m_estimate;
  int count = 0;
  DuiLib::CControlUI* first = nullptr;
  for (int i = 0; i < GetCount(); ++i) {
    DuiLib::CControlUI* child = GetItemAt(i);
    if (!child->IsVisible() || child->IsFloat()) continue;
    if (!first) first = child;
    ++count;
  }
  Estimate estimate = {GetFlowStamp(), width, scale, inset, {width, 0}, {0, 0}, 1};
  if (first) {
    const SIZE cell = first->EstimateSize({width, 0});
    const RECT pad = ToPixel(first->GetPadding());
    const int cellWidth = std::max<int>(1, cell.cx + pad.left + pad.right);
    const int cellHeight = cell.cy + pad.top + pad.bottom;
    const int space = ToPixel(GetSpace());
    const int lineSpace = ToPixel(GetLineSpace());
    const int inner = width - inset.left - inset.right;
    const int perLine = std::max(1, (inner + space) / (cellWidth + space));
    const int lines = (count + perLine - 1) / perLine;
    estimate.size.cy = inset.top + lines * cellHeight + (lines - 1) * lineSpace + inset.bottom;
    estimate.cell = {cellWidth, cellHeight};
    estimate.perLine = perLine;
  }
  m_estimate = estimate;
  return m_estimate;
}

SIZE CUnicodeEmojiCategoryContainerUI::EstimateSize(SIZE available) {
  return Measure(available.cx).size;
}

RECT CUnicodeEmojiCategoryContainerUI::GetCellRect(int index, const RECT& at) {
  const Estimate& estimate = Measure(at.right - at.left);
  const int row = std::max(0, index) / estimate.perLine;
  const int column = std::max(0, index) % estimate.perLine;
  const LONG left =
      at.left + estimate.inset.left + column * (estimate.cell.cx + ToPixel(GetSpace()));
  const LONG top = at.top + estimate.inset.top + row * (estimate.cell.cy + ToPixel(GetLineSpace()));
  return {left, top, left + estimate.cell.cx, top + estimate.cell.cy};
}
