#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "testing/Drawing.h"
#include "win32/GdiPlus.h"
#include "win32/Win32.h"

namespace {

using namespace Gdiplus;
using pt::DisplayItem;
using pt::DisplayKind;

class GdiPlusTransformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GdiplusStartupInput input;
    ASSERT_EQ(GdiplusStartup(&token_, &input, nullptr), Ok);
  }
  void TearDown() override { GdiplusShutdown(token_); }

  // A width x height picture, red in its left column and blue elsewhere.
  static Bitmap* Striped(INT width, INT height) {
    auto* bitmap = new Bitmap(width, height);
    for (INT y = 0; y < height; ++y)
      for (INT x = 0; x < width; ++x)
        bitmap->SetPixel(x, y, x == 0 ? Color(0xFFFF0000) : Color(0xFF0000FF));
    return bitmap;
  }

  static ARGB At(Bitmap& bitmap, INT x, INT y) {
    Color c;
    EXPECT_EQ(bitmap.GetPixel(x, y, &c), Ok);
    return c.GetValue();
  }

  ULONG_PTR token_ = 0;
};

TEST_F(GdiPlusTransformTest, ARecordedPictureKeepsItsTurnAndCoversItsTurnedBox) {
  HDC dc = pt::CreateRecordingDC(100, 100, 96);
  std::unique_ptr<Bitmap> picture(Striped(20, 10));
  {
    Graphics g(dc);
    ASSERT_EQ(g.TranslateTransform(50, 50), Ok);
    ASSERT_EQ(g.RotateTransform(90), Ok);
    ASSERT_EQ(g.DrawImage(picture.get(), -10, -5, 20, 10), Ok);
    ASSERT_EQ(g.ResetTransform(), Ok);
    ASSERT_EQ(g.DrawImage(picture.get(), 0, 0, 20, 10), Ok);
  }
  std::vector<DisplayItem> images;
  for (DisplayItem& item : pt::testing::DisplayList(dc))
    if (item.kind == DisplayKind::Image) images.push_back(std::move(item));
  ASSERT_EQ(images.size(), 2u);
  ASSERT_TRUE(images[0].transform.has_value());
  EXPECT_DOUBLE_EQ(images[0].transform->AngleDegrees(), 90);
  // 20 x 10 about (50, 50), a quarter turn: 10 wide and 20 high.
  EXPECT_EQ(images[0].rect.left, 45);
  EXPECT_EQ(images[0].rect.top, 40);
  EXPECT_EQ(images[0].rect.right, 55);
  EXPECT_EQ(images[0].rect.bottom, 60);
  EXPECT_FALSE(images[1].transform.has_value()) << "reset to the identity";
  DeleteDC(dc);
}

TEST_F(GdiPlusTransformTest, PixelsLandWhereTheTurnTakesThem) {
  std::unique_ptr<Bitmap> picture(Striped(4, 2));
  Bitmap target(10, 10);
  {
    Graphics g(&target);
    g.SetInterpolationMode(InterpolationModeNearestNeighbor);
    // About the target's centre, a quarter turn clockwise: the red left column becomes the
    // top row.
    g.TranslateTransform(5, 5);
    g.RotateTransform(90);
    ASSERT_EQ(g.DrawImage(picture.get(), -2, -1, 4, 2), Ok);
  }
  EXPECT_EQ(At(target, 4, 3), 0xFFFF0000u);
  EXPECT_EQ(At(target, 5, 3), 0xFFFF0000u);
  EXPECT_EQ(At(target, 4, 6), 0xFF0000FFu);
  EXPECT_EQ(At(target, 3, 5), 0u) << "the unturned place stays empty";
  EXPECT_EQ(At(target, 6, 4), 0u);
}

TEST_F(GdiPlusTransformTest, OrderDecidesWhatMovesFirst) {
  struct Row {
    const char* name;
    MatrixOrder order;
    double x;  // where the point (10, 0) lands
    double y;
  };
  const Row rows[] = {
      // Prepend: turn the point first, then move it: (0, 10) + (5, 0).
      {"prepend", MatrixOrderPrepend, 5, 10},
      // Append: move first, then turn (15, 0) to (0, 15).
      {"append", MatrixOrderAppend, 0, 15},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HDC dc = pt::CreateRecordingDC(50, 50, 96);
    {
      Graphics g(dc);
      g.TranslateTransform(5, 0);
      g.RotateTransform(90, row.order);
      SolidBrush brush(Color::Red);
      ASSERT_EQ(g.FillRectangle(&brush, 10.0f, 0.0f, 1.0f, 1.0f), Ok);
    }
    auto items = pt::testing::DisplayList(dc);
    ASSERT_FALSE(items.empty());
    const DisplayItem& shape = items.back();
    ASSERT_TRUE(shape.transform.has_value());
    const pt::RealPoint p = shape.transform->Apply({10, 0});
    EXPECT_NEAR(p.x, row.x, 1e-9);
    EXPECT_NEAR(p.y, row.y, 1e-9);
    DeleteDC(dc);
  }
}

TEST_F(GdiPlusTransformTest, BadArgumentsAndTurnedTextAreRefused) {
  Bitmap target(10, 10);
  Graphics g(&target);
  EXPECT_EQ(g.RotateTransform(std::nanf("")), InvalidParameter);
  EXPECT_EQ(g.TranslateTransform(1, INFINITY), InvalidParameter);
  EXPECT_EQ(g.RotateTransform(10, static_cast<MatrixOrder>(7)), InvalidParameter);
  ASSERT_EQ(g.RotateTransform(30), Ok);
  FontFamily family(u"Segoe UI");
  Font font(&family, 9);
  SolidBrush brush(Color::Black);
  EXPECT_EQ(g.DrawString(u"a", -1, &font, PointF(0, 0), &brush), NotImplemented);
  // A turn of a whole number of turns is none at all.
  ASSERT_EQ(g.ResetTransform(), Ok);
  ASSERT_EQ(g.RotateTransform(360), Ok);
  ASSERT_EQ(g.FillRectangle(&brush, 0, 0, 2, 2), Ok);
  EXPECT_EQ(At(target, 1, 1), 0xFF000000u);
}

TEST_F(GdiPlusTransformTest, BitmapFromMemoryKeepsAlphaAsItsFormatSays) {
  // B, G, R, A: half-transparent red, straight and premultiplied.
  std::vector<BYTE> straight = {0, 0, 255, 128};
  std::vector<BYTE> premultiplied = {0, 0, 128, 128};
  Bitmap a(1, 1, 4, PixelFormat32bppARGB, straight.data());
  Bitmap p(1, 1, 4, PixelFormat32bppPARGB, premultiplied.data());
  ASSERT_EQ(a.GetLastStatus(), Ok);
  ASSERT_EQ(p.GetLastStatus(), Ok);
  EXPECT_EQ(At(a, 0, 0), 0x80FF0000u);
  EXPECT_EQ(At(p, 0, 0), 0x80FF0000u);
  // Two rows held bottom row first.
  std::vector<BYTE> rows = {255, 0, 0, 255, 0, 255, 0, 255};
  Bitmap flipped(1, 2, -4, PixelFormat32bppARGB, rows.data() + 4);
  EXPECT_EQ(At(flipped, 0, 0), 0xFF00FF00u);
  EXPECT_EQ(At(flipped, 0, 1), 0xFF0000FFu);
  Bitmap refused(2, 1, 4, PixelFormat32bppARGB, rows.data());
  EXPECT_EQ(refused.GetLastStatus(), InvalidParameter) << "a stride shorter than a row";
}

}  // namespace
