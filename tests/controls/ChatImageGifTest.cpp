// Animated chat images: buffers within 1,080, the one worker started with the first
// registration and joined with the last, frames advanced by the clock, only controls in view
// repainted and rendered, the timer given up on a move to another window, and the DPI.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ChatImageTestApi.h"
#include "ChatImageTestWindow.h"
#include "controls/ChatImageUI.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/PictureFixtures.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "testing/ImageFiles.h"
#include "win32/Path.h"
#include "win32/Win32.h"

namespace {

// Two frames of 100 ms, red then green.
using pt::test::TwoFrameGif;

class ChatImageGifTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    pt::test::ModuleFixture::SetUp();
    folder_ = std::filesystem::path(std::getenv("PTUI_HOME")) / "gifs";
    std::filesystem::create_directories(folder_);
    ASSERT_TRUE(window_.Open(200, 100));
  }
  void TearDown() override {
    window_.list->RemoveAll();
    Pump();  // removed controls go when the window delivers posted work
    if (IsWindow(window_.GetHWND())) DestroyWindow(window_.GetHWND());
    ChatImageTestApi::SetWorkerThread(true);
    EXPECT_EQ(ChatImageTestApi::RegisteredCount(), 0);
    EXPECT_FALSE(ChatImageTestApi::HasWorkerThread()) << "the worker was joined";
    EXPECT_FALSE(ChatImageTestApi::HasBlankBuffer());
    pt::test::ModuleFixture::TearDown();
  }
  Vrel::CStringW Gif(int width, int height) {
    std::string name = std::to_string(width) + "x" + std::to_string(height) + ".gif";
    std::filesystem::path path = folder_ / name;
    EXPECT_TRUE(pt::testing::WriteBytes(path.string(), TwoFrameGif(width, height)));
    return Vrel::CStringW(pt::FromNativePath(path.string()));
  }
  CChatImageUI* Add(const Vrel::CStringW& path, int height = 10) {
    auto* image = new CChatImageUI(nullptr);
    image->SetFixedHeight(height);
    window_.list->Add(image);
    window_.pm.UpdateLayout();
    image->SetFullImage(path, true);
    return image;
  }
  // Image items the window's surface got since the last call, of the given height.
  int PaintedImages(int height) {
    HDC dc = GetDC(window_.GetHWND());
    int count = 0;
    for (const pt::DisplayItem& item : pt::testing::DisplayList(dc))
      if (item.kind == pt::DisplayKind::Image && !item.covered &&
          item.rect.bottom - item.rect.top == height)
        ++count;
    pt::testing::ClearDisplayList(dc);
    ReleaseDC(window_.GetHWND(), dc);
    return count;
  }

  std::filesystem::path folder_;
  CChatImageTestWindow window_;
};

TEST_F(ChatImageGifTest, ALargeGifGetsBuffersWithin1080AndAsksForThatSize) {
  struct Row {
    const char* name;
    int width, height;
    LONG bufferWidth, bufferHeight;
  } rows[] = {
      {"twice as wide as the limit", 2160, 1080, 1080, 540},
      {"taller than the limit", 500, 2000, 270, 1080},
      {"within", 300, 200, 300, 200},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatImageUI* image = Add(Gif(row.width, row.height));
    ASSERT_TRUE(ChatImageTestApi::Picture(*image).IsGif());
    EXPECT_TRUE(ChatImageTestApi::Registered(*image));
    RECT front = ChatImageTestApi::FrontRect(*image), back = ChatImageTestApi::BackRect(*image);
    EXPECT_EQ(front.right, row.bufferWidth);
    EXPECT_EQ(front.bottom, row.bufferHeight);
    EXPECT_EQ(back.right, row.bufferWidth);
    EXPECT_EQ(back.bottom, row.bufferHeight);
    SIZE display = image->GetDisplaySize();
    EXPECT_EQ(display.cx, row.bufferWidth);
    EXPECT_EQ(display.cy, row.bufferHeight);
    window_.list->Remove(image);
    Pump();
  }
}

TEST_F(ChatImageGifTest, OneWorkerServesEveryImageAndIsJoinedWhenTheLastLeaves) {
  CChatImageUI* first = Add(Gif(20, 10));
  ASSERT_TRUE(ChatImageTestApi::HasWorkerThread());
  HANDLE worker = ChatImageTestApi::HasWorkerThread() ? reinterpret_cast<HANDLE>(1) : nullptr;
  CChatImageUI* second = Add(Gif(20, 10));
  EXPECT_NE(worker, nullptr);
  EXPECT_EQ(ChatImageTestApi::RegisteredCount(), 2);
  EXPECT_EQ(ChatImageTestApi::ListSize(), 2u);

  // The worker moves the frames on as the clock goes: 100 ms later frame 1 shows.
  ASSERT_TRUE(ChatImageTestApi::WaitForPasses(ChatImageTestApi::Passes(), 1));
  pt::testing::AdvanceClock(100);
  ASSERT_TRUE(ChatImageTestApi::WaitForPasses(ChatImageTestApi::Passes(), 2));
  EXPECT_EQ(ChatImageTestApi::Picture(*first).GetAniActiveFrame(), 1);
  EXPECT_EQ(ChatImageTestApi::Picture(*second).GetAniActiveFrame(), 1);

  window_.list->Remove(first);

  Pump();
  EXPECT_TRUE(ChatImageTestApi::HasWorkerThread()) << "one image still animates";
  EXPECT_TRUE(ChatImageTestApi::WorkerRunning());
  EXPECT_EQ(ChatImageTestApi::ListSize(), 1u);
  window_.list->Remove(second);
  Pump();
  EXPECT_FALSE(ChatImageTestApi::HasWorkerThread());
  EXPECT_FALSE(ChatImageTestApi::WorkerRunning());
  EXPECT_EQ(ChatImageTestApi::ListSize(), 0u);
  EXPECT_FALSE(ChatImageTestApi::HasBlankBuffer());
}

// The deliberate departure: of 200 images only the 10 in view repaint, and the worker renders
// frames only for them, while every picture keeps moving on.
TEST_F(ChatImageGifTest, OfTwoHundredImagesOnlyTheTenInViewPaintAndRender) {
  ChatImageTestApi::SetWorkerThread(false);
  Vrel::CStringW path = Gif(20, 10);
  std::vector<CChatImageUI*> images;
  for (int i = 0; i < 200; ++i) images.push_back(Add(path));
  window_.pm.UpdateLayout();
  EXPECT_FALSE(ChatImageTestApi::HasWorkerThread());
  pt::testing::AdvanceClock(20);  // the first tick finds who is in view
  PaintedImages(10);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(ChatImageTestApi::InView(*images[i]), i < 10) << i;

  std::vector<HBITMAP> before;
  for (CChatImageUI* image : images) before.push_back(ChatImageTestApi::FrontBitmap(*image));
  ChatImageTestApi::RunPass();
  pt::testing::AdvanceClock(100);
  ChatImageTestApi::RunPass();  // frame 1 is due everywhere
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(ChatImageTestApi::Picture(*images[i]).GetAniActiveFrame(), 1) << i;
    EXPECT_EQ(ChatImageTestApi::FrontBitmap(*images[i]) != before[i], i < 10) << i;
  }
  PaintedImages(10);
  pt::testing::AdvanceClock(20);
  EXPECT_EQ(PaintedImages(10), 10);

  // The 11th scrolls into view: the next tick sees it, the next pass renders its frame.
  window_.list->Remove(images[0]);
  Pump();
  images.erase(images.begin());
  window_.pm.UpdateLayout();
  pt::testing::AdvanceClock(20);
  ASSERT_TRUE(ChatImageTestApi::InView(*images[9]));
  HBITMAP stale = ChatImageTestApi::FrontBitmap(*images[9]);
  ChatImageTestApi::RunPass();
  EXPECT_NE(ChatImageTestApi::FrontBitmap(*images[9]), stale) << "its current frame was rendered";
  window_.list->RemoveAll();
  Pump();
}

TEST_F(ChatImageGifTest, AMoveToAnotherWindowStopsTheTimerButKeepsTheRegistration) {
  CChatImageUI* image = Add(Gif(20, 10));
  ASSERT_TRUE(ChatImageTestApi::TimerArmed(*image));
  ASSERT_TRUE(ChatImageTestApi::Animating(*image));
  CChatImageTestWindow other;
  ASSERT_TRUE(other.Open(100, 100));
  ASSERT_TRUE(window_.list->DetachControl(image));
  ASSERT_TRUE(other.list->AttachControl(image));
  EXPECT_FALSE(ChatImageTestApi::TimerArmed(*image));
  EXPECT_FALSE(ChatImageTestApi::Animating(*image));
  EXPECT_TRUE(ChatImageTestApi::Registered(*image));
  image->StartGifTimer();
  EXPECT_TRUE(ChatImageTestApi::TimerArmed(*image));
  EXPECT_TRUE(ChatImageTestApi::Animating(*image));
  image->ReleasePicture();
  EXPECT_FALSE(ChatImageTestApi::Registered(*image));
  other.list->DetachControl(image);
  delete image;
  DestroyWindow(other.GetHWND());
}

TEST_F(ChatImageGifTest, AScaleChangeConvertsThePictureSize) {
  CChatImageUI* image = Add(Gif(200, 100));
  window_.pm.SetDPI(144);
  SIZE size = ChatImageTestApi::PictureSize(*image);
  EXPECT_EQ(size.cx, 300);
  EXPECT_EQ(size.cy, 150);
}

}  // namespace
