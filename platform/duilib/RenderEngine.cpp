#include "duilib/RenderEngine.h"

#include <algorithm>
#include <cstdint>

#include "duilib/ControlUI.h"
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

namespace DuiLib {

namespace {

// One piece of a nine-grid: the part of dest inside paint, from the matching share of src.
void BlendPiece(HDC hDC, HDC mem, RECT dest, RECT src, const RECT& paint,
                const BLENDFUNCTION& blend) {
  if (dest.right <= dest.left || dest.bottom <= dest.top || src.right <= src.left ||
      src.bottom <= src.top)
    return;
  RECT cut;
  if (!CRenderEngine::IntersectRect(cut, dest, paint)) return;
  const int64_t dw = int64_t{dest.right} - dest.left, dh = int64_t{dest.bottom} - dest.top;
  const int64_t sw = int64_t{src.right} - src.left, sh = int64_t{src.bottom} - src.top;
  RECT s = {static_cast<LONG>(src.left + (cut.left - dest.left) * sw / dw),
            static_cast<LONG>(src.top + (cut.top - dest.top) * sh / dh),
            static_cast<LONG>(src.left + (cut.right - dest.left) * sw / dw),
            static_cast<LONG>(src.top + (cut.bottom - dest.top) * sh / dh)};
  if (s.right <= s.left) s.right = s.left + 1;
  if (s.bottom <= s.top) s.bottom = s.top + 1;
  AlphaBlend(hDC, cut.left, cut.top, cut.right - cut.left, cut.bottom - cut.top, mem, s.left, s.top,
             s.right - s.left, s.bottom - s.top, blend);
}

}  // namespace

void CRenderEngine::DrawImage(HDC hDC, HBITMAP bitmap, const RECT& rc, const RECT& rcPaint,
                              const RECT& rcBmpPart, const RECT& rcCorners, const RECT&, bool alpha,
                              BYTE fade, bool hole, bool, bool, LPCTSTR, LPCTSTR, bool scaleCorners,
                              bool, CControlUI* control) {
  if (!hDC || !bitmap || rc.right <= rc.left || rc.bottom <= rc.top ||
      rcBmpPart.right <= rcBmpPart.left || rcBmpPart.bottom <= rcBmpPart.top)
    return;
  RECT ignored;
  if (!IntersectRect(ignored, rc, rcPaint)) return;
  // Corners never exceed their part of the picture nor of the destination.
  const LONG sw = rcBmpPart.right - rcBmpPart.left, sh = rcBmpPart.bottom - rcBmpPart.top;
  RECT sc = {std::clamp<LONG>(rcCorners.left, 0, sw), std::clamp<LONG>(rcCorners.top, 0, sh),
             std::clamp<LONG>(rcCorners.right, 0, sw), std::clamp<LONG>(rcCorners.bottom, 0, sh)};
  sc.right = std::min(sc.right, sw - sc.left);
  sc.bottom = std::min(sc.bottom, sh - sc.top);
  RECT dc = sc;
  if (scaleCorners && control && control->GetManager())
    dc = control->GetManager()->GetDPIObj()->ToPixel(sc);
  const LONG dw = rc.right - rc.left, dh = rc.bottom - rc.top;
  dc.left = std::min(dc.left, dw);
  dc.right = std::min(dc.right, dw - dc.left);
  dc.top = std::min(dc.top, dh);
  dc.bottom = std::min(dc.bottom, dh - dc.top);

  HDC mem = CreateCompatibleDC(hDC);
  if (!mem) return;
  HGDIOBJ old = SelectObject(mem, bitmap);
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, fade, static_cast<BYTE>(alpha ? AC_SRC_ALPHA : 0)};
  const LONG dx[4] = {rc.left, rc.left + dc.left, rc.right - dc.right, rc.right};
  const LONG dy[4] = {rc.top, rc.top + dc.top, rc.bottom - dc.bottom, rc.bottom};
  const LONG sx[4] = {rcBmpPart.left, rcBmpPart.left + sc.left, rcBmpPart.right - sc.right,
                      rcBmpPart.right};
  const LONG sy[4] = {rcBmpPart.top, rcBmpPart.top + sc.top, rcBmpPart.bottom - sc.bottom,
                      rcBmpPart.bottom};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (hole && row == 1 && col == 1) continue;
      BlendPiece(hDC, mem, {dx[col], dy[row], dx[col + 1], dy[row + 1]},
                 {sx[col], sy[row], sx[col + 1], sy[row + 1]}, rcPaint, blend);
    }
  SelectObject(mem, old);
  DeleteDC(mem);
}

}  // namespace DuiLib
