#include "controls/WordArtUI.h"

#include <cstdlib>

#include "duilib/PaintManagerUI.h"
#include "win32/GdiPlus.h"
#include "win32/Win32.h"

LPCTSTR CWordArtUI::GetClass() const { return u"WordArtUI"; }

void CWordArtUI::SetAttribute(LPCTSTR name, LPCTSTR value) {
  if (name && value && _wcsicmp(name, u"shadowsize") == 0) {
    m_nShadowSize = static_cast<int>(wcstol(value, nullptr, 10));
    return;
  }
  CLabelUI::SetAttribute(name, value);
}

std::unique_ptr<Gdiplus::Bitmap> DrawWordArtBitmap(HDC hdc, HFONT font, LPCWSTR text, int w, int h,
                                                   int shadow, Gdiplus::Rect* bounds) {
  auto offscreen = std::make_unique<Gdiplus::Bitmap>(w, h, PixelFormat32bppARGB);
  Gdiplus::Graphics g(offscreen.get());
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);

  Gdiplus::Font gdiFont(hdc, font);
  Gdiplus::FontFamily family;
  gdiFont.GetFamily(&family);
  Gdiplus::GraphicsPath path;
  path.AddString(text ? text : u"", -1, &family, gdiFont.GetStyle(), gdiFont.GetSize(),
                 Gdiplus::RectF(0, 0, 0, 0), Gdiplus::StringFormat::GenericTypographic());

  Gdiplus::Pen outline(Gdiplus::Color(0xC8, 0, 0, 0), 2);
  outline.SetLineJoin(Gdiplus::LineJoinRound);
  g.DrawPath(&outline, &path);

  // Ever wider, ever fainter strokes: the shadow fades outwards.
  const int step = shadow > 0 ? 50 / shadow : 0;
  for (int i = 2; i < shadow; i += 2) {
    Gdiplus::Pen pen(Gdiplus::Color(static_cast<BYTE>(100 - step * i), 0x80, 0x80, 0x80),
                     static_cast<Gdiplus::REAL>(i));
    pen.SetLineJoin(Gdiplus::LineJoinRound);
    g.DrawPath(&pen, &path);
  }

  Gdiplus::SolidBrush fill(Gdiplus::Color(0xFA, 0xFF, 0xFF, 0xFF));
  g.FillPath(&fill, &path);
  if (bounds) path.GetBounds(bounds);
  return offscreen;
}

void CWordArtUI::PaintText(HDC hDC) {
  const int s = m_nShadowSize;
  if (s == 0 || !m_pManager) {
    CLabelUI::PaintText(hDC);
    return;
  }
  const RECT padding = GetTextPadding(true);
  const RECT box = {m_rcItem.left + padding.left, m_rcItem.top + padding.top,
                    m_rcItem.right - padding.right, m_rcItem.bottom - padding.bottom};
  const int w = box.right - box.left, h = box.bottom - box.top;
  if (w <= 0 || h <= 0) return;
  Gdiplus::Rect bounds;
  std::unique_ptr<Gdiplus::Bitmap> art =
      DrawWordArtBitmap(hDC, m_pManager->GetFont(GetFont()), GetText().GetData(), w, h, s, &bounds);
  Gdiplus::Graphics target(hDC);
  target.DrawImage(art.get(), box.left + (w - bounds.Width) / 2 - s,
                   box.top + (h - bounds.Height) / 2 - s, w, h);
}
