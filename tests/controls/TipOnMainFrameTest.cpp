// A tip on the main window through the container, under the running module: the main window
// is its owner and its scale is the tip's, and the caller's values reach the tip unchanged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/module/AutoCloseTooltipTestApi.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/TipXWndMgr.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiFind.h"
#include "win32/Win32.h"

namespace {

struct ShownLog : INewTipXWndActionSink {
  std::vector<CAutoCloseTooltipWithXWnd*> shown;
  void OnTipShown(CAutoCloseTooltipWithXWnd* tip) override { shown.push_back(tip); }
  void OnTipClicked(CAutoCloseTooltipWithXWnd*) override {}
  void OnTipLinkClicked(CAutoCloseTooltipWithXWnd*) override {}
  void OnTipCloseClicked(CAutoCloseTooltipWithXWnd*) override {}
};

class TipOnMainFrameTest : public pt::test::ModuleFixture {};

}  // namespace

TEST_F(TipOnMainFrameTest, TheCallersValuesReachATipOwnedByTheMainWindow) {
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  container->OpenMainFrame();
  Pump();
  HWND main = GetMainFrameHwnd();
  ASSERT_TRUE(IsWindowVisible(main));
  ShownLog log;
  container->ShowTipOnMainFrame(u"Copied", 1, 5000, u"Open folder", 3, &log, u"copy", true, 1,
                                true);
  Pump();
  ASSERT_EQ(log.shown.size(), 1u);
  CAutoCloseTooltipWithXWnd* tip = log.shown[0];
  EXPECT_EQ(tip->GetOwnerWindow(), main);
  EXPECT_EQ(GetWindow(tip->GetHWND(), GW_OWNER), main);
  EXPECT_EQ(AutoCloseTooltipTestApi::GetTipType(*tip), 1);
  EXPECT_EQ(tip->GetActionKind(), 3);
  EXPECT_EQ(tip->GetKey().View(), u"copy");
  EXPECT_TRUE(AutoCloseTooltipTestApi::IsPersistent(*tip));
  EXPECT_EQ(tip->GetSinkKind(), 1);
  EXPECT_TRUE(tip->IsCloseButtonVisible());  // forced on a persistent tip
  EXPECT_TRUE(tip->IsLinkVisible());
  EXPECT_EQ(tip->GetTipText().View(), u"Copied");
  EXPECT_EQ(tip->GetPaintManager()->GetScale(), GetMainFrameScaleFactor());
  RECT mainRect = {};
  RECT tipRect = {};
  GetWindowRect(main, &mainRect);
  GetWindowRect(tip->GetHWND(), &tipRect);
  EXPECT_EQ(tipRect.top, mainRect.top + 100);
  EXPECT_EQ(tipRect.right, mainRect.right - 15);
  // The module's shutdown closes it (the fixture checks that no window is left).
}
