#include "duilib/LabelUI.h"

#include <algorithm>
#include <cstdint>

#include "duilib/AccProxyObject.h"
#include "duilib/HtmlText.h"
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
  m_iHoverLink = m_iPressedLink = -1;
  if (m_iFocusLink >= 0) m_iFocusLink = GetLinkCount() > 0 ? 0 : -1;
  if (m_bAutoWidth || m_bAutoHeight) NeedParentUpdate();
}

void CLabelUI::SetShowHtml(bool show) {
  if (m_bShowHtml == show) return;
  m_bShowHtml = show;
  m_iHoverLink = m_iPressedLink = m_iFocusLink = -1;
  if (m_bAutoWidth || m_bAutoHeight) NeedParentUpdate();
  Invalidate();
}

void CLabelUI::SetAutoHeight(bool autoHeight) {
  m_bAutoHeight = autoHeight;
  NeedParentUpdate();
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

// Auto sizes come from the text: a single line as long as it is; wrapped text within the
// fixed width, else within what is available and the maximum widths.
SIZE CLabelUI::EstimateSize(SIZE available) {
  SIZE sz = CControlUI::EstimateSize(available);
  if (!m_pManager || (!m_bAutoWidth && !m_bAutoHeight)) return sz;
  RECT pad = ToPixel(m_rcTextPadding);
  const int64_t padX = int64_t{pad.left} + pad.right, padY = int64_t{pad.top} + pad.bottom;
  int64_t limit = sz.cx > 0 ? sz.cx : available.cx > 0 ? available.cx : 9999;
  if (m_cxyMax.cx > 0 && m_cxyMax.cx < 9999) limit = std::min<int64_t>(limit, ToPixel(m_cxyMax.cx));
  if (m_iAutoMaxWidth > 0) limit = std::min<int64_t>(limit, ToPixel(m_iAutoMaxWidth));
  UINT saved = m_uTextStyle;
  if (m_bAutoWidth) m_uTextStyle &= ~DT_END_ELLIPSIS;  // the whole text, cut only by the limit
  if (!m_bShowHtml && m_bAutoWidth && !m_bAutoHeight) m_uTextStyle |= DT_SINGLELINE;
  const bool wraps = (m_uTextStyle & DT_WORDBREAK) && !(m_uTextStyle & DT_SINGLELINE);
  SIZE text =
      CalculateControlSize({wraps ? SaturateLong(std::max<int64_t>(1, limit - padX)) : 9999, 9999});
  m_uTextStyle = saved;
  if (m_bAutoWidth) {
    int64_t w = text.cx + padX;
    if (m_iAutoMaxWidth > 0) w = std::min<int64_t>(w, ToPixel(m_iAutoMaxWidth));
    if (wraps) w = std::min(w, limit);
    sz.cx = SaturateLong(w);
  }
  if (m_bAutoHeight && m_cxyFixed.cy == 0) sz.cy = SaturateLong(text.cy + padY);
  return sz;
}

SIZE CLabelUI::CalculateControlSize(SIZE available) {
  CDuiString text = GetDisplayText();
  if (!m_pManager || text.IsEmpty()) return {0, 0};
  RECT rc = {0, 0, available.cx > 0 ? available.cx : 9999, available.cy > 0 ? available.cy : 9999};
  HDC dc = m_pManager->GetPaintDC();
  UINT style = m_uTextStyle | DT_CALCRECT;
  if (m_bShowHtml) {
    CRenderEngine::DrawHtmlText(dc, m_pManager, rc, text, GetStateTextColor(), nullptr, nullptr,
                                nullptr, m_iFont, style);
    return {RectWidth(rc), RectHeight(rc)};
  }
  return CRenderEngine::NewGetTextSize(dc, m_pManager, text, m_iFont, m_uTextStyle, rc);
}

int CLabelUI::GetLinkCount() const {
  if (!m_bShowHtml) return 0;
  return static_cast<int>(ParseHtmlText(GetDisplayText().View()).links.size());
}

CDuiString CLabelUI::GetLinkContent(int index) const {
  if (!m_bShowHtml || index < 0) return CDuiString();
  THtmlDocument doc = ParseHtmlText(GetDisplayText().View());
  if (static_cast<size_t>(index) >= doc.links.size()) return CDuiString();
  return CDuiString(doc.links[static_cast<size_t>(index)]);
}

UINT CLabelUI::GetControlFlags() const {
  UINT flags = CControlUI::GetControlFlags();
  // With links it is a stop of the Tab order and follows the focused link on Return.
  if (IsEnabled() && GetLinkCount() > 0)
    flags |= UIFLAG_TABSTOP | UIFLAG_SETCURSOR | UIFLAG_WANTRETURN;
  return flags;
}

RECT CLabelUI::GetTextRect() const { return DeflateRect(m_rcItem, ToPixel(m_rcTextPadding)); }

int CLabelUI::LinkAt(POINT pt) {
  if (!m_bShowHtml || !m_pManager) return -1;
  RECT rc = GetTextRect();
  THtmlLayout layout =
      LayoutHtml(m_pManager->GetPaintDC(), m_pManager, ParseHtmlText(GetDisplayText().View()),
                 RectWidth(rc), m_iFont, m_uTextStyle);
  auto links = HtmlLinkRects(layout, rc, m_uTextStyle);
  for (size_t i = 0; i < links.size(); ++i)
    for (const RECT& r : links[i])
      if (PtInRect(&r, pt)) return static_cast<int>(i);
  return -1;
}

void CLabelUI::SetHoverLink(int link) {
  if (m_iHoverLink == link) return;
  m_iHoverLink = link;
  Invalidate();
}

void CLabelUI::FollowLink(int link) {
  CPaintManagerUI* pm = m_pManager;
  if (!pm) return;
  HWND hwnd = pm->GetPaintWindow();
  std::weak_ptr<char> alive = AliveToken();
  WPARAM self = reinterpret_cast<WPARAM>(this);
  pm->SendNotify(this, DUI_MSGTYPE_LINK, static_cast<WPARAM>(link));
  if (alive.expired() || !hwnd || !IsWindow(hwnd)) return;
  SendMessageW(hwnd, UIMSG_LINKCLICK, self, static_cast<LPARAM>(link));
}

void CLabelUI::DoEvent(TEventUI& event) {
  if (!m_bShowHtml || !IsEnabled()) {
    CControlUI::DoEvent(event);
    return;
  }
  switch (event.Type) {
    case UIEVENT_MOUSEMOVE: SetHoverLink(LinkAt(event.ptMouse)); break;
    case UIEVENT_MOUSELEAVE: SetHoverLink(-1); break;
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK:
      m_iPressedLink = LinkAt(event.ptMouse);
      if (m_iPressedLink >= 0) {
        m_iFocusLink = m_iPressedLink;
        return;
      }
      break;
    case UIEVENT_BUTTONUP: {
      int pressed = m_iPressedLink;
      m_iPressedLink = -1;
      if (pressed >= 0 && LinkAt(event.ptMouse) == pressed) {
        FollowLink(pressed);  // may destroy this label: nothing after it
        return;
      }
      if (pressed >= 0) return;
      break;
    }
    case UIEVENT_KEYDOWN:
      if (m_iFocusLink >= 0 && (event.chKey == VK_RETURN || event.chKey == VK_SPACE)) {
        FollowLink(m_iFocusLink);
        return;
      }
      break;
    case UIEVENT_SETFOCUS:
      if (m_iFocusLink < 0 && GetLinkCount() > 0) m_iFocusLink = 0;
      break;
    case UIEVENT_KILLFOCUS: break;
    default: break;
  }
  CControlUI::DoEvent(event);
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
  } else if (is(u"autoheight")) {
    SetAutoHeight(ParseBool(pstrValue));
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
  RECT rc = GetTextRect();
  if (!m_bShowHtml) {
    CRenderEngine::DrawText(hDC, m_pManager, rc, text, GetStateTextColor(), m_iFont, m_uTextStyle);
    return;
  }
  THtmlLayout layout =
      LayoutHtml(hDC, m_pManager, ParseHtmlText(text.View()), RectWidth(rc), m_iFont, m_uTextStyle);
  THtmlPaintState state;
  state.hoverLink = m_iHoverLink;
  // The focus frame shows only while keyboard use asked for it.
  if (IsFocused() && m_pManager && m_pManager->IsFocusIndicatorOn()) state.focusLink = m_iFocusLink;
  PaintHtml(hDC, m_pManager, layout, rc, GetStateTextColor(), m_uTextStyle, state);
}

int CLabelUI::GetAccRole() const {
  return GetCustomizeAccRole() ? GetCustomizeAccRole() : ROLE_SYSTEM_STATICTEXT;
}

bool CLabelUI::RaiseAccAlert() {
  if (m_iAccLabelType != kAccLabelAlert && m_iAccLabelType != kAccLabelText) return false;
  RaiseAccNotice(EAccNotice::Alert, this);
  return true;
}

CDuiString CLabelUI::GetAccText() const {
  if (!m_bShowHtml) return GetDisplayText();
  return CDuiString(HtmlPlainText(ParseHtmlText(GetDisplayText().View())));
}

}  // namespace DuiLib
