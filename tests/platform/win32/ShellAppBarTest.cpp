#include "win32/Win32.h"
#include "testing/Shell.h"

#include <gtest/gtest.h>

namespace {

const HWND kBar = reinterpret_cast<HWND>(0x6100);
const HWND kOtherBar = reinterpret_cast<HWND>(0x6200);
constexpr UINT kAppBarCallback = 0x8028;

APPBARDATA Data(HWND hWnd, DWORD size = APPBARDATA_SIZE_32) {
  APPBARDATA data{};
  data.cbSize = size;
  data.hWnd = hWnd;
  data.uCallbackMessage = kAppBarCallback;
  return data;
}

class ShellAppBar : public ::testing::Test {
 protected:
  void SetUp() override { pt::testing::ResetShell(); }
  void TearDown() override { pt::testing::ResetShell(); }
};

TEST_F(ShellAppBar, RegisterAndRemove) {
  struct Row {
    const char* name;
    DWORD size;
    UINT_PTR registered;
  } rows[] = {
      {"32-bit size", APPBARDATA_SIZE_32, TRUE},
      {"native sizeof", static_cast<DWORD>(sizeof(APPBARDATA)), TRUE},
      {"wrong size", 40, FALSE},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ResetShell();
    APPBARDATA data = Data(kBar, row.size);
    EXPECT_EQ(SHAppBarMessage(ABM_NEW, &data), row.registered);
    EXPECT_EQ(pt::testing::AppBars().size(), row.registered ? 1u : 0u);
  }

  pt::testing::ResetShell();
  APPBARDATA data = Data(kBar);
  ASSERT_EQ(SHAppBarMessage(ABM_NEW, &data), TRUE);
  EXPECT_EQ(SHAppBarMessage(ABM_NEW, &data), FALSE) << "already registered";
  auto bars = pt::testing::AppBars();
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].hWnd, kBar);
  EXPECT_EQ(bars[0].callbackMessage, kAppBarCallback);

  EXPECT_EQ(SHAppBarMessage(ABM_REMOVE, &data), TRUE);
  EXPECT_TRUE(pt::testing::AppBars().empty());
  EXPECT_EQ(SHAppBarMessage(ABM_REMOVE, &data), TRUE) << "removing answers TRUE in any case";
}

TEST_F(ShellAppBar, PositionGivesWayToBarsOnTheSameEdge) {
  APPBARDATA first = Data(kBar), second = Data(kOtherBar);
  ASSERT_TRUE(SHAppBarMessage(ABM_NEW, &first));
  ASSERT_TRUE(SHAppBarMessage(ABM_NEW, &second));
  first.uEdge = ABE_TOP;
  first.rc = {0, 0, 1920, 40};
  ASSERT_TRUE(SHAppBarMessage(ABM_SETPOS, &first));

  second.uEdge = ABE_TOP;
  second.rc = {0, 0, 1920, 30};
  ASSERT_TRUE(SHAppBarMessage(ABM_QUERYPOS, &second));
  EXPECT_EQ(second.rc.top, 40);
  EXPECT_FALSE(pt::testing::AppBars()[1].positioned) << "a query places nothing";

  second.uEdge = ABE_LEFT;
  second.rc = {0, 0, 100, 1080};
  ASSERT_TRUE(SHAppBarMessage(ABM_SETPOS, &second));
  EXPECT_EQ(second.rc.left, 0) << "another edge is not in the way";
  EXPECT_TRUE(pt::testing::AppBars()[1].positioned);

  APPBARDATA stranger = Data(reinterpret_cast<HWND>(0x6300));
  stranger.rc = {0, 0, 10, 10};
  EXPECT_EQ(SHAppBarMessage(ABM_SETPOS, &stranger), FALSE) << "not registered";
}

TEST_F(ShellAppBar, StoppedShellForgetsBars) {
  APPBARDATA data = Data(kBar);
  ASSERT_TRUE(SHAppBarMessage(ABM_NEW, &data));
  pt::testing::StopShell();
  EXPECT_FALSE(pt::testing::IsShellRunning());
  EXPECT_EQ(SHAppBarMessage(ABM_REMOVE, &data), FALSE);
  EXPECT_TRUE(pt::testing::AppBars().empty());
}

}  // namespace
