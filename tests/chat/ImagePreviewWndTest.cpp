// The picture preview through the window container over a test window: its size for large
// and small pictures in both modes, its place against the anchor and the screen, the
// extensions it loads, and how it hides.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../controls/D2DImageUITestApi.h"
#include "ComposePopupFixture.h"
#include "chat/input/ImagePreviewWnd.h"
#include "controls/D2DImageUI.h"
#include "duilib/UIlib.h"
#include "module/YLWndContainer.h"
#include "support/module/LayoutTestWindow.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/PictureFixtures.h"
#include "support/platform/UiFind.h"
#include "testing/ImageFiles.h"
#include "win32/Path.h"
#include "win32/Win32.h"
#include "support/module/WndContainerTestApi.h"

namespace {

// Shows pictures through the window container and measures the resulting preview window, its
// picture control and its visibility. Show hands over the path, the anchor and the owner's paint
// manager, then pumps the message loop so that the window has settled before it is read. Preview
// asks the container for the window each time, because a new showing replaces the old one; a
// handle or control pointer must therefore not be kept across a call to Show.
class ImagePreviewWndTest : public ComposePopupFixture {
 protected:
  // A failed write is reported by EXPECT_TRUE and the path is returned all the same, since the
  // fatal ASSERT macros cannot be used in a function that returns a value.
  Vrel::CStringW Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = DataRootPath() + "/" + name;
    EXPECT_TRUE(pt::testing::WriteBytes(path, bytes));
    return Vrel::CStringW(pt::FromNativePath(path));
  }
  void Show(const Vrel::CStringW& path, POINT anchor, BOOL small) {
    container->ShowImagePreviewWnd(path, anchor, &owner_->pm, 0, small);
    Pump();
  }
  HWND Preview() const {
    CImagePreviewWnd* preview = CYLWndContainerTestApi::GetImagePreviewWnd(*container);
    return preview ? preview->GetHWND() : nullptr;
  }
  // The cast is unchecked, so the control named chat_image must be a CD2DImageUI.
  CD2DImageUI* Picture() const {
    return static_cast<CD2DImageUI*>(pt::test::UiFindControl(Preview(), u"chat_image"));
  }
  RECT PreviewRect() const {
    RECT rc{};
    GetWindowRect(Preview(), &rc);
    return rc;
  }
};

}  // namespace

TEST_F(ImagePreviewWndTest, ThePictureShrinksToItsLimitAndStandsCentredAboveTheAnchor) {
  const Vrel::CStringW wide = Write("wide.png", pt::test::SolidPng(1920, 1080));
  const Vrel::CStringW small = Write("small.png", pt::test::SolidPng(300, 200));
  // The ratio is kept: 1920 to 480 is a quarter, so 1080 becomes 270, and in small mode 300 to 240
  // is 0.8, so 200 becomes 160. A picture already within the limit, 300 x 200 in normal mode, is
  // not enlarged.
  struct Row {
    const char* name;
    const Vrel::CStringW* path;
    BOOL smallMode;
    SIZE size;
  } rows[] = {
      {"1920 x 1080", &wide, FALSE, {480, 270}},
      {"1920 x 1080, small mode", &wide, TRUE, {240, 135}},
      {"300 x 200", &small, FALSE, {300, 200}},
      {"300 x 200, small mode", &small, TRUE, {240, 160}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Show(*row.path, {800, 700}, row.smallMode);
    ASSERT_NE(Preview(), nullptr);
    EXPECT_TRUE(container->IsImagePreviewWndVisible());
    const RECT rc = PreviewRect();
    // Half the width lies on each side of the anchor: 480 wide runs from 560 to 1040.
    EXPECT_EQ(rc.left, 800 - row.size.cx / 2);
    EXPECT_EQ(rc.bottom, 700) << "the bottom edge sits on the anchor";
    EXPECT_EQ(rc.right - rc.left, row.size.cx);
    EXPECT_EQ(rc.bottom - rc.top, row.size.cy);
    ASSERT_NE(Picture(), nullptr);
    EXPECT_EQ(Picture()->GetFixedWidth(), row.size.cx);
    EXPECT_EQ(Picture()->GetFixedHeight(), row.size.cy);
    // The owner must stay active, so that the preview takes no keyboard input from it.
    EXPECT_EQ(GetActiveWindow(), ownerHwnd_) << "shown without the activation";
  }
  EXPECT_EQ(pt::test::UiCountWindowsByClass(u"TKImagePreviewWnd"), 1)
      << "each showing replaced the one before";
}

TEST_F(ImagePreviewWndTest, NearTheTopOnlyTheNormalModeIsPushedOntoTheScreen) {
  const Vrel::CStringW path = Write("small.png", pt::test::SolidPng(300, 200));
  // 200 high above an anchor at 50 would put the top at -150; it is moved down to 0, and the
  // bottom then lies below the anchor.
  Show(path, {800, 50}, FALSE);
  EXPECT_EQ(PreviewRect().top, 0);
  EXPECT_EQ(PreviewRect().bottom, 200);
  // Small mode keeps its place against the anchor, even with the top at -110, off the screen.
  Show(path, {800, 50}, TRUE);
  EXPECT_EQ(PreviewRect().top, 50 - 160);
}

TEST_F(ImagePreviewWndTest, TheExtensionInLowerCaseChoosesTheLoad) {
  struct Row {
    const char* file;
    bool shown;
  } rows[] = {{"photo.JPG", true}, {"photo.jpeg", true}, {"grey.bmp", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    // The .bmp file holds valid PNG bytes, so it is turned down for its extension and not for its
    // content.
    std::vector<uint8_t> bytes = std::string(row.file).ends_with(".bmp")
                                     ? pt::test::SolidPng(300, 200)
                                     : pt::testing::JpegBytes(300, 200);
    Show(Write(row.file, bytes), {800, 700}, FALSE);
    // The window and its picture control exist even when no picture was loaded.
    ASSERT_NE(Picture(), nullptr);
    EXPECT_EQ(Picture()->HasImage(), row.shown);
    if (row.shown) {
      EXPECT_EQ(PreviewRect().right - PreviewRect().left, 300);
    }
  }
}

TEST_F(ImagePreviewWndTest, EscapeHidesTheVisiblePreviewAndAHiddenGifStopsAnimating) {
  Show(Write("moving.gif", pt::test::TwoFrameGif(100, 80)), {800, 700}, FALSE);
  CD2DImageUI* picture = Picture();
  ASSERT_NE(picture, nullptr);
  ASSERT_TRUE(picture->IsAnimated());
  const UINT before = CD2DImageUITestApi::NextFrameIndex(*picture);
  // Stepping by a single frame matters: after two, a two-frame picture is back at the index it
  // started from.
  Advance(110);  // one frame of two
  EXPECT_NE(CD2DImageUITestApi::NextFrameIndex(*picture), before) << "animating while shown";

  EXPECT_EQ(SendMessageW(Preview(), WM_KEYDOWN, VK_ESCAPE, 0), 0);
  Pump();
  EXPECT_FALSE(container->IsImagePreviewWndVisible());
  const UINT stopped = CD2DImageUITestApi::NextFrameIndex(*picture);
  // The same step moved the index while the preview was shown, so an unchanged index means the
  // animation has stopped. The picture pointer is still valid because hiding does not destroy the
  // window.
  Advance(110);
  EXPECT_EQ(CD2DImageUITestApi::NextFrameIndex(*picture), stopped);
  EXPECT_TRUE(IsWindow(Preview())) << "hidden, kept until the next showing";
}

TEST_F(ImagePreviewWndTest, AnotherWindowsActivationHidesThePreview) {
  Show(Write("small.png", pt::test::SolidPng(300, 200)), {800, 700}, FALSE);
  ASSERT_TRUE(container->IsImagePreviewWndVisible());
  // Showing does not activate the preview, so it is activated here first; only then can it lose
  // the activation to the owner. The check follows without Pump, because the hiding happens within
  // the SetActiveWindow call.
  SetActiveWindow(Preview());
  ASSERT_EQ(GetActiveWindow(), Preview());
  SetActiveWindow(ownerHwnd_);
  EXPECT_FALSE(container->IsImagePreviewWndVisible());
}
