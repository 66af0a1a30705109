// The picture object's JPEG writing and resizing: real JPEG files the image layer reads back,
// fewer bytes for fewer pixels and for a lower quality, and the sizes ResizeImage gives.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "skarn/TKImage.h"
#include "support/platform/DataRootFixture.h"
#include "support/platform/NoisyBitmap.h"
#include "win32/Path.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace {

class TKImageJpegTest : public pt::test::FreshDataRoot {
 protected:
  std::u16string PathOf(const std::string& name) const {
    return pt::FromNativePath(DataRootPath() + "/" + name);
  }
  static void LoadNoisy(Skarn::CTKImage& image, int width, int height) {
    HBITMAP bitmap = pt::test::NoisyBitmap(width, height);
    ASSERT_TRUE(image.LoadFromBitmap(bitmap));
    DeleteObject(bitmap);
  }
  static uintmax_t SizeOf(const std::u16string& path) {
    return std::filesystem::file_size(pt::ToNativePath(path));
  }
};

TEST_F(TKImageJpegTest, SavesARealJpegThatShrinksWithQualityAndPixels) {
  Skarn::CTKImage image;
  LoadNoisy(image, 240, 160);
  const std::u16string high = PathOf("high.jpg"), low = PathOf("low.jpg"),
                       small = PathOf("small.jpg");
  ASSERT_TRUE(image.SaveToJpegFile(high.c_str(), 80));
  ASSERT_TRUE(image.SaveToJpegFile(low.c_str(), 30));
  EXPECT_LT(SizeOf(low), SizeOf(high));

  std::vector<uint8_t> bytes;
  ASSERT_TRUE(pt::ReadPictureFile(high, &bytes));
  EXPECT_EQ(pt::SniffImageFormat(bytes), pt::ImageFormat::Jpeg);
  const pt::Image back = pt::DecodeImage(bytes);
  EXPECT_EQ(back.Width(), 240);
  EXPECT_EQ(back.Height(), 160);

  ASSERT_TRUE(image.ResizeImage(120, 80, 1));
  ASSERT_TRUE(image.SaveToJpegFile(small.c_str(), 80));
  EXPECT_LT(SizeOf(small), SizeOf(high));
  // Saved over itself, as a repeated encoding does.
  Skarn::CTKImage again;
  ASSERT_TRUE(again.LoadFromFile(small.c_str()));
  EXPECT_TRUE(again.SaveToJpegFile(small.c_str(), 80));
  EXPECT_TRUE(again.LoadFromFile(small.c_str()));
  EXPECT_EQ(again.GetImageWidth(), 120);
}

TEST_F(TKImageJpegTest, ResizeGivesTheSizeAskedForAndRefusesWhatItCannot) {
  struct Row {
    int width, height, mode;
    bool ok;
    int outWidth, outHeight;
  } rows[] = {
      {50, 30, 1, true, 50, 30}, {1, 1, 1, true, 1, 1},      {300, 20, 1, true, 300, 20},
      {0, 10, 1, false, 90, 60}, {10, -1, 1, false, 90, 60}, {40, 40, 0, false, 90, 60},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
    Skarn::CTKImage image;
    LoadNoisy(image, 90, 60);
    EXPECT_EQ(image.ResizeImage(row.width, row.height, row.mode) != FALSE, row.ok);
    EXPECT_EQ(image.GetImageWidth(), row.outWidth);
    EXPECT_EQ(image.GetImageHeight(), row.outHeight);
  }
  Skarn::CTKImage empty;
  EXPECT_FALSE(empty.ResizeImage(10, 10, 1));
  EXPECT_FALSE(empty.SaveToJpegFile(PathOf("none.jpg").c_str(), 80));
  EXPECT_FALSE(std::filesystem::exists(DataRootPath() + "/none.jpg"));
}

}  // namespace
