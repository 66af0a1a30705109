// The layered frame around a target: where it goes, what its picture holds (read from the
// layered window's display list), when it paints again, the stacking order it leaves, and
// what it refuses (closing, high contrast, a missing picture).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ControlsTestHelpers.h"
#include "LayeredWndFrameTestApi.h"
#include "controls/LayeredWndFrame.h"
#include "skarn/TKPictureMgr.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/RectAsserts.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"

namespace {

using controls_test::R;
using pt::DisplayItem;
using pt::DisplayKind;

// As a vector of left, top, right, bottom in screen coordinates, a rectangle can be compared in
// one expectation and printed when it differs.
std::vector<LONG> WindowRect(HWND hwnd) { return R(pt::testing::WindowRectOf(hwnd)); }

// The pieces of the frame's picture: the panel's nine slices, drawn as images.
std::vector<DisplayItem> Pieces(HWND frame) {
  // Keeps the drawing order, on which the fixed indexes used below depend: 0 is the top left
  // corner and 4 the middle.
  std::vector<DisplayItem> out;
  for (const DisplayItem& item : pt::testing::LayeredDisplayList(frame))
    if (item.kind == DisplayKind::Image) out.push_back(item);
  return out;
}

// The middle slice lies over the target; its source tells which picture was drawn.
const DisplayItem* Middle(const std::vector<DisplayItem>& pieces) {
  // Null unless exactly nine pieces were drawn, so callers assert it before reading. The pointer
  // goes into the vector passed in: with a temporary, as in Middle(Pieces(hwnd))->rect, it holds
  // only until the end of that expression.
  return pieces.size() == 9 ? &pieces[4] : nullptr;
}

class LayeredWndFrameTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    pt::test::ModuleFixture::SetUp();
    // Counted before any frame exists; TearDown expects the same number once the frame is gone.
    livePics_ = Skarn::_TKUIImgMgr.GetLivePicCount();
    owner_ = pt::testing::PlainPopup({0, 0, 800, 600}, WS_POPUP | WS_VISIBLE);
    ASSERT_NE(owner_, nullptr);
  }
  void TearDown() override {
    // The frame goes first: the count below must not include its pictures, and destroying the
    // owner would take an owned popup with it.
    frame_.reset();
    EXPECT_EQ(Skarn::_TKUIImgMgr.GetLivePicCount(), livePics_) << "the frame released its pictures";
    if (IsWindow(owner_)) DestroyWindow(owner_);
    pt::test::ModuleFixture::TearDown();
  }
  // Uses one margin for all four sides. A frame left from an earlier call is destroyed when the
  // new one is assigned, and its window handle is then stale.
  HWND MakeFrame(int margin = 14) {
    frame_ = std::make_unique<CLayeredWndFrame>();
    return frame_->Create(owner_, 0, 0, margin, margin, margin, margin);
  }

  HWND owner_ = nullptr;
  std::unique_ptr<CLayeredWndFrame> frame_;
  int livePics_ = 0;
};

TEST_F(LayeredWndFrameTest, CreatesAnInactiveLayeredPopupUnderItsParent) {
  CLayeredWndFrame lone;
  EXPECT_EQ(lone.Create(nullptr, 0, 0, 1, 1, 1, 1), nullptr);
  // A handle that names no window is refused just like null, and the frame stays without a window.
  EXPECT_EQ(lone.Create(reinterpret_cast<HWND>(0x5555), 0, 0, 1, 1, 1, 1), nullptr);
  EXPECT_FALSE(lone.IsWindow());

  HWND hwnd = MakeFrame();
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(frame_->m_hWnd, hwnd);
  WCHAR text[32] = {};
  GetWindowTextW(hwnd, text, 32);
  EXPECT_EQ(std::u16string(text), u"PTFrameWnd");
  // The low word is masked off, so only the general style bits are compared. WS_VISIBLE is not
  // among them: the window starts hidden and ShowAtFrameRect shows it.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)) & 0xFFFF0000u, 0x86000000u);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)), 0x080800A0u);
  // The rectangle the window is created with; the frame's own rectangle is applied by
  // ShowAtFrameRect or PlaceAroundTarget.
  EXPECT_EQ(WindowRect(hwnd), (std::vector<LONG>{0, 0, 30, 30}));
  // For a popup GetParent returns the owner, which is how this reads the parent given to Create.
  EXPECT_EQ(GetParent(hwnd), owner_);
  EXPECT_EQ(CLayeredWndFrameTestApi::GetRectMode(*frame_), CLayeredWndFrame::kExplicitRect);
  EXPECT_EQ(CLayeredWndFrameTestApi::GetStyle(*frame_), CLayeredWndFrame::kStyleAtList);
  EXPECT_EQ(frame_->GetTargetWindow(), owner_) << "without a target, the parent";
  EXPECT_EQ(frame_->Create(owner_, 0, 0, 1, 1, 1, 1), nullptr) << "one window per frame";
  frame_->Destroy();
  EXPECT_FALSE(IsWindow(hwnd));
  frame_->Destroy();  // a second time does nothing
}

TEST_F(LayeredWndFrameTest, CoversItsRectangleGrownByTheMarginsAndFramesTheTarget) {
  HWND target = pt::testing::PlainPopup({400, 300, 600, 400}, WS_POPUP | WS_VISIBLE);
  // `frame` is in screen coordinates, `middle` in the frame window's own. With margin 14, {100,
  // 100, 300, 200} grows to {86, 86, 314, 214}. In the second row the middle follows the target
  // and not the explicit rectangle: the target's left 400 less the frame's left 381 gives 19.
  struct Row {
    const char* name;
    int mode;
    RECT explicitRect;
    bool withTarget;
    std::vector<LONG> frame;
    std::vector<LONG> middle;  // empty: nothing drawn
  } rows[] = {
      {"an explicit rectangle",
       1,
       {100, 100, 300, 200},
       false,
       {86, 86, 314, 214},
       {14, 14, 214, 114}},
      {"an explicit rectangle a margin around the target: the shadow meets the target",
       1,
       {395, 295, 605, 405},
       true,
       {381, 281, 619, 419},
       {19, 19, 219, 119}},
      {"an empty explicit rectangle is no frame at all",
       1,
       {100, 100, 100, 200},
       false,
       {0, 0, 0, 0},
       {}},
      {"following the target window", 0, {}, true, {386, 286, 614, 414}, {14, 14, 214, 114}},
      {"following the parent without a target",
       0,
       {},
       false,
       {-14, -14, 814, 614},
       {14, 14, 814, 614}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND hwnd = MakeFrame();
    ASSERT_NE(hwnd, nullptr);
    CLayeredWndFrameTestApi::SetRectMode(*frame_, row.mode);
    frame_->SetExplicitRect(row.explicitRect);
    // Null means no target, and the frame then falls back to its parent.
    frame_->SetTargetWindow(row.withTarget ? target : nullptr);
    EXPECT_EQ(R(frame_->GetFrameRect()), row.frame);
    frame_->ShowAtFrameRect(0, 0, 0);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(WindowRect(hwnd), row.frame);
    std::vector<DisplayItem> pieces = Pieces(hwnd);
    if (row.middle.empty()) {
      EXPECT_TRUE(pieces.empty());
    } else {
      ASSERT_NE(Middle(pieces), nullptr);
      EXPECT_EQ(R(Middle(pieces)->rect), row.middle);
      // The corner reaches from the window's origin to the start of the middle, so it grows from
      // 14 to 19 when the target lies further inside the frame.
      EXPECT_EQ(R(pieces[0].rect), (std::vector<LONG>{0, 0, row.middle[0], row.middle[1]}))
          << "a corner in the margin";
    }
    frame_.reset();
  }
  DestroyWindow(target);
}

TEST_F(LayeredWndFrameTest, EachStyleDrawsItsPictureAndOthersDrawNothing) {
  // The middle slice's source rectangle identifies the picture. Styles 0 and 2 give the same one,
  // while 1 and 3 differ in the right edge, 40 against 36. Styles outside 0 to 3 must leave the
  // window alive with nothing drawn.
  struct Row {
    const char* name;
    int style;
    std::vector<LONG> middleSource;  // empty: nothing drawn
  } rows[] = {
      {"the mention list", 0, {20, 20, 44, 44}},
      {"the emoji panel", 1, {8, 8, 40, 36}},
      {"the mention list again", 2, {20, 20, 44, 44}},
      {"the emoji panel with its arrow on the right", 3, {8, 8, 36, 36}},
      {"a style past the pictures", 4, {}},
      {"a negative style", -1, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND hwnd = MakeFrame();
    frame_->SetExplicitRect({100, 100, 300, 200});
    frame_->SetStyle(row.style);
    frame_->ShowAtFrameRect(0, 0, 0);
    ASSERT_TRUE(IsWindow(hwnd));
    std::vector<DisplayItem> pieces = Pieces(hwnd);
    if (row.middleSource.empty()) {
      EXPECT_TRUE(pieces.empty());
    } else {
      ASSERT_NE(Middle(pieces), nullptr);
      EXPECT_EQ(R(Middle(pieces)->source), row.middleSource);
    }
    frame_.reset();
  }
}

TEST_F(LayeredWndFrameTest, AMoveAloneKeepsThePictureAndANewSizePaintsAgain) {
  HWND hwnd = MakeFrame();
  frame_->SetExplicitRect({100, 100, 300, 200});
  frame_->ShowAtFrameRect(0, 0, 0);
  ASSERT_NE(Middle(Pieces(hwnd)), nullptr);
  // Another style would show in a new picture.
  frame_->SetStyle(CLayeredWndFrame::kStyleEmoji);
  // Still 200 by 100, so this is a move alone. The style set just before serves as a marker: its
  // picture would appear if the frame painted.
  frame_->SetExplicitRect({150, 120, 350, 220});
  frame_->ShowAtFrameRect(0, 0, 0);
  EXPECT_EQ(WindowRect(hwnd), (std::vector<LONG>{136, 106, 364, 234}));
  ASSERT_NE(Middle(Pieces(hwnd)), nullptr);
  EXPECT_EQ(R(Middle(Pieces(hwnd))->source), (std::vector<LONG>{20, 20, 44, 44}))
      << "moved without painting its layered content again";
  // The width goes from 200 to 210, and the new size makes the frame paint, now with the emoji
  // picture chosen earlier.
  frame_->SetExplicitRect({150, 120, 360, 220});
  frame_->ShowAtFrameRect(0, 0, 0);
  ASSERT_NE(Middle(Pieces(hwnd)), nullptr);
  EXPECT_EQ(R(Middle(Pieces(hwnd))->source), (std::vector<LONG>{8, 8, 40, 36}));
}

TEST_F(LayeredWndFrameTest, PlacedAroundItsTargetWhichGoesRightBehindIt) {
  HWND target = pt::testing::PlainPopup({400, 300, 600, 400}, WS_POPUP | WS_VISIBLE);
  HWND other = pt::testing::PlainPopup({0, 0, 50, 50}, WS_POPUP | WS_VISIBLE);
  HWND hwnd = MakeFrame(10);
  // Another window is made the foreground one first, so that an activation by the frame or its
  // target would be noticed.
  SetForegroundWindow(other);
  CLayeredWndFrameTestApi::SetRectMode(*frame_, CLayeredWndFrame::kFollowTarget);
  frame_->SetTargetWindow(target);
  frame_->PlaceAroundTarget();
  // The margin here is 10: the target's {400, 300, 600, 400} becomes {390, 290, 610, 410}.
  EXPECT_EQ(WindowRect(hwnd), (std::vector<LONG>{390, 290, 610, 410}));
  // GW_HWNDNEXT is the window directly below, so nothing may lie between the frame and its target.
  EXPECT_EQ(GetWindow(hwnd, GW_HWNDNEXT), target);
  EXPECT_EQ(GetForegroundWindow(), other) << "the frame never takes the activation";
  ASSERT_NE(Middle(Pieces(hwnd)), nullptr);
  EXPECT_EQ(R(Middle(Pieces(hwnd))->rect), (std::vector<LONG>{10, 10, 210, 110}));

  // A target that is gone: the frame stays where it is.
  DestroyWindow(target);
  frame_->SetTargetWindow(target);
  frame_->SetExplicitRect({0, 0, 10, 10});
  // The handle of a destroyed window counts as no target, and the parent is the answer again.
  EXPECT_EQ(frame_->GetTargetWindow(), owner_);
  DestroyWindow(other);
}

TEST_F(LayeredWndFrameTest, TheUserCannotCloseItAndThePointerGoesThrough) {
  HWND hwnd = MakeFrame();
  frame_->SetExplicitRect({100, 100, 300, 200});
  frame_->ShowAtFrameRect(0, 0, 0);
  // Default handling of WM_CLOSE would destroy the window. Both ways in are tried: sent straight
  // to it, and through the queue that Pump empties.
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
  PostMessageW(hwnd, WM_CLOSE, 0, 0);
  Pump();
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_EQ(SendMessageW(hwnd, WM_ERASEBKGND, 0, 0), 0);
  // The point lies inside the frame's {86, 86, 314, 214}, yet the click arrives at the owner below
  // it.
  EXPECT_EQ(pt::testing::ClickAtScreen({150, 150}), owner_);
}

TEST_F(LayeredWndFrameTest, HighContrastAndAMissingPictureDrawNothing) {
  pt::testing::SetHighContrast(true);
  HWND hwnd = MakeFrame();
  frame_->SetExplicitRect({100, 100, 300, 200});
  frame_->ShowAtFrameRect(0, 0, 0);
  EXPECT_EQ(WindowRect(hwnd), (std::vector<LONG>{86, 86, 314, 214})) << "it still moves";
  EXPECT_TRUE(pt::testing::LayeredPixels(hwnd).Empty()) << "no layered content at all";
  // The setting is not part of the frame, so it is put back before going on. Leaving high contrast
  // paints nothing by itself here; UpdateLayered is called for it.
  pt::testing::SetHighContrast(false);

  frame_->UpdateLayered();
  ASSERT_NE(Middle(Pieces(hwnd)), nullptr);
  // Any one picture missing, the frame draws none, whatever its style.
  CLayeredWndFrameTestApi::DropPicture(*frame_, 3);
  frame_->UpdateLayered();
  EXPECT_TRUE(Pieces(hwnd).empty());
}

TEST_F(LayeredWndFrameTest, AFrameObjectThatGoesTakesItsWindow) {
  // The handle is kept in a local, since it has to be checked after the object is gone.
  HWND hwnd = MakeFrame();
  ASSERT_TRUE(IsWindow(hwnd));
  frame_.reset();
  EXPECT_FALSE(IsWindow(hwnd));
}

}  // namespace
