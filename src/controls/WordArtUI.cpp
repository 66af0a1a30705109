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
  const DuiLib::CDuiString text = GetText();

  Gdiplus::Bitmap offscreen(w, h, PixelFormat32bppARGB);
  Gdiplus::Graphics g(&offscreen);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);

  Gdiplus::Font font(hDC, m_pManager->GetFont(GetFont()));
  Gdiplus::FontFamily family;
  font.GetFamily(&family);
  Gdiplus::GraphicsPath path;
  path.AddString(text.GetData(), -1, &family, font.GetStyle(), font.GetSize(),
                 Gdiplus::RectF(0, 0, 0, 0), Gdiplus::StringFormat::GenericTypographic());

  Gdiplus::Pen outline(Gdiplus::Color(0xC8, 0, 0, 0), 2);
  outline.SetLineJoin(Gdiplus::LineJoinRound);
  g.DrawPath(&outline, &path);

  // Ever wider, ever fainter strokes: the shadow fades outwards.
  const int step = 50 / s;
  for (int i = 2; i < s; i += 2) {
    const int alpha = 100 - step * i;
    Gdiplus::Pen shadow(Gdiplus::Color(static_cast<BYTE>(alpha < 0 ? 0 : alpha), 0x80, 0x80, 0x80),
                        static_cast<Gdiplus::REAL>(i));
    shadow.SetLineJoin(Gdiplus::LineJoinRound);
    g.DrawPath(&shadow, &path);
  }

  Gdiplus::SolidBrush fill(Gdiplus::Color(0xFA, 0xFF, 0xFF, 0xFF));
  g.FillPath(&fill, &path);

  Gdiplus::Rect bounds;
  path.GetBounds(&bounds);
  Gdiplus::Graphics target(hDC);
  target.DrawImage(&offscreen, box.left + (w - bounds.Width) / 2 - s,
                   box.top + (h - bounds.Height) / 2 - s, w, h);
}
