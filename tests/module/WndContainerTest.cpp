// The container's answers to the host and its switch between sign-in and main-window mode.
#include <gtest/gtest.h>

#include "account/FTEWindowEx.h"
#include "mainframe/MainFrameController.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "support/module/ModuleFixture.h"
#include "win32/Win32.h"

namespace {

class WndContainerTest : public pt::test::ModuleFixture {
 protected:
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  HWND SignIn() { return container->GetWindowHandleByKind(2); }
  // Counts the sign-in window's refresh messages (0x8006) still in the queue.
  int QueuedRefreshes() {
    int n = 0;
    MSG msg;
    while (PeekMessageW(&msg, SignIn(), 0x8006, 0x8006, PM_REMOVE)) ++n;
    return n;
  }
};

TEST_F(WndContainerTest, ShowMainWindowInSignInMode) {
  struct Row {
    const char* name;
    int action;
    int hostMode;
    bool uiHidden;
    bool visible;
    int refreshes;
    int hiddenByHost;
  };
  const Row rows[] = {
      {"show", 0, 0, false, true, 1, 0},
      {"hidden by the host", 3, 0, false, false, 1, 1},
      {"show and raise", 4, 0, false, true, 0, 0},
      {"any other action hides", 7, 0, false, false, 0, 0},
      {"activation in host mode 2 with both answers yes", 1, 2, false, true, 1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GetMainFrameController()->SetHiddenByHost(0);
    EXPECT_EQ(Provider()->ShowMainWindow(row.action, row.hostMode, 0), 1);
    EXPECT_EQ(IsWindowVisible(SignIn()) != FALSE, row.visible);
    EXPECT_EQ(QueuedRefreshes(), row.refreshes);
    EXPECT_EQ(GetMainFrameController()->IsHiddenByHost(), row.hiddenByHost);
    EXPECT_EQ(container->GetMainFrameHwnd(), nullptr);  // the main window stays away
  }
}

TEST_F(WndContainerTest, WindowKindsAndTheModeSwitch) {
  EXPECT_FALSE(Provider()->IsWindowOfKindVisible(2));  // created, not shown
  Provider()->ShowMainWindow(0, 0, 0);
  EXPECT_TRUE(Provider()->IsWindowOfKindVisible(2));
  EXPECT_FALSE(Provider()->IsWindowOfKindVisible(1));
  EXPECT_FALSE(Provider()->IsWindowOfKindVisible(3));
  EXPECT_EQ(container->GetWindowHandleByKind(3), nullptr);
  EXPECT_EQ(container->GetActiveMainHwnd(), SignIn());

  container->OpenMainFrame();
  Pump();
  EXPECT_EQ(container->GetMode(), 1);
  EXPECT_TRUE(Provider()->IsWindowOfKindVisible(1));
  EXPECT_FALSE(Provider()->IsWindowOfKindVisible(2));
  EXPECT_EQ(Provider()->GetMainWindowHandle(), container->GetMainFrameHwnd());
  EXPECT_EQ(container->GetActiveMainHwnd(), container->GetMainFrameHwnd());

  container->ShowSignInWindow(0, FALSE);
  Pump();
  EXPECT_EQ(container->GetMode(), 0);
  EXPECT_TRUE(Provider()->IsWindowOfKindVisible(2));
  EXPECT_FALSE(Provider()->IsWindowOfKindVisible(1));
  EXPECT_EQ(container->GetSignInWindow()->GetCurrentPage(), 4);
}

TEST_F(WndContainerTest, ShowMainWindowWithoutATargetAnswers0) {
  DestroyWindow(SignIn());  // the window object goes with it
  EXPECT_EQ(container->GetSignInWindow(), nullptr);
  EXPECT_EQ(Provider()->ShowMainWindow(0, 0, 0), 0);
  EXPECT_EQ(Provider()->ShowMainWindow(0, 2, 0), 1);  // mode 2 answers 1 whatever happened
}

TEST_F(WndContainerTest, DestroyAllEmptiesTheFieldsAndRunsTwice) {
  container->DestroyAll();
  EXPECT_EQ(container->GetSignInWindow(), nullptr);
  container->DestroyAll();
  EXPECT_EQ(FindWindowOfClass(u"TKFTEWndClass"), nullptr);
}

}  // namespace
