#include "duilib/RenderEngine.h"

#include <algorithm>
#include <cstdint>

#include "duilib/HtmlText.h"
#include "duilib/LayoutMath.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

namespace {

COLORREF ToColorRef(DWORD argb) {
  return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

HFONT FontOf(CPaintManagerUI* manager, int font) {
  return manager ? manager->GetFont(font) : nullptr;
}

// Fills or frames rc with a solid brush of the colour; an alpha of 0 draws nothing.
template <class Draw>
void WithBrush(HDC hDC, const RECT& rc, DWORD color, Draw draw) {
  if (!hDC || (color >> 24) == 0) return;
  HBRUSH brush = CreateSolidBrush(ToColorRef(color));
  if (!brush) return;
  draw(hDC, &rc, brush);
  DeleteObject(brush);
}

}  // namespace

bool CRenderEngine::IntersectRect(RECT& out, const RECT& a, const RECT& b) {
  out.left = std::max(a.left, b.left);
  out.top = std::max(a.top, b.top);
  out.right = std::min(a.right, b.right);
  out.bottom = std::min(a.bottom, b.bottom);
  if (out.left >= out.right || out.top >= out.bottom) {
    out = {0, 0, 0, 0};
    return false;
  }
  return true;
}

void CRenderEngine::DrawColor(HDC hDC, const RECT& rc, DWORD color) {
  WithBrush(hDC, rc, color, FillRect);
}

void CRenderEngine::DrawBorder(HDC hDC, const RECT& rc, const RECT& w, DWORD color) {
  if (w.left > 0) DrawColor(hDC, {rc.left, rc.top, AddSat(rc.left, w.left), rc.bottom}, color);
  if (w.top > 0) DrawColor(hDC, {rc.left, rc.top, rc.right, AddSat(rc.top, w.top)}, color);
  if (w.right > 0) DrawColor(hDC, {SubSat(rc.right, w.right), rc.top, rc.right, rc.bottom}, color);
  if (w.bottom > 0)
    DrawColor(hDC, {rc.left, SubSat(rc.bottom, w.bottom), rc.right, rc.bottom}, color);
}

// Where an image goes: its dest= rectangle (logical, relative to the control) when given;
// else, with an alignment, its own size scaled to the window's DPI and aligned in the
// control; else stretched over the control.
bool CRenderEngine::DrawImageInfo(HDC hDC, CPaintManagerUI* manager, const RECT& rcItem,
                                  const TDrawInfo& info) {
  if (!hDC || !manager || info.IsEmpty()) return false;
  const TImageInfo* image = manager->GetImage(info.sName, info.sResType);
  if (!image || !image->hBitmap) return false;
  RECT dest = rcItem;
  const RECT& d = info.rcDest;
  if (d.left || d.top || d.right || d.bottom) {
    RECT px = manager->GetDPIObj()->ToPixel(d);
    dest = {AddSat(rcItem.left, px.left), AddSat(rcItem.top, px.top), AddSat(rcItem.left, px.right),
            AddSat(rcItem.top, px.bottom)};
  } else if (!info.sHAlign.IsEmpty() || !info.sVAlign.IsEmpty()) {
    const int64_t w = manager->ToPixel(image->nX), h = manager->ToPixel(image->nY);
    int64_t x = rcItem.left, y = rcItem.top;
    if (info.sHAlign == u"center") x = (int64_t{rcItem.left} + rcItem.right - w) / 2;
    else if (info.sHAlign == u"right") x = rcItem.right - w;
    if (info.sVAlign == u"center") y = (int64_t{rcItem.top} + rcItem.bottom - h) / 2;
    else if (info.sVAlign == u"bottom") y = rcItem.bottom - h;
    dest = {SaturateLong(x), SaturateLong(y), SaturateLong(x + w), SaturateLong(y + h)};
  }
  RECT src = {0, 0, image->nX, image->nY};
  const RECT& s = info.rcSource;
  if (s.right > s.left && s.bottom > s.top) src = s;
  HDC mem = CreateCompatibleDC(hDC);
  if (!mem) return false;
  HGDIOBJ old = SelectObject(mem, image->hBitmap);
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, info.uFade,
                         static_cast<BYTE>(image->bAlpha ? AC_SRC_ALPHA : 0)};
  BOOL ok = AlphaBlend(hDC, dest.left, dest.top, RectWidth(dest), RectHeight(dest), mem, src.left,
                       src.top, RectWidth(src), RectHeight(src), blend);
  SelectObject(mem, old);
  DeleteDC(mem);
  return ok != FALSE;
}

void CRenderEngine::DrawText(HDC hDC, CPaintManagerUI* manager, RECT& rc, LPCTSTR text, DWORD color,
                             int font, UINT style) {
  if (!hDC || !text || !*text) return;
  HGDIOBJ old = nullptr;
  if (HFONT f = FontOf(manager, font)) old = SelectObject(hDC, f);
  SetBkMode(hDC, TRANSPARENT);
  SetTextColor(hDC, ToColorRef(color));
  DrawTextW(hDC, text, -1, &rc, style);
  if (old) SelectObject(hDC, old);
}

SIZE CRenderEngine::GetTextSize(HDC hDC, CPaintManagerUI* manager, LPCTSTR text, int font,
                                UINT style) {
  return NewGetTextSize(hDC, manager, text, font, style, RECT{0, 0, 9999, 9999});
}

SIZE CRenderEngine::NewGetTextSize(HDC hDC, CPaintManagerUI* manager, LPCTSTR text, int font,
                                   UINT style, RECT rcLimit) {
  SIZE sz = {0, 0};
  if (!hDC || !text || !*text) return sz;
  HGDIOBJ old = nullptr;
  if (HFONT f = FontOf(manager, font)) old = SelectObject(hDC, f);
  RECT rc = rcLimit;
  if (DrawTextW(hDC, text, -1, &rc,
                (style & ~(DT_VCENTER | DT_BOTTOM | DT_CENTER | DT_RIGHT)) | DT_CALCRECT) != 0) {
    sz.cx = rc.right - rc.left;
    sz.cy = rc.bottom - rc.top;
  }
  if (old) SelectObject(hDC, old);
  return sz;
}

void CRenderEngine::DrawHtmlText(HDC hDC, CPaintManagerUI* manager, RECT& rc, LPCTSTR text,
                                 DWORD color, RECT* linkRects, CDuiString* linkTexts,
                                 int* linkCount, int font, UINT style) {
  const int capacity = linkCount ? std::max(0, *linkCount) : 0;
  if (linkCount) *linkCount = 0;
  if (!hDC || !text) return;
  THtmlLayout layout =
      LayoutHtml(hDC, manager, ParseHtmlText(pt::WideView(text)), RectWidth(rc), font, style);
  if (style & DT_CALCRECT) {
    rc.right = AddSat(rc.left, layout.size.cx);
    rc.bottom = AddSat(rc.top, layout.size.cy);
  }
  if (linkCount && (linkRects || linkTexts)) {
    auto links = HtmlLinkRects(layout, rc, style);
    int n = 0;
    for (size_t i = 0; i < links.size(); ++i) {
      for (const RECT& r : links[i]) {
        if (n >= capacity) break;
        if (linkRects) linkRects[n] = r;
        if (linkTexts) linkTexts[n] = layout.doc.links[i].c_str();
        ++n;
      }
    }
    *linkCount = n;
  }
  if (!(style & DT_CALCRECT)) PaintHtml(hDC, manager, layout, rc, color, style, {});
}

CDuiString CRenderEngine::EscapeHtmlText(LPCTSTR text) {
  return CDuiString(EscapeHtml(pt::WideView(text)).c_str());
}

CDuiString CRenderEngine::GetHtmlPlainText(LPCTSTR text) {
  return CDuiString(HtmlPlainText(ParseHtmlText(pt::WideView(text))).c_str());
}

void CRenderEngine::DrawFocusIndicator(HDC hDC, const RECT& rc, DWORD color) {
  WithBrush(hDC, rc, color, FrameRect);
}

}  // namespace DuiLib
