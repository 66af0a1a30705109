// Where the main window goes: which saved rectangles suit a layout mode, the default
// rectangle for a work area, and a restore from a place that is no longer on any screen.

#include <gtest/gtest.h>

#include "account/IPTUIAccountManager.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameDataModel.h"
#include "mainframe/MainFrameWindow.h"
#include "module/ModuleAccessors.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/RectAsserts.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

pt::testing::Screen MakeScreen(RECT rect, RECT work, UINT dpi, bool primary = false) {
  pt::testing::Screen screen;
  screen.rect = rect;
  screen.work = work;
  screen.dpi = dpi;
  screen.primary = primary;
  return screen;
}

using pt::testing::HeightOf;
using pt::testing::WidthOf;

HMONITOR MonitorAt(int x, int y) { return MonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTONULL); }

// The client size the default rectangle gives: its outer size less the frame of the style.
SIZE ClientOf(const RECT& rc, DWORD style) {
  RECT frame = {0, 0, 0, 0};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  return SIZE{WidthOf(rc) - WidthOf(frame), HeightOf(rc) - HeightOf(frame)};
}

constexpr DWORD kStyle = 0x02CF0000;

TEST(MainFramePlacement, ARectangleSuitsAModeByWidthSizeAndScreen) {
  pt::testing::ResetDesktop();
  pt::testing::SetScreens({MakeScreen({0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true),
                           MakeScreen({1920, 0, 3840, 1080}, {1920, 0, 3840, 1040}, 144)});
  struct Row {
    const char* name;
    RECT rc;
    int mode;
    bool suits;
  };
  const Row rows[] = {
      {"650 wide is not wide", {100, 100, 750, 800}, 1, false},
      {"651 wide is", {100, 100, 751, 800}, 1, true},
      {"650 wide is narrow", {100, 100, 750, 800}, 0, true},
      {"651 wide is not narrow", {100, 100, 751, 800}, 0, false},
      {"too low", {100, 100, 800, 699}, 1, false},
      {"narrower than 360", {100, 100, 459, 800}, 0, false},
      {"partly off the work area", {100, 600, 900, 1300}, 1, false},
      {"on no screen", {5000, 100, 5800, 800}, 1, false},
      {"at 150 % 975 pixels are 650", {2000, 100, 2975, 1000}, 1, false},
      {"at 150 % 976 pixels are wide", {2000, 100, 2976, 1000}, 1, true},
      {"inverted", {900, 100, 100, 800}, 1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CMainFrameWindow::RectSuitsMode(row.rc, row.mode), row.suits);
  }
  pt::testing::ResetDesktop();
}

TEST(MainFramePlacement, TheDefaultRectangleFollowsTheWorkArea) {
  struct Row {
    const char* name;
    RECT work;
    int mode;
    SIZE client;
  };
  const Row rows[] = {
      {"below 1360", {0, 0, 1280, 1000}, 1, {880, 600}},
      {"up to 1560", {0, 0, 1560, 1000}, 1, {960, 660}},
      {"above 1560", {0, 0, 1920, 1040}, 1, {1080, 780}},
      {"narrow", {0, 0, 1920, 1040}, 0, {360, 600}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ResetDesktop();
    pt::testing::SetScreens(
        {MakeScreen({0, 0, row.work.right, row.work.bottom + 40}, row.work, 96, true)});
    const RECT rc = CMainFrameWindow::GetDefaultRect(MonitorAt(1, 1), row.mode, kStyle, 0);
    const SIZE client = ClientOf(rc, kStyle);
    EXPECT_EQ(client.cx, row.client.cx);
    EXPECT_EQ(client.cy, row.client.cy);
    if (row.mode) {
      EXPECT_NEAR((rc.left + rc.right) / 2, row.work.right / 2, 1) << "centred";
    } else {
      EXPECT_EQ(rc.right, row.work.right - 60);
      EXPECT_EQ(rc.top, row.work.top + 20);
    }
  }
  // At 150 % the same logical sizes are scaled.
  pt::testing::ResetDesktop();
  pt::testing::SetScreens({MakeScreen({0, 0, 2880, 1620}, {0, 0, 2880, 1560}, 144, true)});
  const RECT rc = CMainFrameWindow::GetDefaultRect(MonitorAt(1, 1), 1, kStyle, 0);
  EXPECT_EQ(ClientOf(rc, kStyle).cx, 1620);
  pt::testing::ResetDesktop();
}

class MainFramePlacementTest : public pt::test::ModuleFixture {};

TEST_F(MainFramePlacementTest, ASavedRectangleOnARemovedScreenGivesTheDefault) {
  pt::testing::SetScreens({MakeScreen({0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true),
                           MakeScreen({1920, 0, 3840, 1080}, {1920, 0, 3840, 1040}, 96)});
  Host().Script().SignIn(0);
  Pump();
  HWND main = GetMainFrameHwnd();
  ASSERT_TRUE(IsWindow(main));
  // Saved on the second screen, which is then taken away.
  const RECT saved = {2000, 100, 2900, 800};
  GetMainFrameDataModel()->SetSavedRect(saved, 1);
  pt::testing::SetScreens({MakeScreen({0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true)});
  CMainFrameWindow* window = GetMainFrameController()->GetMainFrameWindow();
  window->PlaceWindow(1, saved);
  RECT rc = {};
  GetWindowRect(main, &rc);
  EXPECT_EQ(rc.left, CMainFrameWindow::GetDefaultRect(MonitorAt(1, 1), 1, kStyle, 0).left);

  // A window whose normal place lies wholly outside the screens comes back on restore.
  ShowWindow(main, SW_MINIMIZE);
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof(placement);
  GetWindowPlacement(main, &placement);
  placement.rcNormalPosition = RECT{5000, 5000, 5900, 5700};
  SetWindowPlacement(main, &placement);
  SendMessageW(main, WM_SYSCOMMAND, SC_RESTORE, 0);
  GetWindowRect(main, &rc);
  RECT screen = {0, 0, 1920, 1080};
  RECT overlap = {};
  EXPECT_TRUE(IntersectRect(&overlap, &rc, &screen)) << "back on the screen";
  EXPECT_FALSE(IsIconic(main));
}

TEST_F(MainFramePlacementTest, EachModeKeepsItsRectangleAcrossSignOut) {
  Host().Script().SignIn(0);
  Pump();
  HWND main = GetMainFrameHwnd();
  ASSERT_TRUE(IsWindow(main));
  SetWindowPos(main, nullptr, 200, 100, 1000, 700, SWP_NOZORDER | SWP_NOACTIVATE);
  // The user signs out: the window's place is stored before the account goes.
  GetPTUIAccountManager()->SignOut(u"");
  Pump();
  CMainFrameDataModel* model = GetMainFrameDataModel();
  RECT saved = {};
  ASSERT_EQ(model->GetSavedRect(saved, 1), 1);
  EXPECT_EQ(saved.left, 200);
  EXPECT_EQ(WidthOf(saved), 1000);
  // Read back from the user's client.config by a fresh model once the user is back (signed
  // out, the messenger names no user whose file it could be).
  Host().Script().SignIn(0);
  Pump();
  CMainFrameDataModel fresh;
  fresh.Load();
  RECT loaded = {};
  ASSERT_EQ(fresh.GetSavedRect(loaded, 1), 1);
  EXPECT_TRUE(EqualRect(&loaded, &saved));
}

}  // namespace
