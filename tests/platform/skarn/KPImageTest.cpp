// The clipboard's picture reader: a picture file decoded once, and each bitmap made anew,
// opaque, with the picture blended over the caller's background; files it cannot read leave
// it empty.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "skarn/KPImage.h"
#include "support/platform/DataRootFixture.h"
#include "support/platform/PictureFixtures.h"
#include "testing/ImageFiles.h"
#include "win32/Path.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace {

class KPImageTest : public pt::test::FreshDataRoot {
 protected:
  std::u16string Write(const char* name, const std::vector<uint8_t>& bytes) {
    std::string path = DataRootPath() + "/" + name;
    EXPECT_TRUE(pt::testing::WriteBytes(path, bytes));
    return pt::FromNativePath(path);
  }
  // Three pixels: red at half alpha (premultiplied), opaque blue, fully transparent.
  std::u16string WriteHalfRedPng() {
    pt::Image image(3, 1);
    image.Pixels()[0] = 0x80800000u;
    image.Pixels()[1] = 0xFF0000FFu;
    image.Pixels()[2] = 0x00000000u;
    return Write("half.png", pt::EncodePng(image));
  }
};

// A 24-bit BMP of width x height, every pixel grey 0x80.
std::vector<uint8_t> GreyBmp(int width, int height) {
  const int row = (width * 3 + 3) / 4 * 4;
  const uint32_t size = 54 + uint32_t(row * height);
  std::vector<uint8_t> bytes(size, 0);
  auto put = [&bytes](size_t at, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes[at + i] = uint8_t(value >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put(2, size, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, uint32_t(width), 4);
  put(22, uint32_t(height), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width * 3; ++x) bytes[54 + size_t(y * row + x)] = 0x80;
  return bytes;
}

// Channels of 0xAARRGGBB within one step of the expected colour.
void ExpectNear(uint32_t actual, uint32_t expected) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = int((actual >> shift) & 0xFF), e = int((expected >> shift) & 0xFF);
    EXPECT_LE(std::abs(a - e), 1) << std::hex << "actual 0x" << actual << ", expected 0x"
                                  << expected;
  }
}

TEST_F(KPImageTest, TheBitmapIsThePictureOverTheBackground) {
  Skarn::CKPImage image;
  ASSERT_TRUE(image.Load(WriteHalfRedPng().c_str()));
  EXPECT_FALSE(image.IsNull());
  EXPECT_EQ(image.GetWidth(), 3);
  EXPECT_EQ(image.GetHeight(), 1);
  struct Row {
    const char* name;
    COLORREF background;
    uint32_t pixels[3];
  };
  const Row rows[] = {
      {"white", RGB(255, 255, 255), {0xFFFF7F7Fu, 0xFF0000FFu, 0xFFFFFFFFu}},
      {"black", RGB(0, 0, 0), {0xFF800000u, 0xFF0000FFu, 0xFF000000u}},
      {"green: COLORREF's byte order", RGB(0, 200, 0), {0xFF806400u, 0xFF0000FFu, 0xFF00C800u}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HBITMAP bitmap = image.GetHBITMAP(row.background);
    ASSERT_NE(bitmap, nullptr);
    BITMAP info = {};
    ASSERT_EQ(GetObjectW(bitmap, sizeof(info), &info), int(sizeof(info)));
    EXPECT_EQ(info.bmBitsPixel, 32);
    pt::Image pixels = pt::ImageFromBitmap(bitmap);
    ASSERT_EQ(pixels.Width(), 3);
    for (int x = 0; x < 3; ++x) ExpectNear(pixels.Pixel(x, 0), row.pixels[x]);
    EXPECT_TRUE(DeleteObject(bitmap));
  }
  HBITMAP first = image.GetHBITMAP(RGB(255, 255, 255));
  HBITMAP second = image.GetHBITMAP(RGB(255, 255, 255));
  EXPECT_NE(first, second) << "each call makes a bitmap of its own";
  DeleteObject(first);
  EXPECT_EQ(GetObjectType(second), DWORD(OBJ_BITMAP));
  DeleteObject(second);
}

TEST_F(KPImageTest, EveryKindOfPictureFileLoads) {
  pt::testing::GifSpec gif;
  gif.width = 5;
  gif.height = 4;
  gif.globalColors = {0x00FF00, 0xFF0000};
  for (int fill : {0, 1}) {
    pt::testing::GifFrameSpec frame;
    frame.width = 5;
    frame.height = 4;
    frame.fill = fill;
    frame.delay = 10;
    gif.frames.push_back(frame);
  }
  struct Row {
    const char* name;
    std::vector<uint8_t> bytes;
    int width, height;
  };
  const Row rows[] = {
      {"PNG", pt::test::SolidPng(7, 3), 7, 3},
      {"JPEG", pt::testing::JpegBytes(6, 2), 6, 2},
      {"GIF", pt::testing::GifBytes(gif), 5, 4},
      {"BMP", GreyBmp(3, 2), 3, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Skarn::CKPImage image;
    ASSERT_TRUE(image.Load(Write("picture", row.bytes).c_str()));
    EXPECT_EQ(image.GetWidth(), row.width);
    EXPECT_EQ(image.GetHeight(), row.height);
  }
  Skarn::CKPImage first;
  ASSERT_TRUE(first.Load(Write("frames.gif", pt::testing::GifBytes(gif)).c_str()));
  HBITMAP bitmap = first.GetHBITMAP(RGB(255, 255, 255));
  ExpectNear(pt::ImageFromBitmap(bitmap).Pixel(2, 2), 0xFF00FF00u);
  DeleteObject(bitmap);
}

TEST_F(KPImageTest, WhatCannotBeReadLeavesItEmpty) {
  std::vector<uint8_t> png = pt::test::SolidPng(4, 4);
  struct Row {
    const char* name;
    std::u16string path;
  };
  const Row rows[] = {
      {"a missing file", pt::FromNativePath(DataRootPath() + "/none.png")},
      {"an empty file", Write("empty.png", {})},
      {"a cut PNG", Write("cut.png", std::vector<uint8_t>(png.begin(), png.begin() + 20))},
      {"text", Write("text.png", {'h', 'e', 'l', 'l', 'o'})},
      {"an empty path", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Skarn::CKPImage image;
    ASSERT_TRUE(image.Load(WriteHalfRedPng().c_str()));
    EXPECT_FALSE(image.Load(row.path.c_str()));
    EXPECT_TRUE(image.IsNull()) << "what it held before is gone";
    EXPECT_EQ(image.GetWidth(), 0);
    EXPECT_EQ(image.GetHBITMAP(RGB(255, 255, 255)), nullptr);
  }
  EXPECT_FALSE(Skarn::CKPImage().Load(nullptr));
}

}  // namespace
