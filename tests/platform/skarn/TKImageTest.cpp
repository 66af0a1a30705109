// The library's picture object: loaded by name and type from the resource library, drawn
// stretched into a rectangle, released, and empty when the picture is missing.

#include <gtest/gtest.h>

#include "skarn/TKImage.h"
#include "support/platform/ResourceWindowFixture.h"
#include "testing/Drawing.h"
#include "win32/gdi/Image.h"

namespace {

using TKImageTest = pt::test::ResourceWindowFixture;

TEST_F(TKImageTest, LoadsRendersAndReleases) {
  HINSTANCE res = DuiLib::CPaintManagerUI::GetResourceDll();
  Skarn::CTKImage image;
  ASSERT_TRUE(image.LoadFromResource(res, u"platform_test_square.png", u"TKIMGRES"));
  EXPECT_EQ(image.GetImageWidth(), 16);
  EXPECT_EQ(image.GetImageHeight(), 16);
  HDC dc = pt::CreateRecordingDC(64, 64, 96);
  EXPECT_TRUE(image.FastRender(dc, RECT{8, 8, 40, 24}));
  auto items = pt::testing::DisplayList(dc);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].rect.right, 40);
  EXPECT_EQ(items[0].source.right, 16);
  image.Release();
  EXPECT_TRUE(image.IsNull());
  EXPECT_FALSE(image.FastRender(dc, RECT{0, 0, 10, 10}));
  DeleteDC(dc);
}

TEST_F(TKImageTest, MissingOrWrongTypeLeavesItEmpty) {
  HINSTANCE res = DuiLib::CPaintManagerUI::GetResourceDll();
  Skarn::CTKImage image;
  EXPECT_FALSE(image.LoadFromResource(res, u"no_such_picture.png", u"TKIMGRES"));
  EXPECT_FALSE(image.LoadFromResource(res, u"platform_test_square.png", u"JSON"));
  EXPECT_FALSE(image.LoadFromResource(res, u"", u"TKIMGRES"));
  EXPECT_TRUE(image.IsNull());
  EXPECT_EQ(image.GetImageWidth(), 0);
}

TEST_F(TKImageTest, GetBitmapComposesThePictureOnTheBackgroundColour) {
  Skarn::CTKImage image;
  EXPECT_EQ(image.GetBitmap(0xFF0000FF), nullptr) << "an empty picture has none";
  // Transparent, half-covered red (premultiplied) and opaque green.
  pt::Image pixels(3, 1);
  pixels.Pixels()[0] = 0x00000000u;
  pixels.Pixels()[1] = 0x80800000u;
  pixels.Pixels()[2] = 0xFF00FF00u;
  pixels.SetHasAlpha(true);
  HBITMAP source = pt::BitmapFromImage(pixels);
  ASSERT_TRUE(image.LoadFromBitmap(source));
  DeleteObject(source);
  HBITMAP composed = image.GetBitmap(0xFF0000FF);
  ASSERT_NE(composed, nullptr);
  EXPECT_NE(composed, image.GetHBitmap()) << "a bitmap of the caller's own";
  const pt::Image out = pt::ImageFromBitmap(composed);
  ASSERT_EQ(out.Width(), 3);
  EXPECT_EQ(out.Pixel(0, 0), 0xFF0000FFu) << "the background where nothing covers it";
  EXPECT_EQ(out.Pixel(1, 0), 0xFF80007Fu) << "half of each";
  EXPECT_EQ(out.Pixel(2, 0), 0xFF00FF00u) << "the picture where it covers all";
  DeleteObject(composed);
}

}  // namespace
