// A picture blended with its own alpha into a fresh compatible bitmap keeps its transparent
// parts, so that bitmap can be blended again over anything: the way an overlay draws
// pre-scaled copies of one picture many times a second. Recorded and rastered alike.

#include <cstdint>

#include <gtest/gtest.h>

#include "testing/Drawing.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace {

// A 2 x 1 picture: an opaque red pixel and a fully transparent one (premultiplied).
HBITMAP AlphaLayersRedAndClear(void** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 2;
  info.bmiHeader.biHeight = -1;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
  if (dib && *bits) {
    auto* px = static_cast<uint32_t*>(*bits);
    px[0] = 0xFFFF0000;
    px[1] = 0x00000000;
  }
  return dib;
}

TEST(AlphaBlendLayers, ACompatibleBitmapKeepsThePicturesTransparencyForTheNextBlend) {
  void* bits = nullptr;
  HBITMAP picture = AlphaLayersRedAndClear(&bits);
  ASSERT_NE(picture, nullptr);
  HDC screen = GetDC(nullptr);
  HDC source = CreateCompatibleDC(screen);
  HGDIOBJ oldSource = SelectObject(source, picture);
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};

  // Stage 1: scaled up into a fresh 4 x 2 compatible bitmap, nothing drawn there before.
  HDC copy = CreateCompatibleDC(screen);
  HBITMAP copyBitmap = CreateCompatibleBitmap(screen, 4, 2);
  HGDIOBJ oldCopy = SelectObject(copy, copyBitmap);
  ASSERT_TRUE(AlphaBlend(copy, 0, 0, 4, 2, source, 0, 0, 2, 1, blend));

  // Stage 2: the copy over white.
  HDC target = CreateCompatibleDC(screen);
  HBITMAP targetBitmap = CreateCompatibleBitmap(screen, 4, 2);
  HGDIOBJ oldTarget = SelectObject(target, targetBitmap);
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  RECT all{0, 0, 4, 2};
  FillRect(target, &all, white);
  ASSERT_TRUE(AlphaBlend(target, 0, 0, 4, 2, copy, 0, 0, 4, 2, blend));
  const pt::Image out = pt::ImageFromBitmap(targetBitmap);
  EXPECT_EQ(out.Pixel(0, 0), 0xFFFF0000u) << "the red half";
  EXPECT_EQ(out.Pixel(3, 1), 0xFFFFFFFFu) << "the clear half leaves the white";

  // Recorded: a blend into a recording surface is one image item at its place and size.
  HDC recording = pt::CreateRecordingDC(100, 100, 96);
  ASSERT_TRUE(AlphaBlend(recording, 10, 20, 30, 30, copy, 0, 0, 4, 2, blend));
  int images = 0;
  for (const pt::DisplayItem& item : pt::testing::DisplayList(recording)) {
    if (item.kind != pt::DisplayKind::Image) continue;
    ++images;
    EXPECT_EQ(item.rect.left, 10);
    EXPECT_EQ(item.rect.top, 20);
    EXPECT_EQ(item.rect.right, 40);
    EXPECT_EQ(item.rect.bottom, 50);
  }
  EXPECT_EQ(images, 1);

  DeleteDC(recording);
  SelectObject(target, oldTarget);
  SelectObject(copy, oldCopy);
  SelectObject(source, oldSource);
  DeleteObject(white);
  DeleteObject(targetBitmap);
  DeleteObject(copyBitmap);
  DeleteObject(picture);
  DeleteDC(target);
  DeleteDC(copy);
  DeleteDC(source);
  ReleaseDC(nullptr, screen);
}

}  // namespace
