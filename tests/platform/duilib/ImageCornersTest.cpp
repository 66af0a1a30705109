// A control's image with corners: the corners keep their size and only the edges and the
// middle stretch; without corners the whole picture stretches.

#include <gtest/gtest.h>

#include "duilib/UIlib.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

using namespace DuiLib;

namespace {

constexpr uint32_t kFrame = 0xFF0000FF;
constexpr uint32_t kMiddle = 0xFF00FF00;

// 30 x 30: a frame 10 pixels wide around a 10 x 10 middle.
pt::Image FramedPicture() {
  pt::Image image(30, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      const bool middle = x >= 10 && x < 20 && y >= 10 && y < 20;
      image.Pixels()[y * 30 + x] = middle ? kMiddle : kFrame;
    }
  return image;
}

TEST(ImageCorners, CornersKeepTheirSizeWhileTheRestStretches) {
  struct Row {
    const char* name;
    const char16_t* image;
    uint32_t at15, at5, at45;
  } rows[] = {
      {"corners 10: the frame stays 10 wide", u"res='framed' corner='10,10,10,10'", kMiddle, kFrame,
       kMiddle},
      {"no corners: the frame stretches to 30", u"res='framed'", kFrame, kFrame, kMiddle},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CPaintManagerUI pm;
    pm.AddImage(u"framed", pt::BitmapFromImage(FramedPicture()), 30, 30, true);
    TDrawInfo info;
    info.Parse(row.image);
    HDC dc = pt::CreateRecordingDC(90, 90, 96);
    ASSERT_TRUE(CRenderEngine::DrawImageInfo(dc, &pm, {0, 0, 90, 90}, info));
    const pt::Image drawn = pt::ImageFromDc(dc);
    EXPECT_EQ(drawn.Pixel(15, 45), row.at15);
    EXPECT_EQ(drawn.Pixel(5, 45), row.at5);
    EXPECT_EQ(drawn.Pixel(45, 45), row.at45);
    DeleteDC(dc);
  }
}

}  // namespace
