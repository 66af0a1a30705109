// The container's three ways of showing a window, on a window class of its own: what each
// keeps, makes again and deletes, in which order, and what a refused creation leaves.

#include <gtest/gtest.h>

#include "module/WindowStyles.h"
#include "support/platform/DesktopFixture.h"
#include "testing/WindowTable.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kWpClass[] = u"PtPatternWindow";

// A window object as the container holds them: it makes its window on request and notes,
// when deleted, whether its window was still there.
struct WpWindow {
  static inline int deletedWithWindow = 0;
  static inline int made = 0;
  WpWindow() { ++made; }
  ~WpWindow() {
    if (hwnd && IsWindow(hwnd)) ++deletedWithWindow;
  }
  HWND Create(HWND owner, LPCWSTR name, DWORD style, DWORD exStyle, int x, int y, int cx, int cy) {
    static const bool registered = [] {
      WNDCLASSEXW wc = {};
      wc.cbSize = sizeof(wc);
      wc.lpfnWndProc = DefWindowProcW;
      wc.lpszClassName = kWpClass;
      return RegisterClassExW(&wc) != 0;
    }();
    if (!registered) return nullptr;
    hwnd = CreateWindowExW(exStyle, kWpClass, name, style, x, y, cx, cy, owner, nullptr, nullptr,
                           nullptr);
    return hwnd;
  }
  HWND GetHWND() const { return hwnd; }
  HWND hwnd = nullptr;
};

class WindowPatternsTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    WpWindow::deletedWithWindow = 0;
    WpWindow::made = 0;
  }
  void TearDown() override {
    wnd_pattern::DestroyObject(field);
    DesktopFixture::TearDown();
  }
  WpWindow* field = nullptr;
  const wnd_pattern::Creation how{nullptr, u"name", kStyleDialog, kExStyleEdge};
};

TEST_F(WindowPatternsTest, RecreateDestroysTheOldWindowBeforeDeletingItsObject) {
  WpWindow* first = wnd_pattern::Recreate(field, how);
  ASSERT_NE(first, nullptr);
  HWND firstWindow = first->GetHWND();
  WpWindow* second = wnd_pattern::Recreate(field, how);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(field, second);
  EXPECT_FALSE(IsWindow(firstWindow));
  EXPECT_EQ(WpWindow::deletedWithWindow, 0) << "no object deleted under a live window";

  // Refused: the old one goes all the same, the new one is not kept half-made.
  HWND secondWindow = second->GetHWND();
  pt::testing::RefuseWindowClass(kWpClass);
  EXPECT_EQ(wnd_pattern::Recreate(field, how), nullptr);
  EXPECT_EQ(field, nullptr);
  EXPECT_FALSE(IsWindow(secondWindow));
  pt::testing::RefuseWindowClass(kWpClass, false);
  ASSERT_NE(wnd_pattern::Recreate(field, how), nullptr);
  EXPECT_TRUE(IsWindow(field->GetHWND()));
}

TEST_F(WindowPatternsTest, ReuseKeepsItsObjectAndMakesTheWindowOnlyWhenItIsGone) {
  bool made = false;
  HWND hwnd = wnd_pattern::Reuse(field, how, &made);
  ASSERT_TRUE(IsWindow(hwnd));
  EXPECT_TRUE(made);
  WpWindow* object = field;
  EXPECT_EQ(wnd_pattern::Reuse(field, how, &made), hwnd);
  EXPECT_FALSE(made);

  DestroyWindow(hwnd);
  pt::testing::RefuseWindowClass(kWpClass);
  EXPECT_EQ(wnd_pattern::Reuse(field, how, &made), nullptr);
  EXPECT_FALSE(made);
  EXPECT_EQ(field, object) << "the object waits for the next try";
  pt::testing::RefuseWindowClass(kWpClass, false);
  EXPECT_TRUE(IsWindow(wnd_pattern::Reuse(field, how, &made)));
  EXPECT_TRUE(made);
  EXPECT_EQ(field, object);
  EXPECT_EQ(WpWindow::made, 1);
}

TEST_F(WindowPatternsTest, FollowingTheOwnerNeverLeavesAPopupUnderAnotherOrADeadOwner) {
  HWND mainWindow = pt::testing::PlainPopup({0, 0, 400, 300}, WS_POPUP | WS_VISIBLE);
  HWND docked = pt::testing::PlainPopup({500, 0, 900, 300}, WS_POPUP | WS_VISIBLE);
  WpWindow popup;
  int creations = 0;
  const auto create = [&creations](WpWindow& w, HWND owner) {
    ++creations;
    w.Create(owner, u"", kStyleBorderlessPopup, kExStyleToolEdgeTopmost, 0, 0, 0, 0);
  };
  HWND underMain = wnd_pattern::FollowOwner(&popup, mainWindow, create);
  ASSERT_TRUE(IsWindow(underMain));
  EXPECT_EQ(wnd_pattern::FollowOwner(&popup, mainWindow, create), underMain);
  EXPECT_EQ(creations, 1) << "the same owner keeps the window";

  HWND underDocked = wnd_pattern::FollowOwner(&popup, docked, create);
  ASSERT_TRUE(IsWindow(underDocked));
  EXPECT_FALSE(IsWindow(underMain));
  EXPECT_EQ(GetWindow(underDocked, GW_OWNER), docked);

  // The owner goes, and its popup with it; a caller whose window is gone gets nothing.
  DestroyWindow(docked);
  EXPECT_FALSE(IsWindow(underDocked));
  EXPECT_EQ(wnd_pattern::FollowOwner(&popup, docked, create), nullptr);
  EXPECT_EQ(wnd_pattern::FollowOwner(&popup, nullptr, create), nullptr);
  EXPECT_EQ(creations, 2);
  HWND again = wnd_pattern::FollowOwner(&popup, mainWindow, create);
  ASSERT_TRUE(IsWindow(again));
  EXPECT_EQ(GetWindow(again, GW_OWNER), mainWindow);

  // A refused window leaves the popup without one, to be made on the next call.
  DestroyWindow(again);
  pt::testing::RefuseWindowClass(kWpClass);
  EXPECT_EQ(wnd_pattern::FollowOwner(&popup, mainWindow, create), nullptr);
  pt::testing::RefuseWindowClass(kWpClass, false);
  EXPECT_TRUE(IsWindow(wnd_pattern::FollowOwner(&popup, mainWindow, create)));
  DestroyWindow(mainWindow);
}

}  // namespace
