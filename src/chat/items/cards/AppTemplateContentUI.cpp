#include "chat/items/cards/AppTemplateContentUI.h"

#include <algorithm>

#include "chat/items/cards/AppTemplateContentElementUI.h"
#include "vadorar/Convert.h"
#include "win32/WideCrt.h"

namespace {

bool IsGridColumnItem(DuiLib::CControlUI* child) {
  auto* element =
      static_cast<CAppTemplateContentElementUI*>(child->GetInterface(u"AppTemplateContentElement"));
  return element && element->m_bShort;
}

LONG GridClampLong(int64_t value) {
  return static_cast<LONG>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

CAppTemplateContentUI::~CAppTemplateContentUI() = default;

LPVOID CAppTemplateContentUI::GetInterface(LPCTSTR name) {
  if (name && _wcsicmp(name, u"AppTemplateContent") == 0) return this;
  return DuiLib::CContainerUI::GetInterface(name);
}

void CAppTemplateContentUI::SetAttribute(LPCTSTR name, LPCTSTR value) {
  const Vrel::CStringW text(value ? value : u"");
  int number = 0;
  // A value that does not read as a whole number leaves the setting as it was.
  if (_wcsicmp(name, u"linespace") == 0) {
    if (Vrel::StringToInt(text, number)) m_lineSpace = number;
  } else if (_wcsicmp(name, u"columnspace") == 0) {
    if (Vrel::StringToInt(text, number)) m_columnSpace = number;
  } else if (_wcsicmp(name, u"max_column") == 0) {
    if (Vrel::StringToInt(text, number)) m_maxColumn = number;
  } else if (_wcsicmp(name, u"autoheight") == 0) {
    m_autoHeight = text == u"true";
  } else {
    DuiLib::CContainerUI::SetAttribute(name, value);
  }
}

int64_t CAppTemplateContentUI::ColumnWidth(int64_t innerWidth) const {
  const int64_t columns = std::max(1, m_maxColumn);
  const int64_t space = ToPixel(m_columnSpace);
  return std::max<int64_t>(0, (innerWidth - (columns - 1) * space) / columns);
}

SIZE CAppTemplateContentUI::EstimateSize(SIZE available) {
  const RECT pad = ToPixel(GetPadding());
  int64_t width = std::max<int64_t>(0, int64_t{available.cx} - pad.left - pad.right);
  const int64_t fixed = GetFixedWidth(true);
  if (fixed > 0 && fixed < width) width = fixed;
  const RECT inset = ToPixel(GetInset());
  const int64_t inner = std::max<int64_t>(0, width - inset.left - inset.right);
  const int64_t content = LayFields(POINT{0, 0}, inner, available.cy, false);
  return SIZE{GridClampLong(width), GridClampLong(int64_t{inset.top} + inset.bottom + content)};
}

void CAppTemplateContentUI::SetPos(RECT rc, bool needInvalidate) {
  DuiLib::CControlUI::SetPos(rc, needInvalidate);
  const RECT area = GetContentArea();
  const int64_t inner = std::max<int64_t>(0, int64_t{area.right} - area.left);
  const int64_t content =
      LayFields(POINT{area.left, area.top}, inner, int64_t{area.bottom} - area.top, true);
  UpdateScrollRange(0, content);
  PlaceFloatChildren();
  // The parent placed the grid by an estimate for another width: it asks again.
  const RECT inset = ToPixel(GetInset());
  if (int64_t{inset.top} + inset.bottom + content != int64_t{rc.bottom} - rc.top)
    NeedParentUpdate();
}

// A child answering no width of its own fills its slot (a column, or the whole line) less
// its padding; one wider than its slot is held to it, so no field runs into its neighbour.
int64_t CAppTemplateContentUI::LayFields(POINT origin, int64_t innerWidth, int64_t availableHeight,
                                         bool place) {
  const int64_t column = ColumnWidth(innerWidth);
  const int64_t lineSpace = ToPixel(m_lineSpace);
  const int64_t columnSpace = ToPixel(m_columnSpace);
  int64_t lineTop = 0, lineWidth = 0, lineHeight = 0;
  bool previousWasColumn = false;
  for (DuiLib::CControlUI* child : m_items) {
    if (!child->IsVisible() || child->IsFloat()) continue;
    const bool isColumn = IsGridColumnItem(child);
    const RECT pad = ToPixel(child->GetPadding());
    const int64_t padX = int64_t{pad.left} + pad.right, padY = int64_t{pad.top} + pad.bottom;
    const int64_t slot = isColumn ? column : innerWidth;
    const SIZE asked = child->EstimateSize(
        SIZE{GridClampLong(slot), isColumn ? 0 : GridClampLong(availableHeight)});
    const int64_t room = std::max<int64_t>(0, slot - padX);
    const int64_t width = asked.cx > 0 ? std::min<int64_t>(asked.cx, room) : room;
    const int64_t height = std::max<LONG>(0, asked.cy);
    const int64_t w = width + padX;
    const bool firstLine = lineWidth == 0 && lineTop == 0;
    if (isColumn) {
      if (!previousWasColumn || (lineWidth != 0 && lineWidth + w > innerWidth)) {
        if (!firstLine) lineTop += lineSpace + lineHeight;
        lineWidth = 0;
        lineHeight = 0;
      }
    } else if (!firstLine) {
      lineTop += lineSpace + lineHeight;
      lineWidth = 0;
      lineHeight = 0;
    }
    if (place) {
      const int64_t left = int64_t{origin.x} + pad.left + lineWidth;
      const int64_t top = int64_t{origin.y} + pad.top + lineTop;
      child->SetPos(RECT{GridClampLong(left), GridClampLong(top), GridClampLong(left + width),
                         GridClampLong(top + height)},
                    false);
    }
    if (isColumn) {
      lineWidth += columnSpace + w;
      lineHeight = std::max(lineHeight, height + padY);
    } else {
      lineWidth = w + columnSpace;
      lineHeight = height + padY;
    }
    previousWasColumn = isColumn;
  }
  return lineTop + lineHeight;
}
