// A painted line keeps its layout between paints: painting it again, after the drawing
// transform changed (a bottom-up bitmap) or an outline was taken, shows the pixels of its
// first paint, and its underlined form stays apart from its plain one.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/platform/DibCanvas.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"
#include "win32/gdi/PangoTextEngine.h"

namespace {

constexpr int kLineWidth = 160;
constexpr int kLineHeight = 24;
// Painted nowhere else, so its first paint here lays it out afresh.
constexpr char16_t kKeptText[] = u"Kept layout: 0123 fig. Ag";

// The text painted in black on white into a fresh 32-bit bitmap, top-down or bottom-up.
pt::Image PaintTextLine(bool bottomUp, bool underline) {
  pt::test::DibCanvas canvas(kLineWidth, kLineHeight, bottomUp);
  HDC dc = canvas.Dc();
  HFONT font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, 0, underline ? 1 : 0, 0, DEFAULT_CHARSET, 0, 0,
                           0, 0, u"Segoe UI");
  HGDIOBJ oldFont = SelectObject(dc, font);
  RECT all{0, 0, kLineWidth, kLineHeight};
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  FillRect(dc, &all, white);
  DeleteObject(white);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  TextOutW(dc, 3, 4, kKeptText, static_cast<int>(std::char_traits<char16_t>::length(kKeptText)));
  SelectObject(dc, oldFont);
  DeleteObject(font);
  pt::Image image = pt::ImageFromBitmap(canvas.Bitmap());
  return image;
}

bool SameLinePixels(const pt::Image& a, const pt::Image& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height() || a.Empty()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

bool LineInked(const pt::Image& image) {
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      if (image.Pixel(x, y) != 0xFFFFFFFFu) return true;
  return false;
}

TEST(RasterTextTest, ALinePaintedAgainShowsThePixelsOfItsFirstPaint) {
  const pt::Image first = PaintTextLine(false, false);
  const pt::Image firstBottomUp = PaintTextLine(true, false);
  ASSERT_TRUE(LineInked(first));
  ASSERT_TRUE(LineInked(firstBottomUp));

  const pt::Image underlined = PaintTextLine(false, true);
  EXPECT_FALSE(SameLinePixels(underlined, first)) << "the underline is drawn";
  EXPECT_TRUE(SameLinePixels(PaintTextLine(false, false), first)) << "the plain line has none";

  // Back and forth between the two transforms.
  EXPECT_TRUE(SameLinePixels(PaintTextLine(true, false), firstBottomUp));
  EXPECT_TRUE(SameLinePixels(PaintTextLine(false, false), first));
  EXPECT_TRUE(SameLinePixels(PaintTextLine(true, true), PaintTextLine(true, true)));

  // An outline takes the paint context through another kind of surface.
  pt::FontSpec spec;
  spec.pixelSize = 13;
  EXPECT_FALSE(pt::PangoTextEngine::Instance().Outline(spec, u"Outline", 0, 0).empty());
  EXPECT_TRUE(SameLinePixels(PaintTextLine(false, false), first));
  EXPECT_TRUE(SameLinePixels(PaintTextLine(false, true), underlined));
}

}  // namespace
