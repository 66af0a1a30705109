#include "chat/items/cards/AppTemplateContentUI.h"

#include <algorithm>

#include "chat/items/cards/AppTemplateContentElementUI.h"
#include "win32/WideCrt.h"

namespace {

constexpr int kShortPerRow = 2;

bool IsShortElement(DuiLib::CControlUI* control) {
  auto* element = dynamic_cast<CAppTemplateContentElementUI*>(control);
  return element && element->m_bShort;
}

}  // namespace

CAppTemplateContentUI::~CAppTemplateContentUI() = default;

LPVOID CAppTemplateContentUI::GetInterface(LPCTSTR name) {
  if (name && _wcsicmp(name, u"AppTemplateContent") == 0) return this;
  return DuiLib::CContainerUI::GetInterface(name);
}

SIZE CAppTemplateContentUI::EstimateSize(SIZE available) {
  const RECT inset = ToPixel(GetInset());
  const LONG width = m_cxPlaced > 0 ? m_cxPlaced : available.cx;
  const RECT area = {0, 0, std::max<LONG>(0, width - inset.left - inset.right), 0};
  return SIZE{0, LayoutRows(area, false) + inset.top + inset.bottom};
}

void CAppTemplateContentUI::SetPos(RECT rc, bool needInvalidate) {
  CControlUI::SetPos(rc, needInvalidate);
  m_cxPlaced = rc.right - rc.left;
  const RECT area = GetContentArea();
  const RECT inset = ToPixel(GetInset());
  const LONG height = LayoutRows(area, true) + inset.top + inset.bottom;
  // The parent placed the column by its estimate for another width: ask again.
  if (height != rc.bottom - rc.top) NeedParentUpdate();
}

LONG CAppTemplateContentUI::LayoutRows(const RECT& area, bool place) {
  const LONG width = area.right - area.left;
  LONG y = area.top;
  LONG rowHeight = 0;
  int inRow = 0;  // short elements in the open row
  auto closeRow = [&] {
    y += rowHeight;
    rowHeight = 0;
    inRow = 0;
  };
  for (DuiLib::CControlUI* child : m_items) {
    if (!child->IsVisible() || child->IsFloat()) continue;
    const bool isShort = IsShortElement(child);
    if (!isShort || inRow == kShortPerRow) closeRow();
    const LONG slot = isShort ? width / kShortPerRow : width;
    const LONG left = area.left + (isShort ? slot * inRow : 0);
    const RECT pad = ToPixel(child->GetPadding());
    const LONG childWidth = std::max<LONG>(0, slot - pad.left - pad.right);
    const SIZE estimate = child->EstimateSize(SIZE{childWidth, 0});
    LONG h = estimate.cy;
    if (h <= 0) h = ToPixel(child->GetFixedHeight());
    h = std::max<LONG>(0, h);
    // An element of its own width (an attachment's tile) keeps it; the others fill the slot.
    const LONG placedWidth = estimate.cx > 0 ? std::min(estimate.cx, childWidth) : childWidth;
    if (place) {
      child->SetPos(
          RECT{left + pad.left, y + pad.top, left + pad.left + placedWidth, y + pad.top + h});
    }
    rowHeight = std::max<LONG>(rowHeight, pad.top + h + pad.bottom);
    if (isShort) ++inRow;
    else closeRow();
  }
  closeRow();
  return y - area.top;
}
