// Reducing a picture to fit 1920 x 1080 and writing it as PNG.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/ControlUI.h"
#include "duilib/PaintManagerUI.h"
#include "skarn/TKImage.h"
#include "support/platform/DataRootFixture.h"
#include "support/platform/NoisyBitmap.h"
#include "win32/Path.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace {

class TKImageFitTest : public pt::test::FreshDataRoot {};

TEST_F(TKImageFitTest, ReducesOnlyWhatIsOverTheLimitKeepingItsAspect) {
  struct Row {
    int w, h;
    int wantW, wantH;
  } rows[] = {
      {1920, 1080, 1920, 1080}, {1921, 1080, 1920, 1079}, {1920, 1081, 1918, 1080},
      {3840, 1080, 1920, 540},  {100, 4000, 27, 1080},    {4000, 1, 1920, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.w) + "x" + std::to_string(row.h));
    HBITMAP bitmap = pt::test::NoisyBitmap(row.w, row.h);
    Skarn::CTKImage image;
    ASSERT_TRUE(image.LoadFromBitmap(bitmap));
    DeleteObject(bitmap);
    EXPECT_TRUE(image.ResizeToSuit2KVideo());
    EXPECT_EQ(image.GetImageWidth(), row.wantW);
    EXPECT_EQ(image.GetImageHeight(), row.wantH);
  }
  Skarn::CTKImage empty;
  EXPECT_FALSE(empty.ResizeToSuit2KVideo());
}

TEST_F(TKImageFitTest, AThumbnailFitsTheLogicalSizeAtTheReferenceScaleKeepingItsAspect) {
  // A control whose manager runs at 150 %: 240 x 135 logical units are 360 x 203 pixels.
  DuiLib::CPaintManagerUI manager;
  manager.SetDPI(144);
  DuiLib::CControlUI reference;
  reference.SetManager(&manager, nullptr, false);
  struct Row {
    const char* name;
    int w, h;
    DuiLib::CControlUI* reference;
    int wantW, wantH;
  } rows[] = {
      {"fits", 240, 135, nullptr, 240, 135},
      {"one wider", 241, 10, nullptr, 240, 9},
      {"one higher", 10, 136, nullptr, 9, 135},
      {"fits at 150 %", 360, 200, &reference, 360, 200},
      {"too large at 150 %", 720, 203, &reference, 360, 101},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HBITMAP bitmap = pt::test::NoisyBitmap(row.w, row.h);
    Skarn::CTKImage image;
    ASSERT_TRUE(image.LoadFromBitmap(bitmap));
    DeleteObject(bitmap);
    EXPECT_TRUE(image.ThumbnailImage(240, 135, row.reference));
    EXPECT_EQ(image.GetImageWidth(), row.wantW);
    EXPECT_EQ(image.GetImageHeight(), row.wantH);
  }
  Skarn::CTKImage empty;
  EXPECT_FALSE(empty.ThumbnailImage(240, 135, nullptr));
}

TEST_F(TKImageFitTest, SavesARealPng) {
  HBITMAP bitmap = pt::test::NoisyBitmap(30, 20);
  Skarn::CTKImage image;
  ASSERT_TRUE(image.LoadFromBitmap(bitmap));
  DeleteObject(bitmap);
  const std::u16string path = pt::FromNativePath(DataRootPath() + "/header.png");
  ASSERT_TRUE(image.SaveToPngFile(path.c_str()));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(pt::ReadPictureFile(path, &bytes));
  EXPECT_EQ(pt::SniffImageFormat(bytes), pt::ImageFormat::Png);
  const pt::Image back = pt::DecodeImage(bytes);
  EXPECT_EQ(back.Width(), 30);
  EXPECT_EQ(back.Height(), 20);
  Skarn::CTKImage empty;
  EXPECT_FALSE(empty.SaveToPngFile(path.c_str()));
  EXPECT_FALSE(image.SaveToPngFile(u"C:\\no\\such\\folder\\x.png"));
}

}  // namespace
