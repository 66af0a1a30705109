// A control's image with corners: the corners keep their size and only the edges and the
// middle stretch; without corners the whole picture stretches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The framed picture drawn by the image string over a 90 x 90 control.
bool DrawFramed(const char16_t* image, pt::Image& drawn) {
  CPaintManagerUI pm;
  pm.AddImage(u"framed", pt::BitmapFromImage(FramedPicture()), 30, 30, true);
  TDrawInfo info;
  info.Parse(image);
  HDC dc = pt::CreateRecordingDC(90, 90, 96);
  const bool ok = CRenderEngine::DrawImageInfo(dc, &pm, {0, 0, 90, 90}, info);
  if (ok) drawn = pt::ImageFromDc(dc);
  DeleteDC(dc);
  return ok;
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
    pt::Image drawn(1, 1);
    ASSERT_TRUE(DrawFramed(row.image, drawn));
    EXPECT_EQ(drawn.Pixel(15, 45), row.at15);
    EXPECT_EQ(drawn.Pixel(5, 45), row.at5);
    EXPECT_EQ(drawn.Pixel(45, 45), row.at45);
  }
}

// A control's picture given by its file path is drawn from the file; a path that names no
// file draws nothing, and the render engine alone (what markup texts reach) never reads one.
TEST(ImageCorners, AControlsPictureFileIsDrawnFromDisk) {
  WCHAR folder[MAX_PATH] = {};
  ASSERT_NE(GetTempPathW(MAX_PATH, folder), 0u);
  const std::u16string path = std::u16string(folder) + u"image-corners-framed.png";
  const std::vector<uint8_t> bytes = pt::EncodePng(FramedPicture());
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  ASSERT_EQ(written, bytes.size());
  const std::u16string descriptor = u"file='" + path + u"'";

  {
    CPaintManagerUI pm;
    TDrawInfo info;
    info.Parse(descriptor.c_str());
    HDC dc = pt::CreateRecordingDC(30, 30, 96);
    EXPECT_FALSE(CRenderEngine::DrawImageInfo(dc, &pm, {0, 0, 30, 30}, info));
    DeleteDC(dc);
  }
  struct Row {
    const char* name;
    std::u16string image;
    uint32_t at15;
  } rows[] = {
      {"the file", descriptor, kMiddle},
      {"no such file", u"file='" + std::u16string(folder) + u"no-such-picture.png'", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CPaintManagerUI pm;
    CControlUI control;
    control.SetManager(&pm, nullptr, false);
    control.SetPos({0, 0, 30, 30}, false);
    control.SetBkImage(row.image.c_str());
    HDC dc = pt::CreateRecordingDC(30, 30, 96);
    control.PaintBkImage(dc);
    EXPECT_EQ(pt::ImageFromDc(dc).Pixel(15, 15), row.at15);
    DeleteDC(dc);
  }
  DeleteFileW(path.c_str());
}

// A mask laid over a control from its description: drawn over the control's rectangle but
// only where the repaint reaches, and nothing at all when the two miss each other.
TEST(ImageCorners, AMaskStringIsDrawnOnlyInsideThePaintRectangle) {
  CPaintManagerUI pm;
  pm.AddImage(u"framed", pt::BitmapFromImage(FramedPicture()), 30, 30, true);
  struct Row {
    const char* name;
    RECT paint;
    bool drawn;
    uint32_t at5, at45, at85;  // along the middle row
  } rows[] = {
      {"the whole control", {0, 0, 90, 90}, true, kFrame, kMiddle, kFrame},
      {"the left half repainted", {0, 0, 45, 90}, true, kFrame, 0, 0},
      {"a repaint beside the control", {200, 0, 300, 90}, false, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HDC dc = pt::CreateRecordingDC(300, 90, 96);
    EXPECT_EQ(CRenderEngine::DrawImageString(dc, &pm, {0, 0, 90, 90}, row.paint,
                                             u"res='framed' corner='10,10,10,10'"),
              row.drawn);
    const pt::Image drawn = pt::ImageFromDc(dc);
    EXPECT_EQ(drawn.Pixel(5, 45), row.at5);
    EXPECT_EQ(drawn.Pixel(45, 45), row.at45);
    EXPECT_EQ(drawn.Pixel(85, 45), row.at85);
    // The clip ends with the call: a later drawing reaches the whole surface again.
    RECT all{0, 0, 300, 90};
    RECT box{};
    GetClipBox(dc, &box);
    EXPECT_TRUE(EqualRect(&box, &all));
    DeleteDC(dc);
  }
}

}  // namespace

// An image's inset keeps room free inside the control: an aligned picture sits against the
// inset edge at its own size, a stretched one covers only what the inset leaves.
TEST(ImageCorners, AnInsetKeepsRoomInsideTheControl) {
  struct Row {
    const char* name;
    const char16_t* image;
    RECT covered;  // where the picture's frame colour lands
  } rows[] = {
      {"right, centred, inset 8 on the right",
       u"res='framed' inset='0,4,8,4' halign='right' "
       u"valign='center'",
       {52, 30, 82, 60}},
      {"left, inset 10 on the left",
       u"res='framed' inset='10,3,0,0' halign='left' valign='center'",
       {10, 31, 40, 61}},
      {"stretched over the control less its inset",
       u"res='framed' inset='5,5,5,5'",
       {5, 5, 85, 85}},
      {"no inset: against the edge", u"res='framed' halign='right'", {60, 0, 90, 30}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::Image drawn(1, 1);
    ASSERT_TRUE(DrawFramed(row.image, drawn));
    const RECT& c = row.covered;
    EXPECT_EQ(drawn.Pixel(c.left, c.top), kFrame);
    EXPECT_EQ(drawn.Pixel(c.right - 1, c.bottom - 1), kFrame);
    EXPECT_NE(drawn.Pixel(c.left - 1 < 0 ? c.right : c.left - 1, c.top), kFrame);
    EXPECT_NE(drawn.Pixel(c.right < 90 ? c.right : c.left - 1, c.bottom - 1), kFrame);
  }
}
