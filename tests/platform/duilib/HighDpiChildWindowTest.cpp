// The DPI face of native child windows, the position-flag bracket and fonts made for a
// scale.

#include <gtest/gtest.h>

#include "duilib/HighDpi.h"
#include "duilib/WindowImplHdpi.h"
#include "support/platform/DesktopFixture.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

using DuiLib::CHighDpi;

namespace {

class HdTestWindow : public DuiLib::CWindowImplHdpi<HdTestWindow> {
 public:
  DECLARE_WND_CLASS(u"HdTestWindow")
  std::vector<std::pair<int, int>> changes;  // (new, old)

 protected:
  void OnDpiChanged(int newDpi, int oldDpi) override { changes.emplace_back(newDpi, oldDpi); }
};

class HighDpiChildWindowTest : public pt::testing::DesktopFixture {};

// A child window (and its own child) takes its top-level window's new DPI, once, and stays
// where its parent put it.
TEST_F(HighDpiChildWindowTest, ChildWindowsTakeTheTopLevelWindowsNewDpi) {
  HdTestWindow top;
  HdTestWindow child;
  HdTestWindow grandchild;
  ASSERT_TRUE(top.Create(nullptr, RECT{100, 100, 600, 500}, u"", WS_OVERLAPPEDWINDOW));
  ASSERT_TRUE(child.Create(top, RECT{10, 20, 210, 120}, u"", WS_CHILD | WS_VISIBLE));
  ASSERT_TRUE(grandchild.Create(child, RECT{1, 2, 51, 52}, u"", WS_CHILD | WS_VISIBLE));
  pt::testing::SetScreenDpi(0, 144);
  EXPECT_EQ(top.GetWindowDpi(), 144);
  EXPECT_EQ(child.GetWindowDpi(), 144);
  EXPECT_EQ(grandchild.GetWindowDpi(), 144);
  EXPECT_EQ(child.changes, (std::vector<std::pair<int, int>>{{144, 96}}));
  EXPECT_EQ(grandchild.changes, (std::vector<std::pair<int, int>>{{144, 96}}));
  RECT rc{};
  GetWindowRect(child, &rc);
  POINT origin{rc.left, rc.top};
  ScreenToClient(top, &origin);
  EXPECT_EQ(origin.x, 10);
  EXPECT_EQ(origin.y, 20);
  EXPECT_EQ(rc.right - rc.left, 200);
  top.DestroyWindow();
}

TEST(HighDpiPositionFlag, BracketsNestAndRestore) {
  EXPECT_FALSE(CHighDpi::GetPositionFlag());
  CHighDpi::SetPositionFlag(TRUE);
  EXPECT_TRUE(CHighDpi::GetPositionFlag());
  CHighDpi::SetPositionFlag(FALSE);
  EXPECT_FALSE(CHighDpi::GetPositionFlag());
  CHighDpi::RestorePositionFlag();
  EXPECT_TRUE(CHighDpi::GetPositionFlag()) << "the inner bracket gives back the outer flag";
  CHighDpi::RestorePositionFlag();
  EXPECT_FALSE(CHighDpi::GetPositionFlag());
  CHighDpi::RestorePositionFlag();  // one too many leaves the flag off
  EXPECT_FALSE(CHighDpi::GetPositionFlag());
}

TEST_F(HighDpiChildWindowTest, FontsAreMadeAtTheScale) {
  struct Case {
    int scale;
    LONG height;
    LONG expected;
  };
  for (const Case& c : {Case{100, -12, -12}, Case{150, -12, -18}, Case{200, 14, 28},
                        Case{125, -13, -16}, Case{0, -12, -12}}) {
    LOGFONTW lf{};
    lf.lfHeight = c.height;
    HFONT font = CHighDpi::CreateFontIndirectHdpi(&lf, c.scale);
    ASSERT_NE(font, nullptr);
    LOGFONTW made{};
    ASSERT_EQ(GetObjectW(font, sizeof(made), &made), static_cast<int>(sizeof(made)));
    EXPECT_EQ(made.lfHeight, c.expected) << "scale " << c.scale;
    DeleteObject(font);
  }
  EXPECT_EQ(CHighDpi::CreateFontIndirectHdpi(nullptr, 150), nullptr);
}

}  // namespace
