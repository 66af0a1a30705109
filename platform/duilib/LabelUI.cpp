#include "duilib/LabelUI.h"

#include <algorithm>
#include <cstdint>

#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

CLabelUI::CLabelUI() : m_uTextStyle(DT_VCENTER | DT_SINGLELINE) {}

LPCTSTR CLabelUI::GetClass() const { return u"LabelUI"; }

LPVOID CLabelUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"Label") == 0) return static_cast<CLabelUI*>(this);
  return CControlUI::GetInterface(name);
}

void CLabelUI::SetText(LPCTSTR text) {
  if (m_sText == text) return;
  CControlUI::SetText(text);
  if (m_bAutoWidth) NeedParentUpdate();
}

void CLabelUI::SetFont(int index) {
  m_iFont = index;
  Invalidate();
}

void CLabelUI::SetTextStyle(UINT style) {
  m_uTextStyle = style;
  Invalidate();
}

void CLabelUI::SetTextColor(DWORD color) {
  m_dwTextColor = color;
  Invalidate();
}

void CLabelUI::SetDisabledTextColor(DWORD color) {
  m_dwDisabledTextColor = color;
  Invalidate();
}

void CLabelUI::SetTextPadding(RECT rc) {
  m_rcTextPadding = rc;
  Invalidate();
}

void CLabelUI::SetAutoWidth(bool autoWidth) {
  m_bAutoWidth = autoWidth;
  NeedParentUpdate();
}

SIZE CLabelUI::EstimateSize(SIZE available) {
  SIZE sz = CControlUI::EstimateSize(available);
  if (m_bAutoWidth && m_pManager) {
    RECT pad = ToPixel(m_rcTextPadding);
    SIZE text = CRenderEngine::GetTextSize(m_pManager->GetPaintDC(), m_pManager, GetDisplayText(),
                                           m_iFont, m_uTextStyle | DT_SINGLELINE);
    LONG w = SaturateLong(int64_t{text.cx} + pad.left + pad.right);
    if (m_iAutoMaxWidth > 0) w = std::min<LONG>(w, ToPixel(m_iAutoMaxWidth));
    sz.cx = w;
  }
  return sz;
}

void CLabelUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  std::u16string_view value = pt::WideView(pstrValue);
  auto is = [&](std::u16string_view n) { return CompareNoCase(name, n) == 0; };
  auto has = [&](std::u16string_view word) {
    return value.find(word) != std::u16string_view::npos;
  };
  if (is(u"align")) {
    UINT s = m_uTextStyle & ~(DT_LEFT | DT_CENTER | DT_RIGHT);
    if (has(u"left")) s |= DT_LEFT;
    if (has(u"center")) s |= DT_CENTER;
    if (has(u"right")) s |= DT_RIGHT;
    if (has(u"singleline")) s |= DT_SINGLELINE;
    if (has(u"multiline")) s = (s & ~DT_SINGLELINE) | DT_WORDBREAK;
    SetTextStyle(s);
  } else if (is(u"valign")) {
    UINT s = m_uTextStyle & ~(DT_TOP | DT_VCENTER | DT_BOTTOM);
    if (has(u"top")) s |= DT_TOP;
    if (has(u"center") || has(u"vcenter")) s |= DT_VCENTER;
    if (has(u"bottom")) s |= DT_BOTTOM;
    SetTextStyle(s);
  } else if (is(u"singleline")) {
    SetTextStyle(ParseBool(pstrValue) ? (m_uTextStyle | DT_SINGLELINE) & ~DT_WORDBREAK
                                      : (m_uTextStyle & ~DT_SINGLELINE) | DT_WORDBREAK);
  } else if (is(u"endellipsis")) {
    SetTextStyle(ParseBool(pstrValue) ? m_uTextStyle | DT_END_ELLIPSIS
                                      : m_uTextStyle & ~DT_END_ELLIPSIS);
  } else if (is(u"noprefix")) {
    SetTextStyle(ParseBool(pstrValue) ? m_uTextStyle | DT_NOPREFIX : m_uTextStyle & ~DT_NOPREFIX);
  } else if (is(u"font")) {
    WithInt(pstrName, pstrValue, [&](int v) { SetFont(v); });
  } else if (is(u"textcolor")) {
    WithColor(pstrName, pstrValue, [&](DWORD c) { SetTextColor(c); });
  } else if (is(u"disabledtextcolor")) {
    WithColor(pstrName, pstrValue, [&](DWORD c) { SetDisabledTextColor(c); });
  } else if (is(u"textpadding")) {
    WithRect(pstrName, pstrValue, [&](RECT rc) { SetTextPadding(rc); });
  } else if (is(u"autowidth")) {
    SetAutoWidth(ParseBool(pstrValue));
  } else if (is(u"automaxwidth")) {
    WithInt(pstrName, pstrValue, [&](int v) { SetAutoMaxWidth(v); });
  } else if (is(u"showhtml")) {
    SetShowHtml(ParseBool(pstrValue));
  } else {
    CControlUI::SetAttribute(pstrName, pstrValue);
  }
}

DWORD CLabelUI::GetStateTextColor() const {
  if (!IsEnabled()) {
    if (m_dwDisabledTextColor) return m_dwDisabledTextColor;
    return m_pManager ? m_pManager->GetDefaultDisabledColor() : 0xFFA7A6AA;
  }
  if (m_dwTextColor) return m_dwTextColor;
  return m_pManager ? m_pManager->GetDefaultFontColor() : 0xFF000000;
}

void CLabelUI::PaintText(HDC hDC) {
  CDuiString text = GetDisplayText();
  if (text.IsEmpty()) return;
  RECT rc = DeflateRect(m_rcItem, ToPixel(m_rcTextPadding));
  CRenderEngine::DrawText(hDC, m_pManager, rc, text, GetStateTextColor(), m_iFont, m_uTextStyle);
}

}  // namespace DuiLib
