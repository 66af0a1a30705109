// The rounded picture layout: the crop that keeps the layout's aspect, the exact or enlarged
// destination, the shade, the mask's rounded top and square bottom corners copied into the
// alpha, and when the bitmap is prepared again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ControlsTestHelpers.h"
#include "controls/RoundVerticalLayout.h"
#include "duilib/UIlib.h"
#include "skarn/TKImage.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Drawing.h"
#include "win32/Path.h"
#include "win32/Win32.h"
#include "support/controls/RoundVerticalLayoutTestApi.h"

namespace {

using controls_test::R;

// Each row gives an aspect a : b and a box W x H, and R turns the returned RECT into left, top,
// right, bottom. For 2 : 1 in 100 x 100 the full width allows a height of 50, so 25 comes off the
// top and 25 off the bottom. For 1000 : 1 in 10 x 10 the height would fall to 0; it is held at 1
// and centred, with the top at (10 - 1) / 2 = 4.
TEST(RoundVerticalLayout, FitAspectRectCutsTheRelativelyLongerSide) {
  struct Row {
    const char* name;
    int a, b, W, H;
    std::vector<LONG> want;
  } rows[] = {
      {"same aspect: the whole box", 16, 9, 1600, 900, {0, 0, 1600, 900}},
      {"wider box: width cut on both sides", 1, 1, 300, 100, {100, 0, 200, 100}},
      {"taller box: height cut at top and bottom", 2, 1, 100, 100, {0, 25, 100, 75}},
      {"very flat aspect: at least one pixel high", 1000, 1, 10, 10, {0, 4, 10, 5}},
      {"width 0", 0, 1, 100, 100, {0, 0, 0, 0}},
      {"box height 0", 4, 3, 100, 0, {0, 0, 0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(R(FitAspectRect(row.a, row.b, row.W, row.H)), row.want);
  }
}

TEST(RoundVerticalLayout, MaskRoundsTheTopCornersOnly) {
  Gdiplus::Bitmap mask(100, 60, PixelFormat32bppARGB);
  {
    // The inner block ends the Graphics before CopyAlphaChannel reads the mask, so the drawing is
    // complete and no longer holds the bitmap.
    Gdiplus::Graphics g(&mask);
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    DrawTopRoundedMask(g, 99, 59);
  }
  Gdiplus::Bitmap target(100, 60, PixelFormat32bppARGB);
  {
    Gdiplus::Graphics g(&target);
    // The target starts opaque everywhere, so an alpha of 0 at a corner below can only have come
    // from the mask.
    g.Clear(Gdiplus::Color(0xFF, 0x20, 0x40, 0x60));
  }
  ASSERT_TRUE(CopyAlphaChannel(mask, target));
  auto alpha = [&](int x, int y) {
    Gdiplus::Color c;
    target.GetPixel(x, y, &c);
    return int(c.GetAlpha());
  };
  // The outline runs along the last row and column (pixel centres lie half a pixel inside
  // the surface's edges), so the corners are read one pixel in from each edge.
  EXPECT_EQ(alpha(1, 1), 0) << "top-left outside the arc";
  EXPECT_EQ(alpha(98, 1), 0) << "top-right outside the arc";
  EXPECT_EQ(alpha(1, 58), 255) << "bottom-left square";
  EXPECT_EQ(alpha(98, 58), 255) << "bottom-right square";
  EXPECT_EQ(alpha(50, 30), 255);
  EXPECT_EQ(alpha(50, 0), 255) << "the top edge between the arcs";
  Gdiplus::Color c;
  target.GetPixel(50, 30, &c);
  EXPECT_EQ(c.GetRed(), 0x20) << "only the alpha is copied";
  Gdiplus::Bitmap other(10, 10, PixelFormat32bppARGB);
  EXPECT_FALSE(CopyAlphaChannel(mask, other)) << "sizes differ";
}

class RoundLayoutPicture : public pt::test::FreshDataRoot {
 protected:
  // A picture file of w x h: red left half, blue right half.
  Vrel::CStringW Picture(const char* name, int w, int h) {
    // With an odd width the integer w / 2 gives the blue half the extra column. FillRect leaves
    // out the right edge, so the halves meet without overlap.
    HDC dc = pt::CreateRecordingDC(w, h, 96);
    RECT left = {0, 0, w / 2, h}, right = {w / 2, 0, w, h};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(dc, &left, red);
    FillRect(dc, &right, blue);
    DeleteObject(red);
    DeleteObject(blue);
    const std::string path = DataRootPath() + "/" + name;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one.
    EXPECT_TRUE(pt::testing::WritePng(dc, path));
    DeleteDC(dc);
    return Vrel::CStringW(pt::FromNativePath(path).c_str());
  }

  std::vector<pt::DisplayItem> Images(const Gdiplus::Bitmap& bitmap) {
    std::vector<pt::DisplayItem> out;
    for (const auto& it : pt::testing::DisplayList(bitmap))
      if (it.kind == pt::DisplayKind::Image) out.push_back(it);
    return out;
  }

  DuiLib::CPaintManagerUI pm_;
};

// Both rows prepare a 200 x 100 bitmap. A RealRect is filled as x, y, width and height, as the
// assignment to rows[1].source shows.
TEST_F(RoundLayoutPicture, ExactOrEnlargedDestinationAndTheCrop) {
  struct Row {
    const char* name;
    const char* file;
    int pw, ph;
    pt::RealRect dest;
    pt::RealRect source;
  } rows[] = {
      {"same size: the exact rectangle", "same.png", 200, 100, {0, 0, 200, 100}, {0, 0, 200, 100}},
      {"other size: one pixel beyond every edge",
       "other.png",
       400,
       100,
       {-1, -1, 201, 101},
       {0, 0, 400, 100}},
  };
  // The crop for the second row: aspect 201 : 101 in 400 x 100 cuts the width.
  const RECT crop = FitAspectRect(201, 101, 400, 100);
  // Replaces the placeholder in the table. 100 x 201 / 101 is about 199, so roughly 199 of the 400
  // columns remain, taken from the middle. The expected value comes from FitAspectRect itself:
  // this test checks which aspect and box the layout uses, and the first test checks the
  // arithmetic.
  rows[1].source = {double(crop.left), double(crop.top), double(crop.right - crop.left),
                    double(crop.bottom - crop.top)};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* layout = new CRoundVerticalLayout;
    pm_.AttachDialog(layout);
    // The size is set before the picture, so the bitmap can be prepared as soon as the path
    // arrives. The offset 10, 20 must not show in the bitmap, whose coordinates start at 0.
    layout->SetPos({10, 20, 210, 120});
    layout->SetImage(Picture(row.file, row.pw, row.ph), 0);
    Gdiplus::Bitmap* prepared = CRoundVerticalLayoutTestApi::GetPreparedBitmap(*layout);
    ASSERT_NE(prepared, nullptr);
    EXPECT_EQ(prepared->GetWidth(), 200u);
    EXPECT_EQ(prepared->GetHeight(), 100u);
    auto images = Images(*prepared);
    ASSERT_EQ(images.size(), 1u);
    ASSERT_TRUE(images[0].exactDest);
    EXPECT_EQ(*images[0].exactDest, row.dest);
    ASSERT_TRUE(images[0].exactSource);
    EXPECT_EQ(*images[0].exactSource, row.source);
    // The shade: a vertical gradient over the whole bitmap, transparent to black 38.
    bool shaded = false;
    for (const auto& it : pt::testing::DisplayList(*prepared))
      if (it.kind == pt::DisplayKind::Shape && it.shape.pattern) shaded = true;
    EXPECT_TRUE(shaded);
    Gdiplus::Color top, bottom, corner;
    prepared->GetPixel(100, 0, &top);
    prepared->GetPixel(100, 98, &bottom);
    prepared->GetPixel(1, 1, &corner);
    EXPECT_EQ(corner.GetAlpha(), 0) << "rounded top corner";
    EXPECT_EQ(bottom.GetAlpha(), 255);
    // Column 100 lies at the seam of red and blue, so the two channels are summed to compare
    // brightness whichever of them shows.
    EXPECT_LT(bottom.GetRed() + bottom.GetBlue(), top.GetRed() + top.GetBlue() + 1)
        << "darker towards the bottom";
    pm_.AttachDialog(nullptr);
  }
}

// An unchanged pointer from GetPreparedBitmap stands for no rebuild. The steps share one layout,
// so each depends on the size and path left by the one before.
TEST_F(RoundLayoutPicture, RebuildsOnNewPathOrSizeOnly) {
  auto* layout = new CRoundVerticalLayout;
  pm_.AttachDialog(layout);
  const Vrel::CStringW path = Picture("pic.png", 64, 32);
  layout->SetImage(path, 0);
  EXPECT_EQ(CRoundVerticalLayoutTestApi::GetPreparedBitmap(*layout), nullptr)
      << "width 0: no bitmap";
  HDC dc = pt::CreateRecordingDC(300, 300, 96);
  layout->PaintBkImage(dc);
  EXPECT_TRUE(pt::testing::DisplayList(dc).empty()) << "and no background";

  layout->SetPos({0, 0, 64, 32});
  Gdiplus::Bitmap* first = CRoundVerticalLayoutTestApi::GetPreparedBitmap(*layout);
  ASSERT_NE(first, nullptr) << "resizing rebuilds";
  Vrel::CStringW upper = path;
  upper.MakeUpper();
  layout->SetImage(upper, 1);
  EXPECT_EQ(CRoundVerticalLayoutTestApi::GetPreparedBitmap(*layout), first)
      << "the same path in other case";
  EXPECT_EQ(CRoundVerticalLayoutTestApi::GetImagePath(*layout), path);
  // Both rectangles are 64 x 32, so only the position differs.
  layout->SetPos({5, 5, 69, 37});
  EXPECT_EQ(CRoundVerticalLayoutTestApi::GetPreparedBitmap(*layout), first) << "moved, not resized";

  layout->PaintBkImage(dc);
  auto items = pt::testing::DisplayList(dc);
  // The earlier paint recorded nothing, so this single item is the bitmap just drawn, at the
  // layout's position in the DC.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(R(items[0].rect), (std::vector<LONG>{5, 5, 69, 37}));

  layout->SetPos({5, 5, 69, 5});
  EXPECT_EQ(CRoundVerticalLayoutTestApi::GetPreparedBitmap(*layout), nullptr)
      << "height 0: no bitmap";
  layout->SetImage(Vrel::CStringW(u"C:\\no\\such.png"), 0);
  // The size is no longer zero here, so the missing bitmap is down to the file and not to the
  // size.
  layout->SetPos({0, 0, 10, 10});
  EXPECT_EQ(CRoundVerticalLayoutTestApi::GetPreparedBitmap(*layout), nullptr)
      << "a picture that does not load";
  DeleteDC(dc);
}

}  // namespace
