// A "WinObject" control places its native window on its own rectangle and shows it exactly
// while the control and every container above it are visible.

#include <gtest/gtest.h>

#include "duilib/UIlib.h"
#include "support/platform/DesktopFixture.h"

using namespace DuiLib;

namespace {

// The manager gets a control tree but no window of its own, so nothing lays the tree out until a
// test calls SetPos on the root.
class WinObjectTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    frame = pt::testing::PlainPopup({0, 0, 400, 300}, WS_POPUP | WS_VISIBLE);
    // The child starts visible, at the corner and 5 by 5 in size, so a later place or a hidden
    // state can only come from the control.
    child = CreateWindowExW(0, u"PtTestPlainPopup", u"", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, frame,
                            nullptr, nullptr, nullptr);
    CDialogBuilder builder;
    root = builder.Create(
        u"<VerticalLayout inset=\"10,20,10,0\">"
        u"<VerticalLayout name=\"panel\" height=\"200\">"
        u"<Control height=\"40\"/><WinObject name=\"host\" height=\"32\"/>"
        u"</VerticalLayout></VerticalLayout>",
        nullptr, nullptr, &pm);
    ASSERT_NE(root, nullptr);
    pm.AttachDialog(root);
    host = static_cast<CWinObjectUI*>(pm.FindControl(u"host")->GetInterface(u"WinObject"));
    ASSERT_NE(host, nullptr);
  }
  void TearDown() override {
    // Destroying the frame destroys the child with it, if the test has not done so already.
    DestroyWindow(frame);
    DesktopFixture::TearDown();
  }
  RECT ChildRect() {
    RECT rc{};
    GetWindowRect(child, &rc);
    // The rectangle is mapped as two points from the screen to the frame's client area, which
    // makes it comparable with control positions.
    MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  }
  HWND frame = nullptr;
  HWND child = nullptr;
  CPaintManagerUI pm;
  CControlUI* root = nullptr;
  CWinObjectUI* host = nullptr;
};

TEST_F(WinObjectTest, TheWindowFollowsTheControlsPlace) {
  // The inset puts the left edge at 10 and the panel's top at 20. The control above takes 40, so
  // the window's top is 60 and its bottom 60 + 32 = 92. The right edge is 400 - 10 = 390.
  root->SetPos({0, 0, 400, 300});
  host->SetWinObject(child);
  EXPECT_EQ(host->GetWinObject(), child);
  RECT rc = ChildRect();
  EXPECT_EQ(rc.left, 10);
  EXPECT_EQ(rc.top, 60);
  EXPECT_EQ(rc.right, 390);
  EXPECT_EQ(rc.bottom, 92);

  root->SetPos({0, 0, 200, 300});
  rc = ChildRect();
  EXPECT_EQ(rc.right, 190) << "a new layout moves the window too";
}

TEST_F(WinObjectTest, TheWindowIsShownExactlyWhileTheControlIsVisible) {
  root->SetPos({0, 0, 400, 300});
  CControlUI* panel = pm.FindControl(u"panel");
  // The panel is hidden before the window is handed over, so SetWinObject itself has to apply the
  // hidden state to a child that was visible.
  panel->SetVisible(false);
  host->SetWinObject(child);
  EXPECT_FALSE(IsWindowVisible(child)) << "taken while its container is hidden";
  panel->SetVisible(true);
  EXPECT_TRUE(IsWindowVisible(child));
  host->SetVisible(false);
  EXPECT_FALSE(IsWindowVisible(child));
  panel->SetVisible(false);
  host->SetVisible(true);
  EXPECT_FALSE(IsWindowVisible(child)) << "its own flag alone does not show it";
  panel->SetVisible(true);
  EXPECT_TRUE(IsWindowVisible(child));

  // The control only places the window: a destroyed one is simply skipped.
  DestroyWindow(child);
  // The control still holds the old handle here, so hiding it and laying it out again both run
  // against a window that no longer exists.
  host->SetVisible(false);
  root->SetPos({0, 0, 300, 300});
  EXPECT_FALSE(IsWindow(child));
}

}  // namespace
