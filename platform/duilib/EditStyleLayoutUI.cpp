#include "duilib/EditStyleLayoutUI.h"

#include <algorithm>

#include "duilib/DrawInfo.h"
#include "win32/Utf.h"

namespace DuiLib {

CEditStyleLayoutUI::CEditStyleLayoutUI() = default;

LPCTSTR CEditStyleLayoutUI::GetClass() const { return u"EditStyleLayoutUI"; }

LPVOID CEditStyleLayoutUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"EditStyleLayout") == 0)
    return static_cast<CEditStyleLayoutUI*>(this);
  return CContainerUI::GetInterface(name);
}

void CEditStyleLayoutUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  if (CompareNoCase(name, u"space") == 0) {
    WithInt(pstrName, pstrValue, [&](int v) { SetSpace(std::max(0, v)); });
  } else if (CompareNoCase(name, u"linespace") == 0) {
    WithInt(pstrName, pstrValue, [&](int v) { SetLineSpace(std::max(0, v)); });
  } else if (CompareNoCase(name, u"autoheight") == 0) {
    SetAutoHeight(ParseBool(pstrValue));
  } else {
    CContainerUI::SetAttribute(pstrName, pstrValue);
  }
}

int CEditStyleLayoutUI::FlowChildren(size_t start, int x, int y) {
  const RECT area = GetContentArea();
  const int space = ToPixel(m_iSpace);
  const int lineSpace = ToPixel(m_iLineSpace);
  int lineTop = y;
  int lineHeight = 0;
  bool lineEmpty = x == area.left;
  for (size_t i = start; i < m_items.size(); ++i) {
    CControlUI* child = m_items[i];
    if (!child->IsVisible() || child->IsFloat()) continue;
    const RECT pad = ToPixel(child->GetPadding());
    const SIZE size = child->EstimateSize(SIZE{area.right - area.left, area.bottom - area.top});
    const int width = pad.left + std::max<int>(0, size.cx) + pad.right;
    const int height = pad.top + std::max<int>(0, size.cy) + pad.bottom;
    int left = lineEmpty ? x : x + space;
    // A child wider than a whole line still gets a line of its own.
    if (!lineEmpty && left + width > area.right) {
      lineTop += lineHeight + lineSpace;
      lineHeight = 0;
      left = area.left;
    }
    child->SetPos(RECT{left + pad.left, lineTop + pad.top, left + width - pad.right,
                       lineTop + height - pad.bottom},
                  false);
    x = left + width;
    lineHeight = std::max(lineHeight, height);
    lineEmpty = false;
  }
  return lineEmpty ? y : lineTop + lineHeight;
}

void CEditStyleLayoutUI::SetPos(RECT rc, bool needInvalidate) {
  CControlUI::SetPos(rc, needInvalidate);
  const RECT area = GetContentArea();
  FitHeightTo(FlowChildren(0, area.left, area.top));
}

void CEditStyleLayoutUI::FitHeightTo(int bottom) {
  if (!m_bAutoHeight) return;
  const int height = bottom - GetPos().top + ToPixel(GetInset()).bottom;
  if (height == GetFixedHeight(true)) return;
  SetFixedHeight(height, true);
  NeedParentUpdate();
}

}  // namespace DuiLib
