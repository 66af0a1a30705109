// A painted line keeps its layout between paints: painting it again, after the drawing
// transform changed (a bottom-up bitmap) or an outline was taken, shows the pixels of its
// first paint, and its underlined form stays apart from its plain one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "support/platform/DibCanvas.h"
#include "support/platform/ImageCompare.h"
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

struct KeptLineCase {
  const char* name;
  const char16_t* text;
  COLORREF color;
  int height;  // the font's em height in pixels
};

// The line on a white canvas; on an opaque white background it takes the general path, which
// paints the background first, and without one the kept line's.
pt::Image PaintLineOnWhite(const KeptLineCase& c, bool opaque) {
  pt::test::DibCanvas canvas(kLineWidth, kLineHeight, false);
  HDC dc = canvas.Dc();
  RECT all{0, 0, kLineWidth, kLineHeight};
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  FillRect(dc, &all, white);
  DeleteObject(white);
  HFONT font =
      CreateFontW(-c.height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"Segoe UI");
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, opaque ? OPAQUE : TRANSPARENT);
  SetBkColor(dc, RGB(255, 255, 255));
  SetTextColor(dc, c.color);
  TextOutW(dc, 5, 3, c.text, static_cast<int>(std::char_traits<char16_t>::length(c.text)));
  SelectObject(dc, oldFont);
  DeleteObject(font);
  return pt::ImageFromBitmap(canvas.Bitmap());
}

// A line without a background is painted once alone and kept by its text, font and colour:
// each paint gives the first one's pixels and the general path's within a step, and a line
// differing in any of them, painted after one was kept, shows as itself.
TEST(RasterTextTest, AKeptLineShowsAsItselfEveryPaint) {
  const KeptLineCase cases[] = {
      {"a line", u"Kept line: Ag 42", RGB(20, 20, 20), 13},
      {"the line in another colour", u"Kept line: Ag 42", RGB(200, 30, 60), 13},
      {"another text", u"Kept line: Ag 43", RGB(20, 20, 20), 13},
      {"a larger font", u"Kept line: Ag 42", RGB(20, 20, 20), 16},
  };
  for (const KeptLineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const pt::Image first = PaintLineOnWhite(c, false);
    ASSERT_TRUE(LineInked(first));
    EXPECT_EQ(pt::test::FirstFarPixel(first, PaintLineOnWhite(c, true), 1), "");
    for (int paint = 2; paint <= 3; ++paint) {
      SCOPED_TRACE("paint " + std::to_string(paint));
      EXPECT_EQ(pt::test::FirstUnlikePixel(PaintLineOnWhite(c, false), first), "");
    }
  }
}

// A character the text font has no glyph for (an emoji) comes from the colour emoji font:
// drawn in colour, no wider or taller than the font's size asks, where the measure said.
TEST(RasterTextTest, AnEmojiIsDrawnInColourAtTheTextsSize) {
  if (!std::filesystem::exists("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"))
    GTEST_SKIP() << "the colour emoji font is not installed";
  for (const int height : {13, 20}) {
    SCOPED_TRACE(height);
    const KeptLineCase line{"an emoji", u"a\U0001F642", RGB(20, 20, 20), height};
    const pt::Image image = PaintLineOnWhite(line, false);
    int left = kLineWidth, right = -1, top = kLineHeight, bottom = -1;
    bool coloured = false;
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) {
        const uint32_t p = image.Pixel(x, y);
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        if (std::max({r, g, b}) - std::min({r, g, b}) < 60) continue;  // grey: not the emoji
        coloured = true;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    ASSERT_TRUE(coloured) << "no colour: a box or nothing was drawn";
    EXPECT_LE(right - left + 1, height + 2);
    EXPECT_LE(bottom - top + 1, height + 2);
    EXPECT_GE(right - left + 1, height / 2);
    // Measured where it is drawn: after the letter, within the line's measured width.
    pt::test::DibCanvas canvas(kLineWidth, kLineHeight, false);
    HFONT font =
        CreateFontW(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"Segoe UI");
    HGDIOBJ old = SelectObject(canvas.Dc(), font);
    SIZE letter{0, 0}, whole{0, 0};
    GetTextExtentPoint32W(canvas.Dc(), u"a", 1, &letter);
    GetTextExtentPoint32W(canvas.Dc(), line.text, 3, &whole);
    SelectObject(canvas.Dc(), old);
    DeleteObject(font);
    EXPECT_GE(left, 5 + letter.cx - 1);
    EXPECT_LE(right, 5 + whole.cx);
  }
}

}  // namespace
