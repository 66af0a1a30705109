// Glyph outlines in paths, whole-pixel path bounds, gradient fills and images drawn from a
// source rectangle.

#include <gtest/gtest.h>

#include <vector>

#include "testing/Drawing.h"
#include "win32/GdiPlus.h"
#include "win32/Win32.h"

namespace {

using namespace Gdiplus;

ARGB PixelOf(Bitmap& bitmap, int x, int y) {
  Color c;
  bitmap.GetPixel(x, y, &c);
  return c.GetValue();
}

// The figures (contours) of the path, as a fill of it records them.
size_t FiguresOf(const GraphicsPath& path) {
  Bitmap bitmap(1, 1);
  Graphics g(&bitmap);
  SolidBrush brush(Color::Black);
  g.FillPath(&brush, &path);
  auto items = pt::testing::DisplayList(bitmap);
  return items.empty() ? 0 : items.back().shape.figures.size();
}

TEST(GdiPlusPathText, AddStringGivesGlyphOutlines) {
  FontFamily family(u"Segoe UI");
  {
    // The fixed metrics: every character but a blank is its cell down to the baseline.
    pt::testing::UseFixedMetrics(true);
    GraphicsPath path;
    ASSERT_EQ(path.AddString(u"A B", -1, &family, FontStyleRegular, 10, PointF(5, 7),
                             StringFormat::GenericTypographic()),
              Ok);
    EXPECT_EQ(FiguresOf(path), 2u) << "the blank has no outline";
    Rect bounds;
    ASSERT_EQ(path.GetBounds(&bounds), Ok);
    EXPECT_EQ(bounds.X, 5);
    EXPECT_EQ(bounds.Y, 7);
    EXPECT_EQ(bounds.Width, 18) << "three cells of 6 px";
    GraphicsPath empty;
    EXPECT_EQ(empty.AddString(u"", -1, &family, 0, 10, PointF(0, 0), nullptr), Ok);
    EXPECT_EQ(empty.GetPointCount(), 0);
    EXPECT_EQ(empty.AddString(u"x", -1, nullptr, 0, 10, PointF(0, 0), nullptr), InvalidParameter);
    EXPECT_EQ(empty.AddString(u"x", -1, &family, 0, 0, PointF(0, 0), nullptr), InvalidParameter);
    pt::testing::UseFixedMetrics(false);
  }
  // The real fonts: a glyph has several contours (the "o" its outer and inner ring) within
  // the line, and a larger em gives a larger outline.
  GraphicsPath small, large;
  ASSERT_EQ(small.AddString(u"o", 1, &family, FontStyleBold, 12, RectF(0, 0, 0, 0), nullptr), Ok);
  ASSERT_EQ(large.AddString(u"o", 1, &family, FontStyleBold, 36, RectF(0, 0, 0, 0), nullptr), Ok);
  EXPECT_GE(FiguresOf(small), 2u);
  RectF s, l;
  small.GetBounds(&s);
  large.GetBounds(&l);
  EXPECT_GT(s.Width, 0);
  EXPECT_GT(s.Y, 0) << "a lower-case glyph starts below the line's top";
  EXPECT_GT(l.Width, 2.5f * s.Width);
  Bitmap bitmap(60, 60);
  Graphics g(&bitmap);
  SolidBrush white(Color::White);
  ASSERT_EQ(g.FillPath(&white, &large), Ok);
  const int cx = int(l.X + l.Width / 2);
  EXPECT_EQ(PixelOf(bitmap, cx, int(l.Y + l.Height / 2)) >> 24, 0u) << "the hole of the o";
  EXPECT_EQ(PixelOf(bitmap, cx, int(l.Y + 1.5f)) >> 24, 255u) << "its ring";

  // A long line keeps every glyph: its outline reaches as far as its text is wide.
  GraphicsPath line, shorter;
  ASSERT_EQ(line.AddString(u"Monday, January 5, 2026", -1, &family, FontStyleRegular, 12,
                           RectF(0, 0, 0, 0), nullptr),
            Ok);
  ASSERT_EQ(shorter.AddString(u"Monday, January 5, 2", -1, &family, FontStyleRegular, 12,
                              RectF(0, 0, 0, 0), nullptr),
            Ok);
  RectF whole, part;
  line.GetBounds(&whole);
  shorter.GetBounds(&part);
  EXPECT_GT(whole.Width, part.Width + 12) << "three more digits";
  EXPECT_GT(FiguresOf(line), FiguresOf(shorter));
}

TEST(GdiPlusPathText, IntegerBoundsRoundOutwards) {
  GraphicsPath path;
  path.AddLine(1.5f, 2.25f, 10.2f, 7.9f);
  Rect r;
  ASSERT_EQ(path.GetBounds(&r), Ok);
  EXPECT_EQ(r.X, 1);
  EXPECT_EQ(r.Y, 2);
  EXPECT_EQ(r.Width, 10);
  EXPECT_EQ(r.Height, 6);
  EXPECT_EQ(path.GetBounds(static_cast<Rect*>(nullptr)), InvalidParameter);
}

TEST(GdiPlusPathText, GradientsVerticalAndTiledDiagonal) {
  Bitmap bitmap(40, 40);
  Graphics g(&bitmap);
  LinearGradientBrush down(RectF(0, 0, 40, 40), Color(0, 0, 0, 0), Color(0xFF, 0, 0, 0),
                           LinearGradientModeVertical);
  ASSERT_EQ(g.FillRectangle(&down, 0, 0, 40, 40), Ok);
  EXPECT_LT(PixelOf(bitmap, 20, 0) >> 24, 8u) << "transparent at the top";
  EXPECT_GT(PixelOf(bitmap, 20, 39) >> 24, 245u) << "opaque at the bottom";
  EXPECT_EQ(PixelOf(bitmap, 3, 20), PixelOf(bitmap, 35, 20)) << "the same along a row";

  // A diagonal tile of 20 x 20 repeats: the same colour 20 px further on both axes.
  Bitmap tiled(40, 40);
  Graphics t(&tiled);
  LinearGradientBrush diagonal(RectF(0, 0, 20, 20), Color::Red, Color::Blue,
                               LinearGradientModeForwardDiagonal);
  ASSERT_EQ(diagonal.SetWrapMode(WrapModeTile), Ok);
  ASSERT_EQ(t.FillRectangle(&diagonal, 0, 0, 40, 40), Ok);
  EXPECT_EQ(PixelOf(tiled, 5, 5), PixelOf(tiled, 25, 25));
  Color a(PixelOf(tiled, 1, 1)), b(PixelOf(tiled, 18, 18)), c(PixelOf(tiled, 18, 1));
  EXPECT_GT(a.GetRed(), 200) << "red at the start corner";
  EXPECT_GT(b.GetBlue(), 200) << "blue at the far corner";
  EXPECT_NEAR(c.GetRed(), c.GetBlue(), 30) << "half way across the diagonal";
}

TEST(GdiPlusPathText, DrawImageFromASourceRectangle) {
  // Left half red, right half blue; the right half stretched over the whole target.
  Bitmap source(20, 10);
  {
    Graphics s(&source);
    SolidBrush red(Color::Red), blue(Color::Blue);
    s.FillRectangle(&red, 0, 0, 10, 10);
    s.FillRectangle(&blue, 10, 0, 10, 10);
  }
  Bitmap target(40, 40);
  Graphics g(&target);
  ASSERT_EQ(g.DrawImage(&source, RectF(0, 0, 40, 40), 10, 0, 10, 10, UnitPixel), Ok);
  EXPECT_EQ(PixelOf(target, 2, 20), Color::Blue);
  EXPECT_EQ(PixelOf(target, 38, 20), Color::Blue);
  auto items = pt::testing::DisplayList(target);
  ASSERT_FALSE(items.empty());
  ASSERT_TRUE(items.back().exactSource);
  EXPECT_EQ(*items.back().exactSource, (pt::RealRect{10, 0, 10, 10}));
  EXPECT_EQ(g.DrawImage(&source, RectF(0, 0, 4, 4), 0, 0, 1, 1, UnitPoint), NotImplemented);
  EXPECT_EQ(g.DrawImage(nullptr, Rect(0, 0, 4, 4), 0, 0, 1, 1, UnitPixel), InvalidParameter);
}

}  // namespace
