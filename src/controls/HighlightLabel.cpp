#include "controls/HighlightLabel.h"

#include <string>

#include "duilib/UIlib.h"
#include "win32/GdiPlus.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// Folds unit by unit, so a position in the folded copy is the same position in the text.
std::u16string FoldedCopy(LPCTSTR text) {
  std::u16string copy = text ? text : u"";
  if (!copy.empty()) CharLowerW(copy.data());
  return copy;
}

// The width of `length` units from `from`, measured as one line, as they stand within the
// line they belong to.
int MeasuredWidth(HDC hDC, const std::u16string& text, size_t from, int length, UINT style,
                  long long& measuredUnits) {
  if (length <= 0) return 0;
  RECT rc = {0, 0, 0, 0};
  const UINT lineStyle = (style & DT_NOPREFIX) | DT_SINGLELINE | DT_LEFT | DT_CALCRECT;
  DrawTextW(hDC, text.c_str() + from, length, &rc, lineStyle);
  measuredUnits += length;
  return rc.right - rc.left;
}

}  // namespace

CHighlightLabel::CHighlightLabel() = default;
CHighlightLabel::~CHighlightLabel() = default;

void CHighlightLabel::SetAttribute(LPCTSTR name, LPCTSTR value) {
  if (!name || !value) return;
  if (_wcsicmp(name, u"hightlightcolor") == 0) {
    if (*value == u'#') ++value;
    WCHAR* end = nullptr;
    DWORD color = wcstoul(value, &end, 16);
    if (end == value) {
      ::OutputDebugStringW(u"CHighlightLabel: \"hightlightcolor\" is no hex number; kept\n");
    } else if (color != m_dwHighlightColor) {
      m_dwHighlightColor = color;
      Invalidate();
    }
  } else if (_wcsicmp(name, u"useround") == 0) {
    m_bUseRound = _wcsicmp(value, u"true") == 0;
  }
  CLabelUI::SetAttribute(name, value);
}

void CHighlightLabel::SetHighlightKeyword(LPCTSTR keyword) {
  CDuiString next = keyword ? keyword : u"";
  if (next == m_sKeyword) return;
  m_sKeyword = next;
  m_vecMatchPos.clear();
  if (!m_sKeyword.IsEmpty()) {
    const std::u16string text = FoldedCopy(m_sText);
    const std::u16string key = FoldedCopy(m_sKeyword);
    for (size_t at = text.find(key); at != std::u16string::npos;
         at = text.find(key, at + key.size()))
      m_vecMatchPos.push_back(static_cast<int>(at));
  }
  Invalidate();
}

const CHighlightLabel::TBoxLayout& CHighlightLabel::MeasureBoxes(HDC hDC, const RECT& textRect) {
  HFONT font = m_pManager->GetFont(m_iFont);
  const int fontSize = m_pManager->ToPixel(m_pManager->GetFontInfo(m_iFont)->iSize);
  const int width = textRect.right - textRect.left;
  const int keywordLength = m_sKeyword.GetLength();
  const int visible = m_rcItem.right - textRect.left;
  TBoxLayout& l = m_layout;
  if (l.valid && l.text == m_sText && l.matches == m_vecMatchPos &&
      l.keywordLength == keywordLength && l.font == font && l.fontSize == fontSize &&
      l.style == m_uTextStyle && l.width == width && l.visible == visible)
    return l;

  ++m_iMeasureCount;
  l = TBoxLayout{};
  l.valid = true;
  l.text = m_sText;
  l.matches = m_vecMatchPos;
  l.keywordLength = keywordLength;
  l.font = font;
  l.fontSize = fontSize;
  l.style = m_uTextStyle;
  l.width = width;
  l.visible = visible;

  const std::u16string& text = m_sText.Str();
  HGDIOBJ old = SelectObject(hDC, font);
  RECT whole = textRect;
  DrawTextW(hDC, text.c_str(), static_cast<int>(text.size()), &whole, m_uTextStyle | DT_CALCRECT);
  l.bottom = whole.bottom - textRect.top;
  l.top = l.bottom - static_cast<int>(1.2 * fontSize + 0.5);
  // Each box is measured on from where the previous one ended, so the cost grows with the
  // visible part of the text and not with the square of the matches; a box that would start
  // at or past the label's right edge is never drawn, and measuring stops there.
  const int edge = m_rcItem.right;
  int measuredEnd = 0;
  int measuredRight = textRect.left;
  for (int pos : m_vecMatchPos) {
    const int end = pos + keywordLength;
    // The text may have changed since the keyword was searched; matches past its end
    // have nothing to mark.
    if (pos < measuredEnd || end > static_cast<int>(text.size())) break;
    const int left =
        measuredRight + MeasuredWidth(hDC, text, static_cast<size_t>(measuredEnd),
                                      pos - measuredEnd, m_uTextStyle, m_measuredUnits);
    if (left >= edge) break;
    const int right = left + MeasuredWidth(hDC, text, static_cast<size_t>(pos), keywordLength,
                                           m_uTextStyle, m_measuredUnits);
    if (right <= left) break;
    l.boxes.emplace_back(left - textRect.left, right - textRect.left);
    measuredEnd = end;
    measuredRight = right;
  }
  SelectObject(hDC, old);
  return l;
}

// Boxes are ascending; those that start past the label are clipped away by its painting and
// are not drawn at all, so a long text costs what its visible part shows.
void CHighlightLabel::FillBoxes(HDC hDC, const RECT& textRect, const TBoxLayout& layout) const {
  const int top = textRect.top + layout.top;
  const int bottom = textRect.top + layout.bottom;
  if (m_bUseRound) {
    // Rounded boxes through the vector interface, which keeps the colour's alpha.
    Gdiplus::Graphics graphics(hDC);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    Gdiplus::SolidBrush brush(Gdiplus::Color(static_cast<Gdiplus::ARGB>(m_dwHighlightColor)));
    constexpr Gdiplus::REAL d = 6;  // corner arcs
    constexpr Gdiplus::REAL r = d / 2;
    for (const auto& [left, right] : layout.boxes) {
      if (textRect.left + left >= m_rcItem.right) break;
      const Gdiplus::REAL x0 = static_cast<Gdiplus::REAL>(textRect.left + left);
      const Gdiplus::REAL x1 = static_cast<Gdiplus::REAL>(textRect.left + right);
      const Gdiplus::REAL y0 = static_cast<Gdiplus::REAL>(top);
      const Gdiplus::REAL y1 = static_cast<Gdiplus::REAL>(bottom);
      Gdiplus::GraphicsPath path;
      path.AddArc(x0, y0, d, d, 180, 90);
      path.AddLine(x0 + r, y0, x1 - r, y0);
      path.AddArc(x1 - d, y0, d, d, 270, 90);
      path.AddLine(x1, y0 + r, x1, y1 - r);
      path.AddArc(x1 - d, y1 - d, d, d, 0, 90);
      path.AddLine(x1 - r, y1, x0 + r, y1);
      path.AddArc(x0, y1 - d, d, d, 90, 90);
      path.AddLine(x0, y1 - r, x0, y0 + r);
      path.CloseFigure();
      graphics.FillPath(&brush, &path);
    }
    return;
  }
  // A GDI brush has no alpha: the colour's red, green and blue only.
  HBRUSH brush = CreateSolidBrush(RGB((m_dwHighlightColor >> 16) & 0xFF,
                                      (m_dwHighlightColor >> 8) & 0xFF, m_dwHighlightColor & 0xFF));
  for (const auto& [left, right] : layout.boxes) {
    if (textRect.left + left >= m_rcItem.right) break;
    RECT box{textRect.left + left, top, textRect.left + right, bottom};
    FillRect(hDC, &box, brush);
  }
  DeleteObject(brush);
}

void CHighlightLabel::PaintText(HDC hDC) {
  if (!m_bShowHtml && IsEnabled() && m_pManager && !m_vecMatchPos.empty() && !m_sText.IsEmpty()) {
    const RECT textRect = GetTextRect();
    FillBoxes(hDC, textRect, MeasureBoxes(hDC, textRect));
  }
  CLabelUI::PaintText(hDC);
}
