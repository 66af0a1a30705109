// The shadow around a frameless window: the frame's rectangle, when it moves and when it
// paints again, what its picture holds and what it refuses (closing, high contrast, a
// missing picture); then the window template that makes a window cast one, through the
// window's own messages from creation to destruction.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShadowFrameTestApi.h"
#include "duilib/WindowWnd.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/ShadowFrame.h"
#include "mainframe/ShadowImpl.h"
#include "skarn/TKPictureMgr.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/DesktopFixture.h"
#include "support/module/ShadowImplTestApi.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"

namespace {

using pt::DisplayItem;
using pt::DisplayKind;

// As a vector, a rectangle can be compared and printed by the test macros. The values are edges,
// not a position and a size.
std::vector<LONG> R(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// For a handle that is no window the call fails and the result stays at four zeros.
std::vector<LONG> WindowRect(HWND hwnd) {
  RECT rc{0, 0, 0, 0};
  GetWindowRect(hwnd, &rc);
  return R(rc);
}

// The slices of the shadow picture in the layered window's last picture.
std::vector<DisplayItem> Pieces(HWND shadow) {
  std::vector<DisplayItem> out;
  for (const DisplayItem& item : pt::testing::LayeredDisplayList(shadow))
    if (item.kind == DisplayKind::Image) out.push_back(item);
  // The list is empty both when nothing was painted and when a paint had no picture to draw, which
  // the repaint tests rely on.
  return out;
}

// Where the picture's middle went: over the owner, in the shadow window's coordinates.
std::vector<LONG> Middle(HWND shadow) {
  std::vector<DisplayItem> pieces = Pieces(shadow);
  // A full shadow is nine slices in rows of three, so index 4 is the centre and index 0 the top
  // left corner. Any other count gives an empty vector, which fails the comparison instead of
  // reading past the end.
  return pieces.size() == 9 ? R(pieces[4].rect) : std::vector<LONG>{};
}

// Size of the picture last given to the layered window, which can differ from the window's own
// size when a resize did not repaint.
std::vector<int> LayeredSize(HWND shadow) {
  pt::Image pixels = pt::testing::LayeredPixels(shadow);
  return {pixels.Width(), pixels.Height()};
}

// Common leak check for both groups of tests: the number of live pictures after a test must equal
// the number before it.
class ShadowTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    pt::test::ModuleFixture::SetUp();
    // Counted after the module is up, so pictures loaded by its own start are part of the
    // baseline.
    livePics_ = Skarn::_TKUIImgMgr.GetLivePicCount();
  }
  void TearDown() override {
    // Derived fixtures must drop their frames before calling this TearDown, or their pictures are
    // still counted here.
    EXPECT_EQ(Skarn::_TKUIImgMgr.GetLivePicCount(), livePics_) << "every picture was released";
    pt::test::ModuleFixture::TearDown();
  }

  int livePics_ = 0;
};

// ---- the frame ------------------------------------------------------------------------

class ShadowFrameTest : public ShadowTest {
 protected:
  void SetUp() override {
    ShadowTest::SetUp();
    owner_ = pt::testing::PlainPopup({400, 300, 800, 600}, WS_POPUP | WS_VISIBLE);
    ASSERT_NE(owner_, nullptr);
  }
  void TearDown() override {
    // The frame goes first, before its owner window and before the base class counts pictures.
    frame_.reset();
    if (IsWindow(owner_)) DestroyWindow(owner_);
    ShadowTest::TearDown();
  }
  // The frame as the template makes it, around owner_ with margins 10, 12, 14, 16.
  HWND MakeFrame() {
    // The order matters: GetShadowRect needs both the margins from Init and the owner, and Create
    // needs the rectangle. Assigning here also destroys a frame left from an earlier call.
    frame_ = std::make_unique<CShadowFrame>();
    const RECT margins{10, 12, 14, 16};
    frame_->Init(mainframe_res::kImageDefaultShadow, RECT{}, margins);
    frame_->SetOwner(owner_);
    RECT rc{};
    frame_->GetShadowRect(&rc);
    return frame_->Create(owner_, rc, CShadowFrame::kWindowName, CShadowFrame::kWindowStyle,
                          CShadowFrame::kWindowExStyle);
  }

  HWND owner_ = nullptr;
  std::unique_ptr<CShadowFrame> frame_;
};

// For the owner at 400, 300, 800, 600 the left edge is 400 - 10 = 390, the top 300 - 12 = 288, the
// right 800 + 14 = 814 and the bottom 600 + 16 = 616. Without a living owner the result is all
// zeros, not the margins alone.
TEST_F(ShadowFrameTest, TheOwnersRectangleGrownByTheMargins) {
  struct Row {
    const char* name;
    std::function<void(CShadowFrame&, HWND)> setOwner;
    std::vector<LONG> shadow;
  } rows[] = {
      {"no owner", [](CShadowFrame&, HWND) {}, {0, 0, 0, 0}},
      {"an owner", [](CShadowFrame& f, HWND o) { f.SetOwner(o); }, {390, 288, 814, 616}},
      {"an owner that is gone",
       [](CShadowFrame& f, HWND) {
         // A window is made and destroyed to get a handle that is not null but no longer names a
         // window.
         HWND gone = pt::testing::PlainPopup({0, 0, 10, 10});
         DestroyWindow(gone);
         f.SetOwner(gone);
       },
       {0, 0, 0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CShadowFrame frame;
    frame.Init(mainframe_res::kImageDefaultShadow, RECT{}, RECT{10, 12, 14, 16});
    row.setOwner(frame, owner_);
    // Starting from -1 shows that the zeros in the table are written by the call and not left
    // over.
    RECT rc{-1, -1, -1, -1};
    frame.GetShadowRect(&rc);
    EXPECT_EQ(R(rc), row.shadow);
  }
}

TEST_F(ShadowFrameTest, MadeAsALayeredPopupThatPaintsAroundItsOwnerAtOnce) {
  HWND hwnd = MakeFrame();
  ASSERT_NE(hwnd, nullptr);
  WCHAR text[64] = {};
  GetClassNameW(hwnd, text, 64);
  EXPECT_EQ(std::u16string(text), u"KavoPTUIShadow");
  GetWindowTextW(hwnd, text, 64);
  EXPECT_EQ(std::u16string(text), u"KavoPTUIShadow");
  // Popup, disabled, clip siblings and clip children. The visible bit is not among them, although
  // the owner is visible.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)), 0x8E000000u);
  // No activate, layered, tool window and transparent: the shadow takes no focus, has no taskbar
  // button and lets the pointer through.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)), 0x080800A0u);
  EXPECT_EQ(GetWindow(hwnd, GW_OWNER), owner_);
  EXPECT_EQ(WindowRect(hwnd), (std::vector<LONG>{390, 288, 814, 616}));
  // Painted on creation: the picture's middle lies over the owner, its corners in the margins.
  EXPECT_EQ(LayeredSize(hwnd), (std::vector<int>{424, 328}));
  // The picture is 814 - 390 = 424 wide and 616 - 288 = 328 high. Taking off the margins leaves
  // 400 by 300, exactly the owner.
  EXPECT_EQ(Middle(hwnd), (std::vector<LONG>{10, 12, 410, 312}));
  ASSERT_EQ(Pieces(hwnd).size(), 9u);
  EXPECT_EQ(R(Pieces(hwnd)[0].rect), (std::vector<LONG>{0, 0, 10, 12}));

  // The close request is tried both sent and posted, and the pump delivers the posted one before
  // the check.
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
  PostMessageW(hwnd, WM_CLOSE, 0, 0);
  Pump();
  EXPECT_TRUE(IsWindow(hwnd)) << "the shadow never closes on its own";

  frame_.reset();
  EXPECT_FALSE(IsWindow(hwnd)) << "a frame object that goes takes its window";
}

TEST_F(ShadowFrameTest, FollowsTheOwnerAndPaintsAgainOnlyForANewSizeWhenAsked) {
  // Builds a change for the table. The numbers are captured by value because the returned function
  // runs after this call has ended.
  auto moveOwner = [](int x, int y, int cx, int cy) {
    return [=](CShadowFrame&, HWND owner) {
      SetWindowPos(owner, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    };
  };
  struct Row {
    const char* name;
    // Applied to a frame that is already created and painted, just before UpdatePosition.
    std::function<void(CShadowFrame&, HWND)> change;
    BOOL repaintOnResize;
    std::vector<LONG> shadow;
    bool repainted;
  } rows[] = {
      {"a move without resizing", moveOwner(100, 50, 400, 300), TRUE, {90, 38, 514, 366}, false},
      {"a resize with the flag off keeps the old picture",
       moveOwner(400, 300, 500, 400),
       FALSE,
       {390, 288, 914, 716},
       false},
      {"a resize with the flag on",
       moveOwner(400, 300, 500, 400),
       TRUE,
       {390, 288, 914, 716},
       true},
      {"no owner any more leaves the shadow where it is",
       [](CShadowFrame& f, HWND owner) {
         // The owner moves before it is taken away, so a frame that still followed it would be
         // seen at -10, -12.
         SetWindowPos(owner, nullptr, 0, 0, 50, 50, SWP_NOZORDER | SWP_NOACTIVATE);
         f.SetOwner(nullptr);
       },
       TRUE,
       {390, 288, 814, 616},
       false},
      {"an owner handle that is no window",
       [](CShadowFrame& f, HWND) {
         HWND gone = pt::testing::PlainPopup({0, 0, 10, 10});
         DestroyWindow(gone);
         f.SetOwner(gone);
       },
       TRUE,
       {390, 288, 814, 616},
       false},
      {"an owner of no size", moveOwner(400, 300, 0, 0), TRUE, {390, 288, 414, 316}, true},
  };
  // Each row makes its own frame around an owner put back to its first place, so rows do not
  // depend on each other.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND hwnd = MakeFrame();
    ASSERT_NE(hwnd, nullptr);
    ASSERT_EQ(Pieces(hwnd).size(), 9u);
    // Without its picture, a new paint would leave the layered window blank.
    CShadowFrameTestApi::DropPicture(*frame_);
    row.change(*frame_, owner_);
    frame_->UpdatePosition(row.repaintOnResize);
    // Even an owner of no size keeps the margins: 390 to 414 is 10 + 14 wide and 288 to 316 is 12
    // + 16 high.
    EXPECT_EQ(WindowRect(hwnd), row.shadow);
    EXPECT_EQ(Pieces(hwnd).empty(), row.repainted);
    if (!row.repainted) {
      // With the flag off, the window grows to 524 by 428 while its picture stays at the old 424
      // by 328.
      EXPECT_EQ(LayeredSize(hwnd), (std::vector<int>{424, 328}));
    }
    frame_.reset();
    // Restored only after the frame is gone, ready for the next row.
    SetWindowPos(owner_, nullptr, 400, 300, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

TEST_F(ShadowFrameTest, HighContrastOrAMissingPictureDrawsNoShadow) {
  // Switched on before the frame exists, so the paint at creation is the one refused.
  pt::testing::SetHighContrast(true);
  HWND hwnd = MakeFrame();
  ASSERT_NE(hwnd, nullptr);
  // Empty means that no picture was ever handed over, unlike the blank picture left when high
  // contrast starts later.
  EXPECT_TRUE(pt::testing::LayeredPixels(hwnd).Empty()) << "nothing given to the layered window";
  SetWindowPos(owner_, nullptr, 0, 0, 500, 500, SWP_NOZORDER | SWP_NOACTIVATE);
  frame_->UpdatePosition(TRUE);
  EXPECT_EQ(WindowRect(hwnd), (std::vector<LONG>{-10, -12, 514, 516})) << "it still follows";
  EXPECT_TRUE(pt::testing::LayeredPixels(hwnd).Empty());

  pt::testing::SetHighContrast(false);
  frame_->Paint();
  // The owner is now 500 by 500, so the middle runs from 10, 12 to 510, 512, which shows that the
  // size reached under high contrast is used.
  EXPECT_EQ(Middle(hwnd), (std::vector<LONG>{10, 12, 510, 512}));
  CShadowFrameTestApi::DropPicture(*frame_);
  frame_->Paint();
  // A paint without the picture also removes the slices of the paint before it.
  EXPECT_TRUE(Pieces(hwnd).empty());
}

TEST_F(ShadowFrameTest, AShadowDrawnBeforeHighContrastGoesBlankUntilItEnds) {
  HWND hwnd = MakeFrame();
  ASSERT_EQ(Pieces(hwnd).size(), 9u);
  // Neither Paint nor UpdatePosition is called in this test, so the frame has to react to the
  // change of setting itself, both here and when it ends.
  pt::testing::SetHighContrast(true);
  EXPECT_TRUE(Pieces(hwnd).empty()) << "no shadow is left on the screen";
  pt::Image blank = pt::testing::LayeredPixels(hwnd);
  // The size is unchanged, so the old shadow was painted over with clear pixels. It also keeps the
  // loop below from passing on a picture without columns.
  ASSERT_EQ(blank.Width(), 424);
  // Gathered into one flag that stops the loops at the first pixel that is not zero, giving one
  // failure instead of thousands.
  bool clear = true;
  for (int y = 0; y < blank.Height() && clear; ++y)
    for (int x = 0; x < blank.Width() && clear; ++x) clear = blank.Pixel(x, y) == 0;
  EXPECT_TRUE(clear);
  pt::testing::SetHighContrast(false);
  EXPECT_EQ(Middle(hwnd), (std::vector<LONG>{10, 12, 410, 312}));
}

TEST_F(ShadowFrameTest, ThePictureIsLoadedOnceAndTheMarginsEveryTime) {
  CShadowFrame frame;
  // A file that does not exist leaves the frame without a picture but still usable.
  frame.Init(u"no_such_shadow.png", RECT{}, RECT{1, 1, 1, 1});
  EXPECT_FALSE(CShadowFrameTestApi::HasPicture(frame));
  frame.Init(mainframe_res::kImageDefaultShadow, RECT{}, RECT{2, 2, 2, 2});
  EXPECT_TRUE(CShadowFrameTestApi::HasPicture(frame)) << "a first picture that failed is retried";
  // Taken after the first successful load, so a further load would raise the count.
  const int loaded = Skarn::_TKUIImgMgr.GetLivePicCount();
  frame.Init(u"Menu_bk_default.png", RECT{}, RECT{5, 6, 7, 8});
  EXPECT_EQ(Skarn::_TKUIImgMgr.GetLivePicCount(), loaded) << "no second picture";
  frame.SetOwner(owner_);
  RECT rc{};
  frame.GetShadowRect(&rc);
  // The margins of the third Init are in force although its picture was ignored: 400 - 5, 300 - 6,
  // 800 + 7, 600 + 8. No shadow window has to be created for this.
  EXPECT_EQ(R(rc), (std::vector<LONG>{395, 294, 807, 608}));
}

// ---- the template -----------------------------------------------------------------------

// A frameless popup that casts the shadow: every message goes to the template first.
class CShadowedPopup : public DuiLib::CWindowWnd, public CShadowImpl<CShadowedPopup> {
 public:
  explicit CShadowedPopup(bool enable = true, bool ownShadow = false)
      : CShadowImpl<CShadowedPopup>(enable), m_bOwnShadow(ownShadow) {}

  // Corners and margins are results handed back to the template with the picture's name. The own
  // shadow uses 13 on every side, where the default has margins of 11, 14, 12 and 14.
  LPCWSTR GetShadowImage(RECT* corners, RECT* margins) override {
    if (!m_bOwnShadow) return CShadowImpl<CShadowedPopup>::GetShadowImage(corners, margins);
    *corners = RECT{13, 13, 13, 13};
    *margins = *corners;
    return u"Menu_bk_default.png";
  }
  // The default style lacks WS_VISIBLE, so a test can look at the shadow before its window is
  // shown.
  HWND Make(const RECT& rc, DWORD style = WS_POPUP) {
    return Create(nullptr, u"shadowed", style, 0, rc);
  }
  // Null covers both no frame object and a frame without a window. Tests that must tell them apart
  // ask GetShadowFrame directly.
  HWND Shadow() const {
    CShadowFrame* frame = CShadowImplTestApi::GetShadowFrame(*this);
    return frame && frame->IsWindow() ? frame->m_hWnd : nullptr;
  }

  std::vector<UINT> seen;

 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtTestShadowedPopup"; }
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    // The template's result is not used, so every message still reaches the window and is recorded
    // after the template has handled it.
    ProcessShadowMessage(uMsg, wParam, lParam);
    seen.push_back(uMsg);
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
  }

 private:
  bool m_bOwnShadow;
};

class ShadowImplTest : public ShadowTest {};

TEST_F(ShadowImplTest, CreatedWithTheWindowFollowingItAndDestroyedWithIt) {
  HWND other = pt::testing::PlainPopup({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  // Another window is put in front so that a shadow taking the activation would be noticed.
  SetForegroundWindow(other);
  // The object is separate from its window's life, so it can still be asked for its frame after
  // DestroyWindow.
  auto popup = std::make_unique<CShadowedPopup>();
  HWND hwnd = popup->Make({200, 100, 600, 400});
  ASSERT_NE(hwnd, nullptr);
  HWND shadow = popup->Shadow();
  ASSERT_NE(shadow, nullptr) << "made on WM_CREATE";
  EXPECT_EQ(GetWindow(shadow, GW_OWNER), hwnd);
  // Default margins around 200, 100, 600, 400: 200 - 11 = 189, 100 - 14 = 86, 600 + 12 = 612 and
  // 400 + 14 = 414.
  EXPECT_EQ(WindowRect(shadow), (std::vector<LONG>{189, 86, 612, 414}));
  EXPECT_EQ(Middle(shadow), (std::vector<LONG>{11, 14, 411, 314}));
  EXPECT_FALSE(IsWindowVisible(shadow)) << "hidden with its window";
  EXPECT_FALSE(popup->seen.empty()) << "the window still sees its messages";
  EXPECT_EQ(popup->seen.front(), static_cast<UINT>(WM_NCCREATE));

  ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  EXPECT_TRUE(IsWindowVisible(shadow));
  EXPECT_EQ(GetForegroundWindow(), other) << "the shadow takes no activation";

  // A move keeps the picture, a new size paints it again at that size.
  SetWindowPos(hwnd, nullptr, 300, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(WindowRect(shadow), (std::vector<LONG>{289, 136, 712, 464}));
  SetWindowPos(hwnd, nullptr, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The window now spans 300, 150 to 500, 250, so the shadow ends at 512, 264. That makes its
  // picture 512 - 289 = 223 by 264 - 136 = 128.
  EXPECT_EQ(WindowRect(shadow), (std::vector<LONG>{289, 136, 512, 264}));
  EXPECT_EQ(LayeredSize(shadow), (std::vector<int>{223, 128}));
  EXPECT_EQ(Middle(shadow), (std::vector<LONG>{11, 14, 211, 114}));

  // The pointer goes through the shadow to what lies below it.
  EXPECT_EQ(pt::testing::ClickAtScreen({292, 140}), nullptr);
  // The click before this one, at 292, 140, lies inside the shadow's rectangle but outside the
  // window, which starts at 300, 150.
  EXPECT_EQ(pt::testing::ClickAtScreen({305, 155}), hwnd) << "just inside the window";

  DestroyWindow(hwnd);
  EXPECT_FALSE(IsWindow(shadow));
  EXPECT_EQ(CShadowImplTestApi::GetShadowFrame(*popup), nullptr) << "the frame went on WM_DESTROY";
  popup.reset();
  DestroyWindow(other);
}

TEST_F(ShadowImplTest, ShownAndHiddenWithItsWindowHoweverThatHappens) {
  // Each row pairs one way to show a window with a way to hide it. The shadow must follow both,
  // whichever messages they cause.
  struct Row {
    const char* name;
    std::function<void(HWND)> show;
    std::function<void(HWND)> hide;
  } rows[] = {
      {"ShowWindow and SW_HIDE", [](HWND h) { ShowWindow(h, SW_SHOW); },
       [](HWND h) { ShowWindow(h, SW_HIDE); }},
      {"without activation", [](HWND h) { ShowWindow(h, SW_SHOWNA); },
       [](HWND h) { ShowWindow(h, SW_HIDE); }},
      {"SetWindowPos, which sends no WM_SHOWWINDOW",
       [](HWND h) {
         // The zero position and size are ignored because of the no-move and no-size flags, so
         // only the visibility changes.
         SetWindowPos(h, nullptr, 0, 0, 0, 0,
                      SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
       },
       [](HWND h) {
         SetWindowPos(h, nullptr, 0, 0, 0, 0,
                      SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CShadowedPopup popup;
    HWND hwnd = popup.Make({200, 100, 600, 400});
    ASSERT_NE(popup.Shadow(), nullptr);
    row.show(hwnd);
    // The window's own state is checked first, so that a failure below is the shadow's.
    ASSERT_TRUE(IsWindowVisible(hwnd));
    EXPECT_TRUE(IsWindowVisible(popup.Shadow()));
    row.hide(hwnd);
    ASSERT_FALSE(IsWindowVisible(hwnd));
    EXPECT_FALSE(IsWindowVisible(popup.Shadow()));
    DestroyWindow(hwnd);
  }

  // A window made visible has its shadow shown from the start.
  CShadowedPopup visible;
  // ShowWindow is not called here, so the shadow has to appear from the creation alone.
  HWND hwnd = visible.Make({200, 100, 600, 400}, WS_POPUP | WS_VISIBLE);
  ASSERT_NE(visible.Shadow(), nullptr);
  EXPECT_TRUE(IsWindowVisible(visible.Shadow()));
  DestroyWindow(hwnd);
}

TEST_F(ShadowImplTest, TheWindowChoosesItsShadowOrNone) {
  CShadowedPopup own(true, true);
  HWND hwnd = own.Make({200, 100, 600, 400});
  ASSERT_NE(own.Shadow(), nullptr);
  // 13 on every side: 200 - 13 = 187, 100 - 13 = 87, 600 + 13 = 613 and 400 + 13 = 413.
  EXPECT_EQ(WindowRect(own.Shadow()), (std::vector<LONG>{187, 87, 613, 413}));
  EXPECT_EQ(Middle(own.Shadow()), (std::vector<LONG>{13, 13, 413, 313}));
  DestroyWindow(hwnd);

  CShadowedPopup none(false);
  // Made visible, since that is when an enabled template would show a shadow.
  hwnd = none.Make({200, 100, 600, 400}, WS_POPUP | WS_VISIBLE);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(CShadowImplTestApi::GetShadowFrame(none), nullptr);
  // Searching by class name also finds a shadow window that no frame object admits to. It works
  // only because the first popup and its shadow are already destroyed.
  EXPECT_EQ(FindWindowW(u"KavoPTUIShadow", nullptr), nullptr);
  SetWindowPos(hwnd, nullptr, 0, 0, 10, 10, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(CShadowImplTestApi::GetShadowFrame(none), nullptr) << "moving makes none either";
  DestroyWindow(hwnd);
}

TEST_F(ShadowImplTest, AWindowObjectThatGoesFirstTakesItsShadow) {
  // The handles are kept outside the block so that they can be checked after the popup object is
  // gone.
  HWND hwnd = nullptr, shadow = nullptr;
  {
    CShadowedPopup popup;
    hwnd = popup.Make({200, 100, 600, 400});
    shadow = popup.Shadow();
    ASSERT_NE(shadow, nullptr);
  }
  EXPECT_FALSE(IsWindow(shadow));
  // The test does not depend on whether the object's end also destroyed the window; one that is
  // left is removed here.
  if (IsWindow(hwnd)) DestroyWindow(hwnd);
}

}  // namespace
