// The popup base through real windows: where it lands against an anchor (every side, the
// screen's edges, a second screen at 150 %, the high-contrast gap, the fall-back), how the
// arrow follows, centring on a monitor, closing, a frame without the bubble, and the bubble
// as it is drawn.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "controls/PopupWindow.h"
#include "duilib/BubbleBoxUI.h"
#include "duilib/UIlib.h"
#include "quarn/Quarn.h"
#include "support/module/PopupWindowTestApi.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/RectAsserts.h"
#include "support/platform/ResourceLibrary.h"
#include "support/platform/UiSnapshot.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"
#include "win32/WinCore.h"

namespace {

using pt::testing::ExpectRect;
using pt::testing::WindowRectOf;

using PopupApi = CPopupWindowTestApi;

constexpr UINT kContentLayout = 60020;
constexpr UINT kFrameWithoutBubble = 60021;

// A popup whose content has a fixed logical size; it counts InitControls and records what
// its bubble painted.
class CTestPopup : public CPopupWindow {
 public:
  explicit CTestPopup(SIZE content, bool arrow = true) : CPopupWindow(arrow, kContentLayout) {
    m_content = content;
  }
  CTestPopup(SIZE content, DWORD color, const RECT& margins, int arrowSize)
      : CPopupWindow(color, margins, arrowSize, kContentLayout) {
    m_content = content;
  }

  UINT frame = 0;
  int initControls = 0;
  std::vector<RECT> postPaints;

  HWND MakeWindow() { return CreatePopup(nullptr, u"popup", 100); }
  void InitControls() override { ++initControls; }
  SIZE GetContentSize() override {
    return {m_pm.ToPixel(m_content.cx), m_pm.ToPixel(m_content.cy)};
  }
  void OnBubblePostPaint(HDC, const RECT& rc) override { postPaints.push_back(rc); }
  UINT GetSkinRes() override { return frame ? frame : CPopupWindow::GetSkinRes(); }
  DuiLib::CPaintManagerUI* Manager() { return &m_pm; }

 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtTestPopupWnd"; }

 private:
  SIZE m_content;
};

class PopupWindowTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    HMODULE module = pt::test::ResourceLibrary();
    ASSERT_NE(module, nullptr) << pt::test::ResourceLibraryPath();
    ASSERT_TRUE(QuarnStartup(module, 0));
    DuiLib::CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(module));
  }
  void TearDown() override {
    for (auto& p : m_popups)
      if (p->GetHWND()) DestroyWindow(p->GetHWND());
    m_popups.clear();
    DesktopFixture::TearDown();
  }

  CTestPopup* MakePopup(SIZE content, bool arrow = true) {
    m_popups.push_back(std::make_unique<CTestPopup>(content, arrow));
    return m_popups.back().get();
  }
  CTestPopup* Created(SIZE content, bool arrow = true) {
    CTestPopup* p = MakePopup(content, arrow);
    EXPECT_NE(p->MakeWindow(), nullptr);
    return p;
  }

  std::vector<std::unique_ptr<CTestPopup>> m_popups;
};

// The primary screen is 1920 x 1080 with its work area 1920 x 1040. The popup has the
// default margins (12), arrow (16) and corner radius (8), so a 200 x 100 content makes a
// 224 x 124 bubble and the arrow keeps 16 + 8 from the bubble's ends.
struct Ask {
  int placement;
  float alignment;
  int gap;
  bool highContrast;
};
struct Want {
  RECT rect;
  int placement;
  bool arrow;
  float alignment;
};
struct PlacementRow {
  const char* name;
  SIZE content;
  RECT anchor;
  Ask ask;
  Want want;
};

const RECT kMiddle = {900, 500, 1000, 540};  // centre 950, 520
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// clang-format off
const PlacementRow kPlacements[] = {
    {.name = "above, the arrow in the middle of the bottom edge", .content = {200, 100}, .anchor = kMiddle,
     .ask = {3, 0.5f, 0, false}, .want = {{838, 368, 1062, 500}, 3, true, 0.5f}},
    {.name = "below, the window taller by half the arrow", .content = {200, 100}, .anchor = kMiddle,
     .ask = {1, 0.5f, 0, false}, .want = {{838, 540, 1062, 672}, 1, true, 0.5f}},
    {.name = "right of the anchor, the arrow on the left edge", .content = {200, 100}, .anchor = kMiddle,
     .ask = {0, 0.5f, 0, false}, .want = {{1000, 458, 1232, 582}, 0, true, 0.5f}},
    {.name = "left of the anchor, the arrow on the right edge", .content = {200, 100}, .anchor = kMiddle,
     .ask = {2, 0.5f, 0, false}, .want = {{668, 458, 900, 582}, 2, true, 0.5f}},
    {.name = "the asked alignment holds on the asked side", .content = {200, 100}, .anchor = kMiddle,
     .ask = {1, 0.25f, 0, false}, .want = {{886, 540, 1110, 672}, 1, true, 0.25f}},
    {.name = "alignment 1 stops the arrow short of the corner", .content = {200, 100}, .anchor = kMiddle,
     .ask = {1, 1.0f, 0, false}, .want = {{754, 540, 978, 672}, 1, true, 0.9375f}},
    {.name = "alignment 1.7 is taken as 1", .content = {200, 100}, .anchor = kMiddle,
     .ask = {1, 1.7f, 0, false}, .want = {{754, 540, 978, 672}, 1, true, 0.9375f}},
    {.name = "alignment -0.2 is taken as 0", .content = {200, 100}, .anchor = kMiddle,
     .ask = {1, -0.2f, 0, false}, .want = {{922, 540, 1146, 672}, 1, true, 0.0625f}},
    {.name = "a gap between anchor and bubble", .content = {200, 100}, .anchor = kMiddle,
     .ask = {1, 0.5f, 6, false}, .want = {{838, 546, 1062, 678}, 1, true, 0.5f}},
    {.name = "high contrast widens the gap by 4", .content = {200, 100}, .anchor = kMiddle,
     .ask = {1, 0.5f, 6, true}, .want = {{838, 550, 1062, 682}, 1, true, 0.5f}},
    {.name = "above at the top of the screen goes below, the arrow up", .content = {200, 100}, .anchor = {900, 0, 1000, 30},
     .ask = {3, 0.25f, 0, false}, .want = {{838, 30, 1062, 162}, 1, true, 0.5f}},
    {.name = "a placement out of range is skipped: right is next", .content = {200, 100}, .anchor = kMiddle,
     .ask = {7, 0.5f, 0, false}, .want = {{1000, 458, 1232, 582}, 0, true, 0.5f}},
    {.name = "wide near the right edge: moved left, the arrow right", .content = {400, 100}, .anchor = {1850, 500, 1900, 540},
     .ask = {3, 0.5f, 0, false}, .want = {{1496, 368, 1920, 500}, 3, true, 363.0f / 392.0f}},
    {.name = "wide near the left edge: moved right, the arrow left", .content = {400, 100}, .anchor = {10, 500, 60, 540},
     .ask = {3, 0.5f, 0, false}, .want = {{0, 368, 424, 500}, 3, true, 19.0f / 392.0f}},
    {.name = "right near the bottom of the work area: moved up", .content = {200, 100}, .anchor = {900, 990, 1000, 1010},
     .ask = {0, 0.5f, 0, false}, .want = {{1000, 916, 1232, 1040}, 0, true, 68.0f / 92.0f}},
    {.name = "an anchor over the whole work area: at its corner, no arrow", .content = {200, 100}, .anchor = {0, 0, 1920, 1040},
     .ask = {3, 0.5f, 0, false}, .want = {{0, 0, 224, 124}, 3, false, 0.5f}},
    {.name = "larger than the screen: moved in, cut to the work area", .content = {1900, 1000}, .anchor = {100, 100, 200, 140},
     .ask = {1, 0.5f, 0, false}, .want = {{0, 16, 1920, 1040}, 1, false, 0.5f}},
    // The faults' sound form: with no room for the arrow to move along the edge, and for an
    // alignment that is no number, the arrow stays in the middle.
    {.name = "no room along the edge: the alignment stays 0.5", .content = {8, 20}, .anchor = kMiddle,
     .ask = {3, 0.3f, 0, false}, .want = {{946, 448, 978, 500}, 3, true, 0.5f}},
    {.name = "less than no room: the alignment stays 0.5", .content = {0, 20}, .anchor = kMiddle,
     .ask = {1, 0.8f, 0, false}, .want = {{950, 540, 974, 592}, 1, true, 0.5f}},
    {.name = "an alignment that is no number is the middle", .content = {200, 100}, .anchor = kMiddle,
     .ask = {3, kNaN, 0, false}, .want = {{838, 368, 1062, 500}, 3, true, 0.5f}},
};
// clang-format on

TEST_F(PopupWindowTest, PlacesThePopupByTheTable) {
  for (const PlacementRow& row : kPlacements) {
    SCOPED_TRACE(row.name);
    pt::testing::SetHighContrast(row.ask.highContrast);
    CTestPopup* popup = Created(row.content);
    ASSERT_TRUE(
        popup->ShowPopup(row.anchor, row.ask.placement, row.ask.alignment, row.ask.gap, false));
    ExpectRect(WindowRectOf(popup->GetHWND()), row.want.rect);
    EXPECT_EQ(PopupApi::Placement(*popup), row.want.placement);
    EXPECT_EQ(PopupApi::ArrowShown(*popup), row.want.arrow);
    EXPECT_FLOAT_EQ(PopupApi::Alignment(*popup), row.want.alignment);
    EXPECT_TRUE(IsWindowVisible(popup->GetHWND()));
    CPopupWindow::ClosePopup(popup);
  }
}

// The bubble follows the layout: the arrow's edge, where along it the base begins, and the
// inset that keeps the content clear of the arrow.
TEST_F(PopupWindowTest, TheBubbleTakesTheArrowAndInsetOfThePlacement) {
  struct Row {
    const char* name;
    SIZE content;
    int placement;
    float alignment;
    int wantDir;
    int wantPos;  // the base's start along the edge, logical
    RECT wantInset;
  } rows[] = {
      // span 224 - 16 - 16 = 192; the tip at 192 * a + 8 + 8, the base begins 12 before it.
      {"above, middle", {200, 100}, 3, 0.5f, 3, 100, {12, 12, 12, 20}},
      {"below, a quarter", {200, 100}, 1, 0.25f, 1, 52, {12, 20, 12, 12}},
      {"right: along the left edge", {200, 100}, 0, 0.5f, 0, 50, {20, 12, 12, 12}},
      {"left: along the right edge", {200, 100}, 2, 0.5f, 2, 50, {12, 12, 20, 12}},
      {"no room along the edge: the middle, finite", {8, 20}, 3, 0.3f, 3, 4, {12, 12, 12, 20}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CTestPopup* popup = Created(row.content);
    ASSERT_TRUE(popup->ShowPopup(kMiddle, row.placement, row.alignment, 0, true));
    DuiLib::CBubbleBoxUI* bubble = PopupApi::Bubble(*popup);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->GetArrowDir(), row.wantDir);
    EXPECT_EQ(bubble->GetArrowPos(), row.wantPos);
    ExpectRect(bubble->GetInset(), row.wantInset);
    ExpectRect(PopupApi::BubbleInset(*popup), row.wantInset);
    EXPECT_FALSE(IsWindowVisible(popup->GetHWND())) << "asked not to show";
    CPopupWindow::ClosePopup(popup);
  }
}

TEST_F(PopupWindowTest, WithoutArrowTheBubbleHasNoneAndNoGrowth) {
  CTestPopup* popup = Created({200, 100}, false);
  ASSERT_TRUE(popup->ShowPopup(kMiddle, 1, 0.5f, 0, false));
  ExpectRect(WindowRectOf(popup->GetHWND()), {838, 540, 1062, 664});
  EXPECT_EQ(PopupApi::Bubble(*popup)->GetArrowDir(), -1);
  EXPECT_EQ(PopupApi::Bubble(*popup)->GetArrowPos(), 50 - 4);
  ExpectRect(PopupApi::BubbleInset(*popup), {12, 12, 12, 12});
  CPopupWindow::ClosePopup(popup);
}

// The anchor on a 144 DPI screen: the first move carries the window there and rescales it;
// the layout is then made again in that screen's pixels (margins 18, arrow 24).
TEST_F(PopupWindowTest, OnASecondScreenAt144DpiTheLayoutIsInThatScreensPixels) {
  UseSecondScreenAt144Dpi({1920, 0, 4480, 1440}, {1920, 0, 4480, 1400});
  struct Row {
    const char* name;
    RECT anchor;
    int placement;
    int gap;
    RECT want;
    int wantPlacement;
  } rows[] = {
      {"below in the middle", {3000, 600, 3150, 660}, 1, 0, {2907, 660, 3243, 858}, 1},
      {"a gap of 4 is 6 pixels there", {3000, 600, 3150, 660}, 1, 4, {2907, 666, 3243, 864}, 1},
      {"above near the top goes below", {3000, 0, 3150, 40}, 3, 0, {2907, 40, 3243, 238}, 1},
      {"left against the screen's left edge goes right",
       {1930, 600, 1990, 660},
       2,
       0,
       {1990, 537, 2338, 723},
       0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CTestPopup* popup = Created({200, 100});
    ASSERT_TRUE(popup->ShowPopup(row.anchor, row.placement, 0.5f, row.gap, false));
    ExpectRect(WindowRectOf(popup->GetHWND()), row.want);
    EXPECT_EQ(PopupApi::Placement(*popup), row.wantPlacement);
    EXPECT_EQ(popup->Manager()->GetDPI(), 144);
    CPopupWindow::ClosePopup(popup);
  }
}

TEST_F(PopupWindowTest, RepositionFollowsTheContentAndAnchorsStay) {
  CTestPopup* popup = Created({200, 100});
  ASSERT_TRUE(popup->ShowPopup(kMiddle, 1, 0.5f, 0, false));
  // The placement found last is asked first next time: still below.
  ASSERT_TRUE(popup->Reposition());
  ExpectRect(WindowRectOf(popup->GetHWND()), {838, 540, 1062, 672});
  CPopupWindow::ClosePopup(popup);
  EXPECT_FALSE(popup->Reposition()) << "no window";
}

TEST_F(PopupWindowTest, WithoutAWindowTheCallsAnswerFalseAndKeepTheirValues) {
  CTestPopup* popup = MakePopup({200, 100});
  EXPECT_FALSE(popup->ShowPopup(kMiddle, 1, 1.7f, 5, true));
  EXPECT_FLOAT_EQ(PopupApi::Alignment(*popup), 1.0f);
  EXPECT_EQ(PopupApi::Gap(*popup), 5);
  EXPECT_FALSE(popup->ShowPopup(kMiddle, 1, -0.2f, 0, true));
  EXPECT_FLOAT_EQ(PopupApi::Alignment(*popup), 0.0f);
  EXPECT_FALSE(popup->HidePopup());
  EXPECT_FALSE(popup->ShowPopupCentered(nullptr, false));
  EXPECT_TRUE(PopupApi::ArrowWanted(*popup)) << "the arrow setting is restored";
  CPopupWindow::ClosePopup(popup);  // nothing to close
  CPopupWindow::ClosePopup(nullptr);
}

TEST_F(PopupWindowTest, CentredOnTheMonitorOfTheReferenceWithoutArrow) {
  UseSecondScreenAt144Dpi({1920, 0, 4480, 1440}, {1920, 0, 4480, 1400});
  HWND onPrimary = pt::testing::PlainPopup({100, 100, 300, 300});
  HWND onSecond = pt::testing::PlainPopup({2500, 300, 2700, 500});
  struct Row {
    const char* name;
    HWND reference;
    RECT want;
  } rows[] = {
      // 224 x 124 centred in 1920 x 1040.
      {"the primary monitor", onPrimary, {848, 458, 1072, 582}},
      {"no reference: the desktop's monitor", nullptr, {848, 458, 1072, 582}},
      // At 150 %: 336 x 186 centred in 2560 x 1400 from 1920.
      {"the second monitor at 150 %", onSecond, {3032, 607, 3368, 793}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CTestPopup* popup = Created({200, 100});
    ASSERT_TRUE(popup->ShowPopupCentered(row.reference, false));
    ExpectRect(WindowRectOf(popup->GetHWND()), row.want);
    EXPECT_FALSE(PopupApi::ArrowShown(*popup));
    EXPECT_EQ(PopupApi::Bubble(*popup)->GetArrowDir(), -1);
    EXPECT_TRUE(PopupApi::ArrowWanted(*popup)) << "the arrow setting is left as it was";
    EXPECT_TRUE(IsWindowVisible(popup->GetHWND()));
    // Anchored again, the arrow is back.
    ASSERT_TRUE(popup->ShowPopup(kMiddle, 1, 0.5f, 0, true));
    EXPECT_TRUE(PopupApi::ArrowShown(*popup));
    CPopupWindow::ClosePopup(popup);
  }
  DestroyWindow(onPrimary);
  DestroyWindow(onSecond);
}

TEST_F(PopupWindowTest, ShowsWithoutActivationWhenTheWindowTakesNone) {
  HWND other = pt::testing::PlainPopup({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  SetActiveWindow(other);
  CTestPopup* popup = Created({200, 100});
  SetWindowLongW(popup->GetHWND(), GWL_EXSTYLE,
                 GetWindowLongW(popup->GetHWND(), GWL_EXSTYLE) | WS_EX_NOACTIVATE);
  ASSERT_TRUE(popup->ShowPopup(kMiddle, 1, 0.5f, 0, false));
  EXPECT_TRUE(IsWindowVisible(popup->GetHWND()));
  EXPECT_EQ(GetActiveWindow(), other);
  CPopupWindow::ClosePopup(popup);

  CTestPopup* active = Created({200, 100});
  ASSERT_TRUE(active->ShowPopup(kMiddle, 1, 0.5f, 0, false));
  EXPECT_EQ(GetActiveWindow(), active->GetHWND());
  CPopupWindow::ClosePopup(active);
  DestroyWindow(other);
}

// A derived popup whose hide does more (or refuses) is still hidden the base's way.
class CStubbornPopup : public CTestPopup {
 public:
  using CTestPopup::CTestPopup;
  int hides = 0;
  bool HidePopup() override {
    ++hides;
    return false;
  }
};

TEST_F(PopupWindowTest, ClosePopupHidesTheBaseWayAndDestroysTheWindow) {
  CStubbornPopup popup({200, 100});
  HWND hwnd = popup.MakeWindow();
  ASSERT_NE(hwnd, nullptr);
  ASSERT_TRUE(popup.ShowPopup(kMiddle, 1, 0.5f, 0, false));
  ASSERT_TRUE(IsWindowVisible(hwnd));
  CPopupWindow::ClosePopup(&popup);
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(popup.hides, 0);
  EXPECT_EQ(popup.GetHWND(), nullptr);
}

TEST_F(PopupWindowTest, HideHidesAndRefreshRelaysOut) {
  CTestPopup* popup = Created({200, 100});
  ASSERT_TRUE(popup->ShowPopup(kMiddle, 1, 0.5f, 0, false));
  EXPECT_TRUE(popup->HidePopup());
  EXPECT_FALSE(IsWindowVisible(popup->GetHWND()));
  pt::test::UiImage(popup->GetHWND());  // lays out and paints
  popup->RefreshLayout();
  EXPECT_TRUE(PopupApi::Bubble(*popup)->IsUpdateNeeded());
  CPopupWindow::ClosePopup(popup);
}

TEST_F(PopupWindowTest, AFrameWithoutTheBubbleStillBindsTheControls) {
  CTestPopup* popup = MakePopup({200, 100});
  popup->frame = kFrameWithoutBubble;
  pt::ClearDebugLog();
  ASSERT_NE(popup->MakeWindow(), nullptr);
  EXPECT_EQ(popup->initControls, 1);
  bool logged = false;
  for (const std::string& line : pt::DebugLog())
    logged |= line.find("Attach UI fails. Check XML please!!!") != std::string::npos;
  EXPECT_TRUE(logged);
  EXPECT_EQ(PopupApi::Bubble(*popup), nullptr);
  // Placing it still works; only the bubble's part is left out.
  ASSERT_TRUE(popup->ShowPopup(kMiddle, 1, 0.5f, 0, false));
  ExpectRect(WindowRectOf(popup->GetHWND()), {838, 540, 1062, 672});
  popup->RefreshLayout();
  pt::test::UiImage(popup->GetHWND());
  EXPECT_TRUE(popup->postPaints.empty());
  CPopupWindow::ClosePopup(popup);
}

TEST_F(PopupWindowTest, TheBubbleHoldsTheContentLayoutAndTheColoursOfTheConstructor) {
  m_popups.push_back(
      std::make_unique<CTestPopup>(SIZE{120, 60}, 0xFF102030, RECT{4, 6, 8, 10}, 20));
  CTestPopup* popup = m_popups.back().get();
  ASSERT_NE(popup->MakeWindow(), nullptr);
  EXPECT_EQ(popup->initControls, 1);
  DuiLib::CBubbleBoxUI* bubble = PopupApi::Bubble(*popup);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->GetBkColor(), 0xFF102030u);
  EXPECT_EQ(bubble->GetArrowIndent(), 10);
  EXPECT_EQ(bubble->GetCornerRadius(), 8);
  EXPECT_FLOAT_EQ(bubble->GetSmoothness(), 0.5f);
  ASSERT_EQ(bubble->GetCount(), 1);
  EXPECT_EQ(bubble->GetItemAt(0)->GetName(), u"content");
  // Margins 4, 6, 8, 10: 132 x 76, the arrow (20) under it adds 10 at the bottom's expense.
  ASSERT_TRUE(popup->ShowPopup(kMiddle, 3, 0.5f, 0, false));
  ExpectRect(WindowRectOf(popup->GetHWND()), {950 - 66, 500 - 76 - 10, 950 + 66, 500});
  CPopupWindow::ClosePopup(popup);
}

// The bubble is drawn for real: its body, its arrow whose tip touches the anchor's centre,
// the content inside the margins, transparent where the bubble is not; then the post-paint
// hook hears the whole bubble.
TEST_F(PopupWindowTest, TheSnapshotShowsTheBubbleTheArrowAndTheContent) {
  CTestPopup* popup = Created({200, 100});
  ASSERT_TRUE(popup->ShowPopup(kMiddle, 1, 0.5f, 0, false));  // (838, 540) to (1062, 672)
  pt::Image image = pt::test::UiImage(popup->GetHWND());
  ASSERT_EQ(image.Width(), 224);
  ASSERT_EQ(image.Height(), 132);
  const uint32_t white = 0xFFFFFFFF, blue = 0xFF2050C0, red = 0xFFE03020;
  struct Probe {
    const char* name;
    int x, y;
    uint32_t want;
  } probes[] = {
      {"above the body beside the arrow", 20, 3, 0},
      {"the arrow over the anchor's centre", 112, 4, white},
      {"the arrow's base", 112, 7, white},
      {"beside the arrow's base", 95, 7, 0},
      {"the body's top margin", 112, 12, white},
      {"the rounded corner left open", 0, 8, 0},
      {"the body's left edge below the corner", 1, 40, white},
      {"inside the left margin", 6, 60, white},
      {"the content's corner mark", 12 + 4, 20 + 4, red},
      {"the content", 100, 60, blue},
      {"the content's last pixel", 211, 119, blue},
      {"the bottom margin", 100, 125, white},
      {"the right margin", 216, 60, white},
      {"the bottom-right corner left open", 223, 131, 0},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(image.Pixel(p.x, p.y), p.want) << std::hex << image.Pixel(p.x, p.y);
  }
  EXPECT_GT(image.Pixel(112, 0) >> 24, 0u) << "the tip touches the window's edge";
  EXPECT_EQ(image.Pixel(106, 0), 0u) << "and ends in a point";
  ASSERT_FALSE(popup->postPaints.empty());
  ExpectRect(popup->postPaints.back(), {0, 0, 224, 132});
  CPopupWindow::ClosePopup(popup);
}

}  // namespace
