#include "emoji/picker/UnicodeEmojiCategoryContainerUI.h"

#include <algorithm>

#include "win32/WinUser.h"

// Every cell has one size, so the lines follow from the count: no child is measured but the
// first.
SIZE CUnicodeEmojiCategoryContainerUI::EstimateSize(SIZE available) {
  SettleChangedChildren();
  // The scale covers the inset, the gaps and the cells' own size.
  const int scale = ToPixel(1000);
  const RECT inset = ToPixel(GetInset());
  if (m_estimate.stamp == GetFlowStamp() && m_estimate.width == available.cx &&
      m_estimate.scale == scale && ::EqualRect(&m_estimate.inset, &inset))
    return m_estimate.size;
  int count = 0;
  DuiLib::CControlUI* first = nullptr;
  for (int i = 0; i < GetCount(); ++i) {
    DuiLib::CControlUI* child = GetItemAt(i);
    if (!child->IsVisible() || child->IsFloat()) continue;
    if (!first) first = child;
    ++count;
  }
  SIZE size = {available.cx, 0};
  if (first) {
    const SIZE cell = first->EstimateSize(available);
    const RECT pad = ToPixel(first->GetPadding());
    const int cellWidth = std::max<int>(1, cell.cx + pad.left + pad.right);
    const int cellHeight = cell.cy + pad.top + pad.bottom;
    const int space = ToPixel(GetSpace());
    const int lineSpace = ToPixel(GetLineSpace());
    const int width = available.cx - inset.left - inset.right;
    const int perLine = std::max(1, (width + space) / (cellWidth + space));
    const int lines = (count + perLine - 1) / perLine;
    size.cy = inset.top + lines * cellHeight + (lines - 1) * lineSpace + inset.bottom;
  }
  m_estimate = {GetFlowStamp(), available.cx, scale, inset, size};
  return size;
}
