// Chat images with still pictures: thumbnails reduced to 1,080 on their longer side, the file
// policy's verdict, the display size, the outlined sign without a picture, bad files, the button's
// mouse rules and the container's enter and leave notifications.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ChatImageTestApi.h"
#include "ChatImageTestWindow.h"
#include "controls/ChatImageContainerUI.h"
#include "controls/ChatImageUI.h"
#include "controls/ControlFactory.h"
#include "host/IFileRestrictionService.h"
#include "sim/SimScript.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/PictureFixtures.h"
#include "testing/Drawing.h"
#include "win32/Path.h"
#include "win32/Win32.h"

namespace {

using pt::DisplayItem;
using pt::DisplayKind;

// Drives chat image controls in a 400 x 300 pop-up and checks them by their state, their recorded
// drawing and the notifications the window collected. Tests write their files into a pictures
// folder below PTUI_HOME, put controls into the window's list with Add and read what they draw
// with Painted. The row loops take their control out of the list at the end of a pass, so the next
// one is laid out in the same place. The window has to be open before a control is added, because
// Add uses its list and its paint manager.
class ChatImageTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    pt::test::ModuleFixture::SetUp();
    // getenv answers null for an unset variable and a path cannot be built from null, so PTUI_HOME
    // has to be set by the time this runs, after the base set-up.
    folder_ = std::filesystem::path(std::getenv("PTUI_HOME")) / "pictures";
    std::filesystem::create_directories(folder_);
    // A fatal failure here keeps the test body from running, so the tests use window_.list without
    // checking it for null.
    ASSERT_TRUE(window_.Open(400, 300));
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp, when there may be no window to destroy.
    if (IsWindow(window_.GetHWND())) DestroyWindow(window_.GetHWND());
    pt::test::ModuleFixture::TearDown();
  }

  // Writes bytes to a file of the data root; answers its Windows path.
  Vrel::CStringW File(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::filesystem::path path = folder_ / name;
    // The stream is a temporary: it is flushed and closed at the end of this statement, before a
    // control opens the path. An existing file of that name is replaced, and an empty vector
    // leaves a file of zero length.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return Vrel::CStringW(pt::FromNativePath(path.string()));
  }
  Vrel::CStringW Png(const std::string& name, int width, int height) {
    return File(name, pt::test::SolidPng(width, height));
  }
  // Sizes the control, appends it to the list and lays the window out at once, so its position is
  // valid for painting and mouse input on return. A later change of size needs its own
  // UpdateLayout. A null policy makes a control that blocks nothing.
  CChatImageUI* Add(IFileRestrictionService* policy, int width = 100, int height = 80) {
    auto* image = new CChatImageUI(policy);
    image->SetFixedWidth(width);
    image->SetFixedHeight(height);
    window_.list->Add(image);
    window_.pm.UpdateLayout();
    return image;
  }
  // The host application's own policy, which answers by the restrictions a test sets through the
  // host's script.
  IFileRestrictionService* Policy() { return Host().App().GetFilePolicyMgr(); }
  // What the control draws in a recording DC of the window's size.
  std::vector<DisplayItem> Painted(CChatImageUI* image) {
    HDC dc = pt::CreateRecordingDC(400, 300, 96);
    image->PaintBkImage(dc);
    // The items are copied out before the DC is deleted. Clip entries and covered items are left
    // out, so a test can count just what remains to be seen.
    std::vector<DisplayItem> items;
    for (const DisplayItem& item : pt::testing::DisplayList(dc))
      if (item.kind != DisplayKind::Clip && !item.covered) items.push_back(item);
    DeleteDC(dc);
    return items;
  }

  std::filesystem::path folder_;
  CChatImageTestWindow window_;
};

TEST_F(ChatImageTest, ThumbnailsAreReducedTo1080OnTheLongerSideAndKeepTheFileSize) {
  // The expected size is the original times 1,080 / longer side: 1200 x 100 is scaled by 0.9 to
  // 1080 x 90. The last row has a longer side of exactly 1,080 and stays as it is.
  struct Row {
    const char* name;
    int width, height;
    int reducedWidth, reducedHeight;
  } rows[] = {
      {"wide", 2160, 1440, 1080, 720},    {"tall", 1440, 2160, 720, 1080},
      {"square", 1500, 1500, 1080, 1080}, {"one side over", 1200, 100, 1080, 90},
      {"within", 1080, 800, 1080, 800},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatImageUI* image = Add(nullptr);
    image->SetThumbnailImage(Png(std::string(row.name) + ".png", row.width, row.height), true);
    // With true as the second argument the picture has to be loaded when the call returns; the
    // test of bad files passes false and calls LoadPicture itself.
    ASSERT_TRUE(image->IsPictureLoaded());
    const Skarn::CTKImage& picture = ChatImageTestApi::Picture(*image);
    EXPECT_EQ(picture.GetImageWidth(), row.reducedWidth);
    EXPECT_EQ(picture.GetImageHeight(), row.reducedHeight);
    // The display size comes from the file, not from the reduced bitmap: 2160 x 1440 is still
    // reported while the bitmap held is 1080 x 720.
    SIZE display = image->GetDisplaySize();
    EXPECT_EQ(display.cx, row.width);
    EXPECT_EQ(display.cy, row.height);
    EXPECT_FALSE(picture.IsGif());
    window_.list->Remove(image);
  }
}

TEST_F(ChatImageTest, TheFilePolicyKeepsBlockedFilesOutAndTheCurrentPictureShown) {
  // The three pictures differ in width, so the width alone tells which one is shown: 40 means that
  // the first picture stayed, 50 that a blocked file got in, 60 that the reviewed one replaced it.
  Vrel::CStringW shown = Png("shown.png", 40, 30);
  Vrel::CStringW blocked = Png("blocked.png", 50, 50);
  Vrel::CStringW reviewed = Png("reviewed.png", 60, 60);
  // The first flag restricts the file and the second is the answer of the secondary rule. True for
  // both lets the file through, as the third row expects.
  Host().Script().SetFileRestriction(std::u16string(blocked.GetString()), true, false);
  Host().Script().SetFileRestriction(std::u16string(reviewed.GetString()), true, true);
  struct Row {
    const char* name;
    Vrel::CStringW path;
    bool full;
    int width;  // the picture shown afterwards
  } rows[] = {
      {"blocked full picture", blocked, true, 40},
      {"blocked thumbnail", blocked, false, 40},
      {"restricted with a secondary rule", reviewed, true, 60},
      {"not restricted", shown, false, 40},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatImageUI* image = Add(Policy());
    image->SetFullImage(shown, true);
    ASSERT_EQ(ChatImageTestApi::Picture(*image).GetImageWidth(), 40);
    // Forgets what was asked while the first picture was loaded, so that asked[0] below belongs to
    // the row's own path.
    Host().App().FileRestrictions().ClearQuestions();
    if (row.full) image->SetFullImage(row.path, true);
    else image->SetThumbnailImage(row.path, true);
    EXPECT_TRUE(image->IsPictureLoaded());
    EXPECT_EQ(ChatImageTestApi::Picture(*image).GetImageWidth(), row.width);
    // The restriction first; the secondary rule is asked only about a restricted file.
    const auto& asked = Host().App().FileRestrictions().Questions();
    // Stops the test here when nothing was asked, since indexing an empty list is undefined.
    ASSERT_FALSE(asked.empty());
    EXPECT_STREQ(asked[0].op, "IsRestricted");
    EXPECT_EQ(asked[0].path, std::u16string(row.path.GetString()));
    window_.list->Remove(image);
  }
  // Without a policy there is nobody to ask, so even a path with a restriction set on it is not
  // blocked.
  CChatImageUI* unguarded = Add(nullptr);
  EXPECT_FALSE(unguarded->IsFileBlocked(blocked));
}

TEST_F(ChatImageTest, LayoutsBuildChatImagesWithTheAppModulesFilePolicy) {
  Vrel::CStringW blocked = Png("blocked.png", 50, 50);
  Host().Script().SetFileRestriction(std::u16string(blocked.GetString()), true, false);
  DuiLib::CControlUI* made = CreateCommonControl(u"chatimage");
  // The cast gives null both for a name the factory does not know and for a control of another
  // class, so one check covers the two.
  auto* image = dynamic_cast<CChatImageUI*>(made);
  ASSERT_NE(image, nullptr);
  // The test hands over no policy, so this can be true only if the factory gave the control the
  // one that holds the restriction.
  EXPECT_TRUE(image->IsFileBlocked(blocked));
  // The control was never added to a parent, so the test has to delete it.
  delete made;
  DuiLib::CControlUI* container = CreateCommonControl(u"ChatImageContainer");
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->GetInterface(u"ChatImageContainer"), container);
  delete container;
}

TEST_F(ChatImageTest, WithoutAPictureTheControlAsksForItsIndicatorAndDrawsAnOutlinedSign) {
  // A box with room shows the picture sign centred in its faint outline, so it never reads
  // as empty; one too small for the sign keeps the outline alone.
  struct Row {
    const char* name;
    int width, height;
    bool sign;
  } rows[] = {{"room for the sign", 100, 80, true}, {"too small", 30, 30, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatImageUI* image = Add(nullptr, row.width, row.height);
    auto items = Painted(image);
    // The outline comes first and the sign second; a 30 x 30 box has the outline only.
    ASSERT_EQ(items.size(), row.sign ? 2u : 1u);
    EXPECT_EQ(items[0].kind, DisplayKind::Shape);
    EXPECT_FALSE(items[0].shape.filled);
    EXPECT_EQ(items[0].shape.argb, 0xFFF8F8F8u);
    if (row.sign) {
      EXPECT_EQ(items[1].kind, DisplayKind::Image);
      const RECT box = image->GetPos(), sign = items[1].rect;
      // The margins are compared exactly, which works only while box and sign differ by an even
      // number of pixels.
      EXPECT_EQ(sign.left - box.left, box.right - sign.right) << "centred across";
      EXPECT_EQ(sign.top - box.top, box.bottom - sign.bottom) << "centred down";
    }
    window_.list->Remove(image);
  }
  CChatImageUI* image = Add(nullptr);
  image->SetEmptySignShown(false);
  // The default 100 x 80 box has room for the sign, so the single item left shows that the setting
  // removed it.
  EXPECT_EQ(Painted(image).size(), 1u) << "a row's own failure sign stands in its place";
  image->SetEmptySignShown(true);
  // Without a picture the display size is a fixed 60 x 60, whatever the control measures, scaled
  // by the DPI: at 144 it is 60 x 144 / 96 = 90.
  SIZE size = image->GetDisplaySize();
  EXPECT_EQ(size.cx, 60);
  EXPECT_EQ(size.cy, 60);
  window_.pm.SetDPI(144);
  size = image->GetDisplaySize();
  EXPECT_EQ(size.cx, 90);
  EXPECT_EQ(size.cy, 90);
}

TEST_F(ChatImageTest, BadFilesLeaveTheControlEmptyWithItsOutline) {
  std::vector<uint8_t> png = pt::test::SolidPng(20, 20);
  // The first half still begins with the PNG signature, so the file is recognisable but its data
  // breaks off.
  std::vector<uint8_t> cut(png.begin(), png.begin() + png.size() / 2);
  struct Row {
    const char* name;
    std::string file;
    std::vector<uint8_t> bytes;
    bool loads;
  } rows[] = {
      {"an empty file", "empty.gif", {}, false},
      {"a truncated PNG", "cut.png", cut, false},
      {"a truncated GIF", "cut.gif", {'G', 'I', 'F', '8', '9', 'a', 10, 0}, false},
      {"text", "notes.jpg", {'h', 'e', 'l', 'l', 'o'}, false},
      {"a .gif holding a PNG is a still picture", "still.gif", png, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatImageUI* image = Add(nullptr);
    // False puts off the loading, so the result of LoadPicture can be checked on its own: 1 for a
    // loaded picture, 0 for a file that cannot be read.
    image->SetFullImage(File(row.file, row.bytes), false);
    EXPECT_EQ(image->LoadPicture(), row.loads ? 1 : 0);
    EXPECT_EQ(image->IsPictureLoaded(), row.loads);
    // The content decides, not the extension: still.gif holds a PNG and is not treated as an
    // animation.
    EXPECT_FALSE(ChatImageTestApi::Picture(*image).IsGif());
    EXPECT_FALSE(ChatImageTestApi::Registered(*image));
    // A picture alone, or the outline with the sign that stands in for it.
    auto items = Painted(image);
    ASSERT_EQ(items.size(), row.loads ? 1u : 2u);
    EXPECT_EQ(items[0].kind, row.loads ? DisplayKind::Image : DisplayKind::Shape);
    window_.list->Remove(image);
  }
  CChatImageUI* missing = Add(nullptr);
  missing->SetFullImage(Vrel::CStringW(u"C:\\no\\such\\picture.png"), true);
  EXPECT_FALSE(missing->IsPictureLoaded());
}

TEST_F(ChatImageTest, AStillPictureIsRenderedOncePerControlSize) {
  CChatImageUI* image = Add(nullptr, 100, 80);
  image->SetFullImage(Png("still.png", 300, 200), true);
  auto first = Painted(image);
  ASSERT_EQ(first.size(), 1u);
  // The handle identifies the buffer: if the second paint rendered again into a new bitmap while
  // this one was still held, the handle would differ.
  HBITMAP buffer = ChatImageTestApi::FrontBitmap(*image);
  ASSERT_NE(buffer, nullptr);
  Painted(image);
  EXPECT_EQ(ChatImageTestApi::FrontBitmap(*image), buffer) << "the same size paints the buffer";
  image->SetFixedWidth(120);
  // A new fixed width reaches the control's position only through a layout.
  window_.pm.UpdateLayout();
  auto resized = Painted(image);
  ASSERT_EQ(resized.size(), 1u);
  EXPECT_EQ(resized[0].rect.right - resized[0].rect.left, 120);
  // The buffer has the size of the control, 120 x 80, not the 300 x 200 of the picture.
  RECT front = ChatImageTestApi::FrontRect(*image);
  EXPECT_EQ(front.right - front.left, 120);
  EXPECT_EQ(front.bottom - front.top, 80);
}

// Mouse input in window coordinates, through the window's paint manager.
void Mouse(HWND hwnd, UINT message, int x, int y) {
  // SendMessageW returns after the window has handled the message, so a test can check state and
  // notifications straight away.
  SendMessageW(hwnd, message, message == WM_MOUSEMOVE ? 0 : MK_LBUTTON, MAKELPARAM(x, y));
}

TEST_F(ChatImageTest, AClickNeedsThePressAndTheReleaseInsideTheControl) {
  CChatImageUI* image = Add(nullptr, 100, 80);
  HWND hwnd = window_.GetHWND();
  struct Row {
    const char* name;
    POINT release;
    bool click;
  } rows[] = {
      {"released inside", {50, 40}, true},
      {"released outside", {250, 200}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    window_.notes.clear();
    Mouse(hwnd, WM_LBUTTONDOWN, 20, 20);
    // The mask leaves other state bits out of the comparison, such as those for hovering.
    EXPECT_EQ(ChatImageTestApi::State(*image) & (UISTATE_PUSHED | UISTATE_CAPTURED),
              UINT(UISTATE_PUSHED | UISTATE_CAPTURED));
    // The second row moves to 250,200, outside the 100 x 80 control. Capture still brings it the
    // move, which takes the pushed state away, and so the release makes no click.
    Mouse(hwnd, WM_MOUSEMOVE, row.release.x, row.release.y);
    EXPECT_EQ((ChatImageTestApi::State(*image) & UISTATE_PUSHED) != 0, row.click);
    Mouse(hwnd, WM_LBUTTONUP, row.release.x, row.release.y);
    // The release ends both states, with or without a click.
    EXPECT_EQ(ChatImageTestApi::State(*image) & (UISTATE_PUSHED | UISTATE_CAPTURED), 0u);
    int clicks = 0;
    // The window records what its controls send, of whatever type, so both type and sender are
    // compared.
    for (const auto& [type, sender] : window_.notes)
      if (type == u"click" && sender == image) ++clicks;
    EXPECT_EQ(clicks, row.click ? 1 : 0);
  }
  window_.notes.clear();
  Mouse(hwnd, WM_MOUSEMOVE, 30, 30);
  // This message carries screen coordinates. The pop-up has no frame and stands at the screen's
  // origin, so 30,30 is the same point in both systems.
  SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(30, 30));
  int menus = 0;
  for (const auto& [type, sender] : window_.notes)
    if (type == u"contextmenu" && sender == image) ++menus;
  EXPECT_EQ(menus, 1);
}

TEST_F(ChatImageTest, TheContainerTellsTheMouseEnteringAndLeaving) {
  auto* container = new CChatImageContainerUI;
  container->SetFixedHeight(100);
  window_.list->Add(container);
  window_.pm.UpdateLayout();
  HWND hwnd = window_.GetHWND();
  Mouse(hwnd, WM_MOUSEMOVE, 50, 50);
  // The container is 100 high, so y = 250 is below it but still inside the 300 high window.
  Mouse(hwnd, WM_MOUSEMOVE, 50, 250);
  std::vector<std::u16string> types;
  for (const auto& [type, sender] : window_.notes)
    if (sender == container) types.push_back(type);
  // Comparing the whole list also rules out a repeated notification and a wrong order.
  EXPECT_EQ(types, (std::vector<std::u16string>{u"mouseenter", u"mouseleave"}));
}

}  // namespace
