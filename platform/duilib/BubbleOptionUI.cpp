#include "duilib/BubbleOptionUI.h"

#include <algorithm>

#include "duilib/LayoutMath.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"
#include "win32/GdiPlus.h"
#include "win32/Utf.h"

namespace DuiLib {

namespace {

constexpr UINT kBubbleTextStyle = DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX;
// Room on each side of the text of a bubble that takes its width from the text.
constexpr int kBubbleTextMargin = 4;

}  // namespace

CBubbleOptionUI::CBubbleOptionUI() = default;

LPCTSTR CBubbleOptionUI::GetClass() const { return u"BubbleOptionUI"; }

LPVOID CBubbleOptionUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"BubbleOption") == 0)
    return static_cast<CBubbleOptionUI*>(this);
  return COptionUI::GetInterface(name);
}

void CBubbleOptionUI::SetBubbleText(LPCTSTR text) {
  if (m_sBubbleText == (text ? text : u"")) return;
  m_sBubbleText = text ? text : u"";
  Invalidate();
}

void CBubbleOptionUI::SetShowDot(bool show) {
  if (m_bShowDot == show) return;
  m_bShowDot = show;
  Invalidate();
}

void CBubbleOptionUI::SetBubbleRect(RECT rc, bool pixel) {
  m_rcBubble =
      pixel ? RECT{ToLogic(rc.left), ToLogic(rc.top), ToLogic(rc.right), ToLogic(rc.bottom)} : rc;
  Invalidate();
}

RECT CBubbleOptionUI::GetBubbleRect(bool pixel) const {
  RECT rc = m_rcBubble;
  if (rc.bottom <= rc.top) rc.bottom = AddSat(rc.top, kDefaultBubbleHeight);
  return pixel ? ToPixel(rc) : rc;
}

void CBubbleOptionUI::SetDotRect(RECT rc, bool pixel) {
  m_rcDot =
      pixel ? RECT{ToLogic(rc.left), ToLogic(rc.top), ToLogic(rc.right), ToLogic(rc.bottom)} : rc;
  Invalidate();
}

RECT CBubbleOptionUI::GetDotRect(bool pixel) const {
  RECT rc = m_rcDot;
  if (rc.right <= rc.left) rc.right = AddSat(rc.left, kDefaultDotSize);
  if (rc.bottom <= rc.top) rc.bottom = AddSat(rc.top, kDefaultDotSize);
  return pixel ? ToPixel(rc) : rc;
}

void CBubbleOptionUI::SetBubbleBkImage(LPCTSTR image) {
  m_diBubbleBk.Parse(image);
  Invalidate();
}

void CBubbleOptionUI::SetBubbleBkColor(DWORD color) {
  m_dwBubbleBkColor = color;
  Invalidate();
}

void CBubbleOptionUI::SetBubbleTextColor(DWORD color) {
  m_dwBubbleTextColor = color;
  Invalidate();
}

void CBubbleOptionUI::SetBubbleFont(int font) {
  m_iBubbleFont = font;
  Invalidate();
}

void CBubbleOptionUI::SetDotImage(LPCTSTR image) {
  m_diDot.Parse(image);
  Invalidate();
}

void CBubbleOptionUI::SetDotColor(DWORD color) {
  m_dwDotColor = color;
  Invalidate();
}

void CBubbleOptionUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  auto is = [&](std::u16string_view n) { return CompareNoCase(name, n) == 0; };
  if (is(u"bubbletext")) SetBubbleText(ResolveText(pstrValue));
  else if (is(u"bubblerect")) WithRect(pstrName, pstrValue, [&](RECT rc) { SetBubbleRect(rc); });
  else if (is(u"bubblebkimage")) SetBubbleBkImage(pstrValue);
  else if (is(u"bubblebkcolor"))
    WithColor(pstrName, pstrValue, [&](DWORD c) { SetBubbleBkColor(c); });
  else if (is(u"bubbletextcolor"))
    WithColor(pstrName, pstrValue, [&](DWORD c) { SetBubbleTextColor(c); });
  else if (is(u"bubblefont")) WithInt(pstrName, pstrValue, [&](int v) { SetBubbleFont(v); });
  else if (is(u"showdot")) SetShowDot(ParseBool(pstrValue));
  else if (is(u"dotrect")) WithRect(pstrName, pstrValue, [&](RECT rc) { SetDotRect(rc); });
  else if (is(u"dotimage")) SetDotImage(pstrValue);
  else if (is(u"dotcolor")) WithColor(pstrName, pstrValue, [&](DWORD c) { SetDotColor(c); });
  else COptionUI::SetAttribute(pstrName, pstrValue);
}

RECT CBubbleOptionUI::ToItem(const RECT& relative) const {
  RECT px = ToPixel(relative);
  return {AddSat(m_rcItem.left, px.left), AddSat(m_rcItem.top, px.top),
          AddSat(m_rcItem.left, px.right), AddSat(m_rcItem.top, px.bottom)};
}

void CBubbleOptionUI::DoPaint(HDC hDC, const RECT& rcPaint) {
  RECT rcTemp;
  if (!CRenderEngine::IntersectRect(rcTemp, rcPaint, m_rcItem)) return;
  COptionUI::DoPaint(hDC, rcPaint);
  if (!m_sBubbleText.IsEmpty()) PaintBubble(hDC);
  else if (m_bShowDot) PaintDot(hDC);
}

void CBubbleOptionUI::PaintBubble(HDC hDC) {
  RECT rc = ToItem(GetBubbleRect());
  if (rc.right <= rc.left) {
    SIZE text =
        CRenderEngine::GetTextSize(hDC, m_pManager, m_sBubbleText, m_iBubbleFont, kBubbleTextStyle);
    const LONG width =
        std::max<LONG>(RectHeight(rc), AddSat(text.cx, 2 * ToPixel(kBubbleTextMargin)));
    rc.right = AddSat(rc.left, width);
  }
  bool drawn =
      !m_diBubbleBk.IsEmpty() && CRenderEngine::DrawImageInfo(hDC, m_pManager, rc, m_diBubbleBk);
  if (!drawn && m_dwBubbleBkColor) CRenderEngine::DrawColor(hDC, rc, m_dwBubbleBkColor);
  CRenderEngine::DrawText(hDC, m_pManager, rc, m_sBubbleText, m_dwBubbleTextColor, m_iBubbleFont,
                          kBubbleTextStyle);
}

void CBubbleOptionUI::PaintDot(HDC hDC) {
  const RECT rc = ToItem(GetDotRect());
  if (!m_diDot.IsEmpty() && CRenderEngine::DrawImageInfo(hDC, m_pManager, rc, m_diDot)) return;
  if ((m_dwDotColor >> 24) == 0 || rc.right <= rc.left || rc.bottom <= rc.top) return;
  Gdiplus::Graphics graphics(hDC);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  Gdiplus::SolidBrush brush{Gdiplus::Color(m_dwDotColor)};
  graphics.FillEllipse(&brush, static_cast<INT>(rc.left), static_cast<INT>(rc.top),
                       static_cast<INT>(RectWidth(rc)), static_cast<INT>(RectHeight(rc)));
}

}  // namespace DuiLib
