// Centring windows on their parent or on the work area, across monitors of different DPI.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "TestResources.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "skarn/WindowHelpers.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/RectAsserts.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

using pt::testing::ExpectRect;

// Both rectangles are in desktop coordinates. The work area is what the taskbar leaves: on
// kPrimary it stops at 1040 of 1080, so y 1040 to 1080 is the taskbar.
struct Monitor {
  RECT rect;
  RECT work;
  int dpi;
};

// The desktop: the first monitor is the primary one.
void ConfigureMonitors(const std::vector<Monitor>& monitors) {
  std::vector<pt::testing::Screen> screens;
  for (size_t i = 0; i < monitors.size(); ++i) {
    pt::testing::Screen s;
    s.rect = monitors[i].rect;
    s.work = monitors[i].work;
    s.dpi = static_cast<UINT>(monitors[i].dpi);
    s.primary = i == 0;
    screens.push_back(s);
  }
  pt::testing::SetScreens(screens);
}

const Monitor kPrimary = {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96};
// Begins at x 1920, where the primary ends, and its 144 DPI is one and a half times the primary's
// 96.
const Monitor kRight144 = {{1920, 0, 4480, 1440}, {1920, 0, 4480, 1400}, 144};

// Visible on purpose: a hidden window used as the parent would count as no parent at all.
HWND ShownPlainWindow(const RECT& rc) { return pt::testing::PlainPopup(rc, WS_POPUP | WS_VISIBLE); }

struct Row {
  const char* name;
  std::vector<Monitor> monitors;
  std::optional<RECT> parent;  // none: no parent
  RECT window;                 // where the window starts, with its size
  RECT expected;
};

// The expected place is the parent's middle, or the work area's without a parent, then moved to
// stay inside the work area. With no parent, a 400 x 300 window in 1920 x 1040 lands at (1920 -
// 400) / 2 = 760 and (1040 - 300) / 2 = 370.
TEST(CenterWindowFromParent, PlacesTheWindowByTheTable) {
  // Halving drops the fraction toward zero on both sides: a 301-wide parent and a 100-wide window
  // give 201 / 2 = 100, while a 100-wide parent and a 301-wide window give -201 / 2 = -100, so the
  // left edge is 500 - 100 = 400. At the right edge, 1700 + (220 - 400) / 2 = 1610 would end at
  // 2010, so the window is pulled back to 1520. A window of 2000 x 1200 cannot fit, and its left
  // and top edges win.
  const Row rows[] = {
      {.name = "no parent: the primary work area",
       .monitors = {kPrimary},
       .parent = std::nullopt,
       .window = {10, 10, 410, 310},
       .expected = {760, 370, 1160, 670}},
      {.name = "odd differences halve toward zero",
       .monitors = {kPrimary},
       .parent = RECT{100, 100, 401, 301},
       .window = {0, 0, 100, 50},
       .expected = {200, 175, 300, 225}},
      {.name = "a window larger than its parent",
       .monitors = {kPrimary},
       .parent = RECT{500, 500, 600, 600},
       .window = {0, 0, 301, 201},
       .expected = {400, 450, 701, 651}},
      {.name = "parent at the right edge: pulled inside",
       .monitors = {kPrimary},
       .parent = RECT{1700, 400, 1920, 600},
       .window = {0, 0, 400, 300},
       .expected = {1520, 350, 1920, 650}},
      {.name = "parent in the top-left corner: pulled inside",
       .monitors = {kPrimary},
       .parent = RECT{0, 0, 200, 100},
       .window = {500, 500, 900, 800},
       .expected = {0, 0, 400, 300}},
      {.name = "parent above the taskbar: kept off it",
       .monitors = {kPrimary},
       .parent = RECT{800, 900, 1100, 1040},
       .window = {0, 0, 400, 300},
       .expected = {750, 740, 1150, 1040}},
      {.name = "parent on a second monitor at 144 DPI",
       .monitors = {kPrimary, kRight144},
       .parent = RECT{2400, 300, 3400, 1100},
       .window = {0, 0, 400, 300},
       .expected = {2700, 550, 3100, 850}},
      {.name = "no parent, window on the second monitor",
       .monitors = {kPrimary, kRight144},
       .parent = std::nullopt,
       .window = {3000, 100, 3400, 400},
       .expected = {3000, 550, 3400, 850}},
      {.name = "larger than the work area: left and top edges kept",
       .monitors = {kPrimary},
       .parent = std::nullopt,
       .window = {5, 5, 2005, 1205},
       .expected = {0, 0, 2000, 1200}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The monitors are set before any window of the row is made, so both windows start out on the
    // layout under test.
    ConfigureMonitors(row.monitors);
    HWND parent = row.parent ? ShownPlainWindow(*row.parent) : nullptr;
    HWND hwnd = ShownPlainWindow(row.window);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_TRUE(Skarn::CenterWindowFromParent(hwnd, parent));
    RECT rc;
    ASSERT_TRUE(GetWindowRect(hwnd, &rc));
    ExpectRect(rc, row.expected);
    DestroyWindow(hwnd);
    if (parent) DestroyWindow(parent);
  }
  // Puts the single primary monitor back, so that a later test does not inherit the second one.
  ConfigureMonitors({kPrimary});
}

TEST(CenterWindowFromParent, AParentThatIsNoWindowCountsAsNone) {
  ConfigureMonitors({kPrimary});
  // Made and destroyed at once to get a handle that is not null but no longer names a window.
  HWND gone = ShownPlainWindow({0, 0, 100, 100});
  DestroyWindow(gone);
  HWND hwnd = ShownPlainWindow({10, 10, 410, 310});
  EXPECT_TRUE(Skarn::CenterWindowFromParent(hwnd, gone));
  RECT rc;
  GetWindowRect(hwnd, &rc);
  ExpectRect(rc, {760, 370, 1160, 670});
  DestroyWindow(hwnd);
  // Here the window to be centred is itself gone, which is a failure, unlike a missing parent.
  EXPECT_FALSE(Skarn::CenterWindowFromParent(hwnd, nullptr));
}

// A hidden parent (a tray icon's window at the screen's corner) or a minimised one gives no
// place to centre on: the window takes the middle of its work area.
TEST(CenterWindowFromParent, AHiddenOrMinimisedParentCountsAsNone) {
  ConfigureMonitors({kPrimary});
  const struct {
    const char* name;
    DWORD style;
  } parents[] = {{"hidden", WS_POPUP}, {"minimised", WS_POPUP | WS_VISIBLE | WS_MINIMIZE}};
  for (const auto& p : parents) {
    SCOPED_TRACE(p.name);
    HWND parent = pt::testing::PlainPopup({0, 0, 200, 100}, p.style);
    HWND hwnd = ShownPlainWindow({10, 10, 410, 310});
    EXPECT_TRUE(Skarn::CenterWindowFromParent(hwnd, parent));
    RECT rc;
    GetWindowRect(hwnd, &rc);
    // The middle of the work area. Had the parent at the top-left corner been used, the window
    // would have been pulled to 0, 0 instead.
    ExpectRect(rc, {760, 370, 1160, 670});
    DestroyWindow(hwnd);
    DestroyWindow(parent);
  }
}

// The least a window of the base needs here: a class name and the resource id of its skin.
class CScaledWindow : public Skarn::CKUIWindowBaseImpl {
 public:
  LPCTSTR GetWindowClassName() const override { return u"SkarnCentreScaled"; }
  UINT GetSkinRes() override { return 60010; }
};

// A window of the window base follows a parent onto a 144 DPI monitor: it grows by half for
// the new DPI and the grown window is what ends up centred.
TEST(CenterWindowFromParent, AWindowThatRescalesOnTheParentsMonitorIsCentredAtItsNewSize) {
  // The skin is named by a resource id, so the library has to be in use before the window is
  // created.
  ASSERT_TRUE(skarn_test::UseResourceLibrary());
  ConfigureMonitors({kPrimary, kRight144});
  HWND parent = ShownPlainWindow({2400, 300, 3400, 1100});
  CScaledWindow window;
  HWND hwnd = window.Create(nullptr, u"", WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 0);
  ASSERT_NE(hwnd, nullptr);  // 300 x 160 at 96 DPI
  EXPECT_TRUE(Skarn::CenterWindowFromParent(hwnd, parent));
  RECT rc;
  GetWindowRect(hwnd, &rc);
  // 300 x 160 grows to 450 x 240. The parent's centre is 2900, 700, so the left edge is 2900 - 225
  // = 2675 and the top 700 - 120 = 580. Centring at the old size would have given 2750, 620.
  ExpectRect(rc, {2675, 580, 3125, 820});
  DestroyWindow(hwnd);
  DestroyWindow(parent);
  ConfigureMonitors({kPrimary});
  pt::test::UiPump();
}

// Work areas decide, not whole monitors: a window at y 1045 to 1075 is on the primary monitor but
// below its work area, so it is out. An overlap of 80 pixels, from 4400 to the right work area's
// edge at 4480, is enough to be in.
TEST(IsWndOutScreen, OnlyAWindowOffEveryWorkAreaIsOut) {
  ConfigureMonitors({kPrimary, kRight144});
  struct Case {
    const char* name;
    RECT rc;
    BOOL out;
  } cases[] = {
      {"inside the primary", {100, 100, 500, 400}, FALSE},
      {"partly over the right monitor", {4400, 100, 4800, 400}, FALSE},
      {"beyond the right monitor", {4500, 100, 4900, 400}, TRUE},
      {"only over the taskbar", {100, 1045, 500, 1075}, TRUE},
      {"above every monitor", {100, -500, 500, -100}, TRUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND hwnd = ShownPlainWindow(c.rc);
    EXPECT_EQ(Skarn::IsWndOutScreen(hwnd), c.out);
    DestroyWindow(hwnd);
  }
  ConfigureMonitors({kPrimary});
}

// A window that draws its own frame: its client area is the whole window.
LRESULT CALLBACK OwnFrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Returning 0 with the proposed rectangle untouched makes that whole rectangle the client area,
  // which leaves no room for a caption above it.
  if (msg == WM_NCCALCSIZE) return 0;
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

TEST(HasCaptionCloseBox, OnlyACaptionWithTheSystemMenuAboveTheClientAreaHasOne) {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = OwnFrameProc;
  wc.lpszClassName = u"PtTestOwnFrame";
  RegisterClassExW(&wc);
  const DWORD dialog = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  const RECT rc{100, 100, 400, 300};
  // The first and last rows share one style and differ in the frame, so the style alone cannot
  // give the answer. WS_BORDER is one of the two bits of WS_CAPTION, so the border row catches a
  // test that accepts either bit.
  struct Case {
    const char* name;
    DWORD style;
    bool ownFrame;
    BOOL box;
  } cases[] = {
      {"system caption", dialog, false, TRUE},
      {"caption without the system menu", WS_POPUP | WS_CAPTION, false, FALSE},
      {"border only", WS_POPUP | WS_BORDER | WS_SYSMENU, false, FALSE},
      {"plain popup", WS_POPUP, false, FALSE},
      {"own frame over the caption", dialog, true, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The size 300 x 200 matches rc, so the two ways of making the window differ in class and not
    // in place.
    HWND hwnd = c.ownFrame ? CreateWindowExW(0, u"PtTestOwnFrame", u"", c.style, rc.left, rc.top,
                                             300, 200, nullptr, nullptr, nullptr, nullptr)
                           : pt::testing::PlainPopup(rc, c.style);
    ASSERT_TRUE(hwnd);
    EXPECT_EQ(Skarn::HasCaptionCloseBox(hwnd), c.box);
    DestroyWindow(hwnd);
  }
  EXPECT_EQ(Skarn::HasCaptionCloseBox(nullptr), FALSE);
}

}  // namespace
