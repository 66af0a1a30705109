// The image viewer's magnification, panning and input, in a test host window under the
// running module: pictures are loaded into its image control as a load would, and the
// user's mouse and keys reach the host window as real messages.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "ControlsTestHelpers.h"
#include "ImageViewerHost.h"
#include "controls/D2DImageUI.h"
#include "controls/ImageViewerUI.h"
#include "controls/ImageViewerWnd.h"
#include "controls/ResourceIds.h"
#include "support/module/ImageViewerTestApi.h"
#include "support/platform/PictureFixtures.h"
#include "win32/gdi/Image.h"
#include "support/platform/UiFind.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using viewer_test::CViewerHost;
using viewer_test::kHostWithViewer;
using ViewerApi = CImageViewerTestApi;

namespace {

using controls_test::Centre;

// The window size that the expected numbers below derive from. Changing it shifts both limits and,
// with them, the fitted sizes in the tables.
constexpr RECT kHostRect = {0, 0, 900, 700};
// The view of a 900 x 700 window: 170 and 160 pixels less.
constexpr int kWidthLimit = 730;
constexpr int kHeightLimit = 540;

LPARAM Point(int x, int y) { return MAKELPARAM(x, y); }

RECT PosOf(DuiLib::CControlUI* control) { return control->GetPos(); }

// Drives the viewer in a host window through one chain: Open makes the host and shows the viewer,
// Load puts in a picture and recomputes the range, and Click, Wheel and Key then send input to
// that host. Positions are those of the last layout, so a test reads ImageCentre again after a
// change of size. The ASSERT macros in Open and Load leave only the helper that fails, not the
// test that called it.
class ImageViewerMagnifyTest : public viewer_test::ViewerFixture {
 protected:
  // Opens the viewer in place with one message item and a picture of that size loaded into
  // its image control, the range computed and the tree laid out.
  void Open(int width, int height, int items = 1) {
    host = OpenHost(kHostWithViewer, kHostRect);
    ASSERT_TRUE(host);
    AddMessageItems(items);
    CImageViewerUI::ShowImage(&host->pm, u"m0", 0, false);
    Load(width, height);
  }

  // Replaces the picture of an open viewer, so one host can serve a whole table of sizes. The
  // order matters: the picture must be in the control before the range is computed from its size,
  // and the layout comes last.
  void Load(int width, int height) {
    // PTUI_HOME must be set, since std::string cannot be built from a null pointer. The size is
    // part of the name, so rows with different sizes don't overwrite each other's picture.
    std::string file = std::string(std::getenv("PTUI_HOME")) + "/pic-" + std::to_string(width) +
                       "x" + std::to_string(height) + ".png";
    std::vector<uint8_t> png =
        pt::test::SolidPng(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    // The stream is a temporary that closes at the end of this statement. The bytes are therefore
    // written out before the control reads the picture below.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Turns the path into a drive path with backslashes: /tmp/pic-300x200.png becomes
    // C:\tmp\pic-300x200.png.
    std::u16string path = u"C:" + pt::Utf8ToUtf16(file);
    for (char16_t& c : path)
      if (c == u'/') c = u'\\';
    CD2DImageUI* image = ViewerApi::Image();
    ASSERT_TRUE(image);
    image->SetVisible(true);
    image->LoadScaledFromFile(Vrel::CStringW(path.c_str()));
    // The range and the fitted size follow from the natural size, so a picture that did not load
    // must stop here rather than fail later as a wrong range.
    ASSERT_EQ(image->GetImageSize().cx, width);
    // Forgets the zoom of the previous picture, so that the next range starts at its own minimum.
    // The minimum goes first: after a 1600 x 1000 picture it is 730, and a value of 0 would lie
    // below it.
    ViewerApi::Slider()->SetMinValue(0);
    ViewerApi::Slider()->SetValue(0);
    ViewerApi::UpdateMagnifyRange();
    Settle();
  }

  // Lets every pending relayout run and lays the window out.
  void Settle() {
    // 20 ms is more than the 10 ms after which a pending relayout has run. The second round covers
    // a relayout that the first layout itself starts.
    Advance(20);
    host->Layout();
    Advance(20);
    host->Layout();
  }

  int Value() const { return ViewerApi::Slider()->GetValue(); }
  int Minimum() const { return ViewerApi::Slider()->GetMinValue(); }
  int Maximum() const { return ViewerApi::Slider()->GetMaxValue(); }

  // Takes client coordinates for every message. WM_MOUSEWHEEL carries screen coordinates in its
  // lParam, while button and move messages carry client ones, hence the two forms. The real cursor
  // is moved too, so that code asking for the cursor position sees the same point. SendMessageW
  // returns after the handler has run, so a test can check the result at once.
  void Message(UINT message, WPARAM wParam, int x, int y) {
    POINT screen = {x, y};
    ClientToScreen(host->GetHWND(), &screen);
    SetCursorPos(screen.x, screen.y);
    LPARAM lParam = message == WM_MOUSEWHEEL ? Point(screen.x, screen.y) : Point(x, y);
    SendMessageW(host->GetHWND(), message, wParam, lParam);
  }
  // Presses and releases at one point with no time in between, which keeps it clear of both a drag
  // and a hold. It settles the layout, so positions read afterwards are the new ones.
  void Click(POINT pt) {
    Message(WM_LBUTTONDOWN, MK_LBUTTON, pt.x, pt.y);
    Message(WM_LBUTTONUP, 0, pt.x, pt.y);
    Settle();
  }
  // The key flags go in the low word and the signed delta in the high word, so -120 is stored as
  // 0xFF88. It does not settle: a caller that needs the new position must do so itself.
  void Wheel(POINT pt, int delta, bool ctrl = false) {
    WPARAM wParam = MAKEWPARAM(ctrl ? MK_CONTROL : 0, static_cast<WORD>(static_cast<short>(delta)));
    Message(WM_MOUSEWHEEL, wParam, pt.x, pt.y);
  }
  void Key(UINT vk) { SendMessageW(host->GetHWND(), WM_KEYDOWN, vk, 0); }
  // The centre as of the last layout, in client coordinates of the window that holds the viewer,
  // which need not be the host.
  POINT ImageCentre() const {
    return Centre(PosOf(reinterpret_cast<DuiLib::CControlUI*>(ViewerApi::Image())));
  }
  // Null when no window of that class exists.
  HWND SmallTooltip() const { return FindWindowW(u"TKNewTooltipWndClass", nullptr); }

  // Null until a test opens a window. Each test gets a new fixture object, so table tests use the
  // null to open on the first row and only load on the later ones.
  CViewerHost* host = nullptr;
};

}  // namespace

// Fitting shrinks a picture to the tighter of the two limits and never enlarges it. The range then
// ends at twice the natural width.
TEST_F(ImageViewerMagnifyTest, TheRangeGoesFromTheFittedWidthToTwiceTheNaturalOne) {
  struct Row {
    const char* name;
    int width, height;
    int minimum, maximum;
    int shownHeight;
  };
  // Worked sizes: 1600 x 1000 at 730 wide is 730 * 1000 / 1600 = 456 high, within 540. 500 x 1080
  // is too tall, so its width is 540 * 500 / 1080 = 250. For 1 x 5000 the width is 540 / 5000,
  // which truncates to 0.
  const Row rows[] = {
      {.name = "a small picture opens at 100 %",
       .width = 300,
       .height = 200,
       .minimum = 300,
       .maximum = 600,
       .shownHeight = 200},
      {.name = "a wide picture fits the width",
       .width = 1600,
       .height = 1000,
       .minimum = kWidthLimit,
       .maximum = 3200,
       .shownHeight = 456},
      {.name = "a tall picture fits the height",
       .width = 500,
       .height = 1080,
       .minimum = 250,
       .maximum = 1000,
       .shownHeight = kHeightLimit},
      {.name = "a picture of one pixel",
       .width = 1,
       .height = 1,
       .minimum = 1,
       .maximum = 2,
       .shownHeight = 1},
      // Fitted to the height, its width truncates to nothing: no height from a division by it.
      {.name = "a hair-thin picture",
       .width = 1,
       .height = 5000,
       .minimum = 0,
       .maximum = 2,
       .shownHeight = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (!host) Open(row.width, row.height);
    else Load(row.width, row.height);
    EXPECT_EQ(ViewerApi::WidthLimit(), kWidthLimit);
    EXPECT_EQ(ViewerApi::HeightLimit(), kHeightLimit);
    EXPECT_EQ(Minimum(), row.minimum);
    EXPECT_EQ(Maximum(), row.maximum);
    // Load left the value at 0, so this shows that computing the range lifts it to the fitted
    // width.
    EXPECT_EQ(Value(), row.minimum);
    EXPECT_EQ(ViewerApi::Image()->GetFixedWidth(), row.minimum);
    EXPECT_EQ(ViewerApi::Image()->GetFixedHeight(), row.shownHeight);
  }
}

// Taking the margins off 100 x 100 gives -70 and -60, which are held at 1. A 400 x 300 picture
// then fits with a width of 1 by either limit, as 400 / 300 truncates to 1, while the maximum
// still comes from the natural width.
TEST_F(ImageViewerMagnifyTest, AWindowSmallerThanItsMarginsKeepsAViewOfOnePixel) {
  host = OpenHost(kHostWithViewer, {0, 0, 100, 100});
  ASSERT_TRUE(host);
  AddMessageItems(1);
  CImageViewerUI::ShowImage(&host->pm, u"m0", 0, false);
  Load(400, 300);
  EXPECT_EQ(ViewerApi::WidthLimit(), 1);
  EXPECT_EQ(ViewerApi::HeightLimit(), 1);
  EXPECT_EQ(Minimum(), 1) << "the fitted width never drops to nothing";
  EXPECT_EQ(Maximum(), 800);
}

// Load is not called here, so the control has no size to fit. The range must collapse to 0 without
// a division by a zero width.
TEST_F(ImageViewerMagnifyTest, WithoutAPictureTheRangeIsEmpty) {
  host = OpenHost(kHostWithViewer, kHostRect);
  ASSERT_TRUE(host);
  AddMessageItems(1);
  CImageViewerUI::ShowImage(&host->pm, u"m0", 0, false);
  ViewerApi::UpdateMagnifyRange();
  EXPECT_EQ(Minimum(), 0);
  EXPECT_EQ(Maximum(), 0);
  EXPECT_EQ(ViewerApi::Image()->GetFixedHeight(), 0);
  // Although a step moves at least one unit on a tiny range, it must not leave an empty one.
  ViewerApi::MagnifyBy(0.05f);
  EXPECT_EQ(Value(), 0);
}

// The stops are the fitted width, 100 % and 200 %. For 300 x 200 the first two are the same, so
// one plus goes straight from 300 to 600. For 1600 x 1000 they are 730, 1600 and 3200. A further
// press at either end changes nothing.
TEST_F(ImageViewerMagnifyTest, TheButtonsMoveBetweenTheFittedSize100And200Percent) {
  struct Row {
    const char* name;
    int width, height;
    std::vector<std::pair<bool, int>> steps;  // plus?, expected value
  };
  const Row rows[] = {
      {"a small picture", 300, 200, {{true, 600}, {true, 600}, {false, 300}, {false, 300}}},
      {"a large picture",
       1600,
       1000,
       {{true, 1600}, {true, 3200}, {false, 1600}, {false, kWidthLimit}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (!host) Open(row.width, row.height);
    else Load(row.width, row.height);
    for (auto [plus, expected] : row.steps) {
      // Sends the click through the host's paint manager, the route by which the viewer hears of
      // its buttons. The value changes before the call returns, so it is checked without settling.
      host->pm.SendNotify(
          ViewerApi::Viewer()->FindSubControl(plus ? u"btn_slider_plus" : u"btn_slider_minus"),
          DUI_MSGTYPE_CLICK);
      EXPECT_EQ(Value(), expected) << (plus ? "plus" : "minus");
    }
    // Runs the relayout that the last step left pending, so it can't act on the next row's
    // picture.
    Settle();
  }
}

// The fitted width of 730 is below 100 %, so the first click goes to the natural 1600 and the
// second returns.
TEST_F(ImageViewerMagnifyTest, AClickOnALargePictureGoesTo100PercentAndBack) {
  Open(1600, 1000);
  Click(ImageCentre());
  EXPECT_EQ(Value(), 1600);
  EXPECT_EQ(ViewerApi::Image()->GetFixedWidth(), 1600);
  // The centre is read again because the first click changed the picture's size and position.
  Click(ImageCentre());
  EXPECT_EQ(Value(), kWidthLimit);
}

// The fitted size is already 100 % here, so a click that stopped at 100 % would do nothing. It
// goes to 200 % instead.
TEST_F(ImageViewerMagnifyTest, AClickOnASmallPictureGoesTo200PercentAndBack) {
  Open(300, 200);
  Click(ImageCentre());
  EXPECT_EQ(Value(), 600);
  Click(ImageCentre());
  EXPECT_EQ(Value(), 300);
}

// The range is only 10 to 20, so a step that is a small fraction of it would truncate to nothing
// and leave the wheel dead.
TEST_F(ImageViewerMagnifyTest, AWheelStepOfAVerySmallRangeStillMovesOneUnit) {
  Open(10, 10);
  ASSERT_EQ(Value(), 10);
  Wheel(ImageCentre(), 120);
  EXPECT_EQ(Value(), 11);
  Advance(20);
  Wheel(ImageCentre(), -120);
  EXPECT_EQ(Value(), 10);
  Wheel(ImageCentre(), -120);
  EXPECT_EQ(Value(), 10) << "never below the fitted width";
}

// Measures where the cursor lies as a fraction of the picture's width, zooms in, and expects the
// same fraction under the same pixel.
TEST_F(ImageViewerMagnifyTest, TheWheelKeepsThePointUnderTheCursorInPlace) {
  Open(1600, 1000);
  Click(ImageCentre());  // 100 %
  RECT before = PosOf(reinterpret_cast<DuiLib::CControlUI*>(ViewerApi::Image()));
  POINT at = {before.left + (before.right - before.left) / 4, Centre(before).y};
  // A quarter of 1600 lies 400 px left of the picture's centre, which can fall outside the layout.
  // The point is moved inside before the fraction is taken, so both describe the same spot.
  at.x = std::max(at.x, PosOf(ViewerApi::ImageLayout()).left + 10);
  float fraction = static_cast<float>(at.x - before.left) / (before.right - before.left);
  Wheel(at, 120);
  Settle();
  RECT after = PosOf(reinterpret_cast<DuiLib::CControlUI*>(ViewerApi::Image()));
  EXPECT_GT(after.right - after.left, before.right - before.left);
  int under = after.left + static_cast<int>(fraction * (after.right - after.left));
  // Two pixels allow for the truncation to whole pixels in the zoom and in this calculation.
  EXPECT_NEAR(under, at.x, 2);
  // An x of -999 means that no anchor is set. One left over would pull a later relayout towards an
  // old cursor position.
  EXPECT_EQ(ViewerApi::Anchor().x, -999) << "the anchor is used once";
}

TEST_F(ImageViewerMagnifyTest, ADragMovesAMagnifiedPictureAndKeepsItOverTheCentre) {
  Open(1600, 1000);
  Click(ImageCentre());  // 100 %
  RECT start = PosOf(reinterpret_cast<DuiLib::CControlUI*>(ViewerApi::Image()));
  POINT from = Centre(PosOf(ViewerApi::ImageLayout()));
  Message(WM_LBUTTONDOWN, MK_LBUTTON, from.x, from.y);
  // Moving with the button down starts the grab at once, without the wait that a still press
  // needs.
  Message(WM_MOUSEMOVE, MK_LBUTTON, from.x + 40, from.y + 10);
  EXPECT_TRUE(ViewerApi::GrabMode());
  RECT moved = PosOf(reinterpret_cast<DuiLib::CControlUI*>(ViewerApi::Image()));
  EXPECT_EQ(moved.left - start.left, 40);
  EXPECT_EQ(moved.top - start.top, 10);
  // Far more than the picture can travel, so the position is decided by the limit and not by the
  // cursor.
  Message(WM_MOUSEMOVE, MK_LBUTTON, from.x + 5000, from.y);
  RECT far = PosOf(reinterpret_cast<DuiLib::CControlUI*>(ViewerApi::Image()));
  POINT centre = Centre(PosOf(ViewerApi::ImageLayout()));
  EXPECT_LE(far.left, centre.x) << "the picture still covers the layout's centre";
  Message(WM_LBUTTONUP, 0, from.x + 5000, from.y);
  EXPECT_FALSE(ViewerApi::GrabMode());
  // Had the release counted as a click, the value would have gone back from 1600 to 730.
  EXPECT_EQ(Value(), 1600) << "the end of a drag is no click";
}

// Where the press starts decides, not where the cursor goes.
TEST_F(ImageViewerMagnifyTest, ADragThatStartsOnTheMagnifierBarDoesNotPan) {
  Open(1600, 1000);
  Click(ImageCentre());
  ASSERT_TRUE(ViewerApi::Bar()->IsVisible());
  RECT start = PosOf(reinterpret_cast<DuiLib::CControlUI*>(ViewerApi::Image()));
  POINT from = Centre(PosOf(ViewerApi::Bar()));
  Message(WM_LBUTTONDOWN, MK_LBUTTON, from.x, from.y);
  // The bar is 32 px high, so 30 px up from its centre is already over the picture, and still
  // nothing pans.
  Message(WM_MOUSEMOVE, MK_LBUTTON, from.x + 40, from.y - 30);
  EXPECT_FALSE(ViewerApi::GrabMode());
  EXPECT_EQ(PosOf(reinterpret_cast<DuiLib::CControlUI*>(ViewerApi::Image())).left, start.left);
  Message(WM_LBUTTONUP, 0, from.x + 40, from.y - 30);
}

// Both rows enter grab mode after the hold. Only the cursor depends on whether there is anything
// to pan.
TEST_F(ImageViewerMagnifyTest, HoldingTheButtonShowsTheGrabCursorOnlyOnALargerPicture) {
  struct Row {
    const char* name;
    int width, height;
    bool magnify;  // to 100 % first
    bool grab;
  };
  const Row rows[] = {
      {.name = "a picture larger than the view",
       .width = 1600,
       .height = 1000,
       .magnify = true,
       .grab = true},
      {.name = "a picture that fits", .width = 300, .height = 200, .magnify = false, .grab = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (!host) Open(row.width, row.height);
    else Load(row.width, row.height);
    if (row.magnify) Click(ImageCentre());
    POINT at = ImageCentre();
    Message(WM_LBUTTONDOWN, MK_LBUTTON, at.x, at.y);
    // The hold takes 500 ms: at 499 nothing has happened yet, and the next millisecond starts the
    // grab.
    Advance(499);
    EXPECT_FALSE(ViewerApi::GrabMode());
    Advance(1);
    EXPECT_TRUE(ViewerApi::GrabMode());
    // Compares cursor handles, so the second row passes with any cursor other than the grab one.
    EXPECT_EQ(GetCursor() == ViewerApi::GrabCursor(), row.grab);
    Message(WM_LBUTTONUP, 0, at.x, at.y);
    EXPECT_FALSE(ViewerApi::GrabMode());
    Settle();
  }
}

TEST_F(ImageViewerMagnifyTest, TheCursorShowsWhatAClickWouldDo) {
  Open(1600, 1000);
  DuiLib::TEventUI event = {};
  // The cursor event is built by hand and given to the image, because a sent WM_MOUSEMOVE does not
  // make the system ask for a cursor.
  event.Type = DuiLib::UIEVENT_SETCURSOR;
  event.pSender = reinterpret_cast<DuiLib::CControlUI*>(ViewerApi::Image());
  POINT at = ImageCentre();
  Message(WM_MOUSEMOVE, 0, at.x, at.y);
  ViewerApi::Image()->Event(event);
  EXPECT_EQ(GetCursor(), ViewerApi::MagnifyCursor());
  Click(at);  // 100 %
  at = ImageCentre();
  Message(WM_MOUSEMOVE, 0, at.x, at.y);
  ViewerApi::Image()->Event(event);
  EXPECT_EQ(GetCursor(), ViewerApi::ReduceCursor());
  // Without this the comparisons above could pass on two null handles.
  EXPECT_TRUE(ViewerApi::MagnifyCursor() && ViewerApi::ReduceCursor() && ViewerApi::GrabCursor());
}

TEST_F(ImageViewerMagnifyTest, TheBarShowsWhileTheMouseIsOverTheView) {
  Open(300, 200);
  ASSERT_TRUE(ViewerApi::Bar());
  EXPECT_FALSE(ViewerApi::Bar()->IsVisible()) << "at the fitted size the bar waits for the mouse";
  POINT inside = Centre(PosOf(ViewerApi::ImageLayout()));
  Message(WM_MOUSEMOVE, 0, inside.x, inside.y);
  ASSERT_TRUE(ViewerApi::Bar()->IsVisible());
  RECT bar = PosOf(ViewerApi::Bar());
  RECT client = {};
  GetClientRect(host->GetHWND(), &client);
  // The bar keeps 20 px from the bottom edge and is 32 px high, which puts its top at 52. It is
  // 160 px wide and centred in the client area.
  EXPECT_EQ(bar.bottom, client.bottom - 20);
  EXPECT_EQ(bar.top, client.bottom - 52);
  EXPECT_EQ(bar.right - bar.left, 160);
  EXPECT_EQ((bar.left + bar.right) / 2, (client.left + client.right) / 2);
  RECT layout = PosOf(ViewerApi::ImageLayout());
  POINT outside = {layout.left - 1, layout.top - 1};
  // A layout that starts at the client's edge has no point up and left of it inside the window,
  // and then this part is skipped.
  if (outside.x >= 0 && outside.y >= 0) {
    Message(WM_MOUSEMOVE, 0, outside.x, outside.y);
    EXPECT_FALSE(ViewerApi::Bar()->IsVisible());
  }
}

TEST_F(ImageViewerMagnifyTest, ThePercentageTipShowsAndClosesAfterTwoSeconds) {
  Open(1600, 1000);
  POINT inside = Centre(PosOf(ViewerApi::ImageLayout()));
  Message(WM_MOUSEMOVE, 0, inside.x, inside.y);  // the bar shows with the mouse over the view
  ASSERT_TRUE(ViewerApi::Slider()->IsVisible());
  // Goes from the fitted 730 to 1600, the natural width, which is why the tip reads 100%.
  host->pm.SendNotify(ViewerApi::Viewer()->FindSubControl(u"btn_slider_plus"), DUI_MSGTYPE_CLICK);
  HWND tip = SmallTooltip();
  ASSERT_TRUE(tip);
  EXPECT_TRUE(IsWindowVisible(tip));
  EXPECT_TRUE(ViewerApi::Running(ViewerApi::Timer::MagnifyTip));
  DuiLib::CPaintManagerUI* tipManager = pt::test::UiManagerOf(tip);
  ASSERT_TRUE(tipManager);
  EXPECT_EQ(tipManager->FindControl(u"text")->GetText().View(), u"100%");
  // Stops one millisecond short of the two seconds, so a tip that closes early is caught as well
  // as one that stays.
  Advance(1999);
  EXPECT_TRUE(IsWindow(tip) && IsWindowVisible(tip));
  Advance(1);
  // Closing may either destroy or hide the tip, and both pass.
  EXPECT_FALSE(IsWindow(tip) && IsWindowVisible(tip));
}

// With three items the indexes run from 0 to 2. A step that moves starts a pause of 300 ms in
// which further steps are dropped.
TEST_F(ImageViewerMagnifyTest, KeysCloseAndStepWithAPause) {
  Open(300, 200, 3);
  Key(VK_RIGHT);
  EXPECT_EQ(ViewerApi::Current(), 1);
  Key(VK_RIGHT);
  EXPECT_EQ(ViewerApi::Current(), 1) << "a second step within 300 ms is ignored";
  Advance(300);
  Key(VK_RIGHT);
  EXPECT_EQ(ViewerApi::Current(), 2);
  Advance(300);
  Key(VK_RIGHT);
  EXPECT_EQ(ViewerApi::Current(), 2);
  EXPECT_FALSE(ViewerApi::Running(ViewerApi::Timer::Navigation)) << "no pause when nothing moved";
  // Works with no wait because the failed step at the end started no pause.
  Key(VK_LEFT);
  EXPECT_EQ(ViewerApi::Current(), 1);
  Key(VK_CONTROL);
  EXPECT_TRUE(ViewerApi::Viewer()->IsVisible());
  Key(VK_ESCAPE);
  EXPECT_FALSE(ViewerApi::Viewer()->IsVisible());
  // Lets the pause of the last step run out. Otherwise the key below would be ignored for that
  // reason, and the test would not show that hiding matters.
  Advance(300);
  Key(VK_LEFT);
  EXPECT_EQ(ViewerApi::Current(), 1) << "a hidden viewer takes no keys";
}

// Wheel down goes to the next item and wheel up to the previous one, under the same 300 ms pause
// as the keys.
TEST_F(ImageViewerMagnifyTest, CtrlWheelStepsWithAPause) {
  Open(300, 200, 3);
  POINT at = ImageCentre();
  Wheel(at, -120, true);
  EXPECT_EQ(ViewerApi::Current(), 1);
  Wheel(at, -120, true);
  EXPECT_EQ(ViewerApi::Current(), 1);
  Advance(300);
  Wheel(at, 120, true);
  EXPECT_EQ(ViewerApi::Current(), 0);
  EXPECT_EQ(Value(), 300) << "Ctrl+wheel does not magnify";
}

TEST_F(ImageViewerMagnifyTest, AClickBesideThePictureClosesInPlaceButNotInTheWindow) {
  Open(300, 200);
  RECT image = PosOf(reinterpret_cast<DuiLib::CControlUI*>(ViewerApi::Image()));
  RECT layout = PosOf(ViewerApi::ImageLayout());
  POINT beside = {image.left - 20, Centre(image).y};
  // The point must be beside the picture but still in the view, or the click would test something
  // else.
  ASSERT_TRUE(PtInRect(&layout, beside));
  Click(beside);
  EXPECT_FALSE(ViewerApi::Viewer()->IsVisible());

  CImageViewerUI::ShowImage(&host->pm, u"m0", 0, true);
  // The backend has no message "m0": the load that opening runs leaves no picture.
  Load(1600, 1000);
  HWND window = ViewerApi::Window()->GetHWND();
  ASSERT_TRUE(IsWindowVisible(window));
  // Sent directly, since the Message helper always addresses the host and the viewer now sits in
  // its own window.
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, Point(5, 5));
  SendMessageW(window, WM_LBUTTONUP, 0, Point(5, 5));
  EXPECT_TRUE(ViewerApi::Viewer()->IsVisible());
  EXPECT_TRUE(IsWindowVisible(window));
}

// A hundred size messages leave one timer pending and the zoom untouched. Only the timer's
// relayout acts on the size that is current by then.
TEST_F(ImageViewerMagnifyTest, ResizesAreCoalescedIntoOneRelayout) {
  Open(1600, 1000);
  host->pm.SendNotify(ViewerApi::Viewer()->FindSubControl(u"btn_slider_plus"), DUI_MSGTYPE_CLICK);
  Settle();
  ASSERT_EQ(Value(), 1600);
  for (int i = 0; i < 100; ++i) SendMessageW(host->GetHWND(), WM_SIZE, 0, MAKELPARAM(900, 700));
  EXPECT_TRUE(ViewerApi::Running(ViewerApi::Timer::Relayout));
  EXPECT_EQ(Value(), 1600);
  SetWindowPos(host->GetHWND(), nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
  Advance(10);
  EXPECT_FALSE(ViewerApi::Running(ViewerApi::Timer::Relayout));
  // The width limit is 700 - 170 = 530. At that width the picture is 331 high, within 500 - 160 =
  // 340, so the width decides. The old value of 1600 would still lie in the new range, yet it is
  // dropped.
  EXPECT_EQ(ViewerApi::WidthLimit(), 530);
  EXPECT_EQ(Minimum(), 530);
  EXPECT_EQ(Value(), 530) << "a new view width starts again at the fitted size";
}

TEST_F(ImageViewerMagnifyTest, InItsWindowTheWheelMagnifiesAndEscapeHidesTheWindow) {
  Open(1600, 1000, 2);
  CImageViewerUI::ShowImage(&host->pm, u"m0", 0, true);
  // The backend has no message "m0": the load that opening runs leaves no picture.
  Load(1600, 1000);
  HWND window = ViewerApi::Window()->GetHWND();
  ASSERT_TRUE(IsWindowVisible(window));
  Advance(20);
  // Settle lays out only the host, so the viewer's window needs its own layout before positions in
  // it are read.
  ViewerApi::Window()->GetPaintManager()->UpdateLayout();
  int fitted = Value();
  POINT at = ImageCentre();
  POINT screen = at;
  // The picture's position is now relative to the viewer's window, so that window and not the host
  // converts it for the wheel message.
  ClientToScreen(window, &screen);
  SetCursorPos(screen.x, screen.y);
  SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(screen.x, screen.y));
  EXPECT_GT(Value(), fitted);
  SendMessageW(window, WM_KEYDOWN, VK_RIGHT, 0);
  EXPECT_EQ(ViewerApi::Current(), 1);
  SendMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_FALSE(ViewerApi::Viewer()->IsVisible());
}
