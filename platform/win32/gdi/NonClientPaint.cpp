/*
 * Paints a window's frame, that is its border, caption, buttons and title, and returns it as a
 * picture the size of the whole window. NonClientPicture draws with ordinary GDI calls into a
 * memory DC, from back to front: border, caption, buttons, then the title in the width the buttons
 * leave. It then takes a snapshot of the bitmap, frees the GDI objects and zeroes the pixels over
 * the client area. DrawLine and Square use whichever pen is selected, so DrawButton selects its
 * own before calling them.
 */
#include "win32/gdi/NonClientPaint.h"

#include <algorithm>

#include "win32/WinGdi.h"
#include "win32/WinUser.h"
#include "win32/gdi/GdiTable.h"
#include "win32/menu/SystemMenu.h"

namespace pt {

namespace {

// The system's default colours of a frame (COLOR_ACTIVECAPTION, COLOR_INACTIVECAPTION,
// COLOR_CAPTIONTEXT, COLOR_INACTIVECAPTIONTEXT, COLOR_ACTIVEBORDER, COLOR_INACTIVEBORDER,
// COLOR_WINDOWFRAME, COLOR_GRAYTEXT).
constexpr COLORREF kActiveCaption = RGB(153, 180, 209);
constexpr COLORREF kInactiveCaption = RGB(191, 205, 219);
constexpr COLORREF kCaptionText = RGB(0, 0, 0);
constexpr COLORREF kInactiveCaptionText = RGB(67, 78, 84);
constexpr COLORREF kActiveBorder = RGB(180, 180, 180);
constexpr COLORREF kInactiveBorder = RGB(244, 247, 252);
constexpr COLORREF kWindowFrame = RGB(100, 100, 100);
constexpr COLORREF kGrayText = RGB(109, 109, 109);

constexpr int kGlyph = 10;  // the side of a button's glyph at 96 DPI

void FillSolid(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void DrawLine(HDC dc, int x0, int y0, int x1, int y1) {
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
}

// LineTo leaves out its end pixel, but each side starts where the last one ended, so the outline
// closes. Both x0 and x1 are drawn, which makes it one pixel wider than their difference.
void Square(HDC dc, int x0, int y0, int x1, int y1) {
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y0);
  LineTo(dc, x1, y1);
  LineTo(dc, x0, y1);
  LineTo(dc, x0, y0);
}

enum class Button { Close, Maximize, Minimize };

void DrawButton(HDC dc, const RECT& r, Button button, bool maximized, COLORREF colour, int g) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  // Centres a glyph of side g in the box: with cx = 23 and g = 10 it runs from 18 to 28.
  const int x0 = cx - g / 2, y0 = cy - g / 2, x1 = x0 + g, y1 = y0 + g;
  switch (button) {
    case Button::Close:
      DrawLine(dc, x0, y0, x1, y1);
      // Starts one row up because LineTo omits the end point; both diagonals then cover the same g
      // rows.
      DrawLine(dc, x0, y1 - 1, x1, y0 - 1);
      break;
    case Button::Maximize:
      if (maximized) {
        // The restore glyph: a square with another behind it.
        const int d = std::max(2, g / 5);
        // Only the top and right edges of the rear square are drawn, the rest being hidden by the
        // front one. At g = 10 the two are 2 pixels apart.
        DrawLine(dc, x0 + d, y0, x1, y0);
        DrawLine(dc, x1, y0, x1, y1 - d);
        Square(dc, x0, y0 + d, x1 - d, y1);
      } else {
        Square(dc, x0, y0, x1, y1);
      }
      break;
    case Button::Minimize: DrawLine(dc, x0, cy, x1, cy); break;
  }
  // The pen has to be out of the DC before it can be deleted.
  SelectObject(dc, old);
  DeleteObject(pen);
}

}  // namespace

Image NonClientPicture(const user::ComposedWindow& w) {
  const int width = w.window.right - w.window.left, height = w.window.bottom - w.window.top;
  const bool frameless = w.window.left == w.client.left && w.window.top == w.client.top &&
                         w.window.right == w.client.right && w.window.bottom == w.client.bottom;
  if (width <= 0 || height <= 0 || frameless) return {};
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  if (!dc || !bitmap) {
    if (dc) DeleteDC(dc);
    if (bitmap) DeleteObject(bitmap);
    return {};
  }
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  const UINT dpi = std::max(1u, GetDpiForWindow(w.hwnd));
  // Scales from 96 DPI, rounded to the nearest pixel: 10 at 120 DPI gives (1200 + 48) / 96 = 13.
  auto scale = [dpi](int v) { return (v * static_cast<int>(dpi) + 48) / 96; };

  // In the window's own coordinates.
  const RECT all{0, 0, width, height};
  const RECT client{w.client.left - w.window.left, w.client.top - w.window.top,
                    w.client.right - w.window.left, w.client.bottom - w.window.top};
  // The left inset serves as the border on the right and above the caption too.
  const int border = std::max<LONG>(0, client.left);
  FillSolid(dc, all, w.active ? kActiveBorder : kInactiveBorder);
  HBRUSH frame = CreateSolidBrush(kWindowFrame);
  FrameRect(dc, &all, frame);
  DeleteObject(frame);

  // WS_CAPTION is made of two bits, one of them WS_BORDER, so a plain nonzero test would also
  // match a window with just a border.
  if ((w.style & WS_CAPTION) == WS_CAPTION && client.top > border) {
    const RECT caption{border, border, width - border, client.top};
    FillSolid(dc, caption, w.active ? kActiveCaption : kInactiveCaption);
    const COLORREF text = w.active ? kCaptionText : kInactiveCaptionText;
    RECT buttons = caption;
    const user::CaptionButtons boxes = user::CaptionButtonsFor(caption, w.style, dpi);
    if (!IsRectEmpty(&boxes.close)) {
      const int g = scale(kGlyph);
      const bool greyed = pt::menu::IsSystemCloseDisabled(w.hwnd);
      DrawButton(dc, boxes.close, Button::Close, false, greyed ? kGrayText : text, g);
      buttons.right = boxes.close.left;
      // These two are drawn as a pair; the one whose style bit is absent appears in grey.
      if (!IsRectEmpty(&boxes.minimize)) {
        DrawButton(dc, boxes.maximize, Button::Maximize, (w.style & WS_MAXIMIZE) != 0,
                   (w.style & WS_MAXIMIZEBOX) ? text : kGrayText, g);
        DrawButton(dc, boxes.minimize, Button::Minimize, false,
                   (w.style & WS_MINIMIZEBOX) ? text : kGrayText, g);
        buttons.right = boxes.minimize.left;
      }
    }
    if (!w.title.empty()) {
      LOGFONTW font = {};
      // A negative height asks for the size of the characters and not of the whole line cell.
      font.lfHeight = -scale(12);
      font.lfWeight = FW_NORMAL;
      const char16_t face[] = u"Segoe UI";
      // The range includes the terminating zero of the array.
      std::copy(std::begin(face), std::end(face), font.lfFaceName);
      HFONT hfont = CreateFontIndirectW(&font);
      HGDIOBJ oldFont = SelectObject(dc, hfont);
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, text);
      RECT title{caption.left + scale(6), caption.top, buttons.right - scale(6), caption.bottom};
      // DT_NOPREFIX shows an ampersand in the title as it is, and a title too long for the space
      // ends in an ellipsis.
      DrawTextW(dc, w.title.c_str(), static_cast<int>(w.title.size()), &title,
                DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
      SelectObject(dc, oldFont);
      DeleteObject(hfont);
    }
  }

  Image picture;
  // The snapshot must come before the bitmap is deleted, as it is read from the bitmap's own
  // surface.
  if (auto b = GdiTable::Instance().Find<BitmapObject>(bitmap, OBJ_BITMAP))
    picture = b->surface->Snapshot(all);
  // Puts the DC's first bitmap back, since one that is still selected cannot be deleted.
  SelectObject(dc, oldBitmap);
  DeleteDC(dc);
  DeleteObject(bitmap);
  // The client area shows the window's own picture, painted over this one.
  for (int y = std::max<LONG>(0, client.top); y < std::min<LONG>(height, client.bottom); ++y)
    for (int x = std::max<LONG>(0, client.left); x < std::min<LONG>(width, client.right); ++x)
      picture.Pixels()[static_cast<size_t>(y) * width + x] = 0;
  return picture;
}

}  // namespace pt
