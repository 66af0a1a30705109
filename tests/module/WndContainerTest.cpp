// The container's answers to the host and its switch between sign-in and main-window mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "account/FTEWindowExTestApi.h"
#include "account/signin/FTEWindowEx.h"
#include "account/ResourceIds.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/TipXWndMgr.h"
#include "mainframe/MainFrameController.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/NotifyIconMgr.h"
#include "sim/SimScript.h"
#include "skarn/Globals.h"
#include "support/module/ModuleFixture.h"
#include "support/module/MainFrameControllerTestApi.h"
#include "support/module/WndContainerTestApi.h"
#include "support/platform/UiFind.h"
#include "testing/Shell.h"
#include "win32/Win32.h"
#include "win32/WinCore.h"
#include "support/controls/NewTipXWndMgrTestApi.h"

namespace {

// Drives the window container from both sides, through the provider calls the host makes and
// through its own methods, then reads back which windows exist, which are visible and which tips
// are left. The container is a singleton with a sign-in mode (0) and a main-window mode (1), and
// the tests move it between them or tear it down. Posted work needs a Pump() before its result can
// be read, while queued refresh messages must be counted before one. Table rows share one running
// module, so state that a row changes is put back by hand.
class WndContainerTest : public pt::test::ModuleFixture {
 protected:
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  // Kind 2 is the sign-in window. The handle is asked for again at each use, because some tests
  // destroy the window and make a new one; it is null once the window is gone.
  HWND SignIn() { return container->GetWindowHandleByKind(2); }
  // Counts the sign-in window's refresh messages (0x8006) still in the queue.
  int QueuedRefreshes() {
    // PM_REMOVE takes out what it counts, so a second call finds just the messages that came since
    // and one table row leaves nothing for the next. The sign-in window has to exist here: with a
    // null handle PeekMessageW would match the messages of all the thread's windows.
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
  // Rows that expect a hidden window come after a row that showed it, so the hiding is a real
  // change. Actions 0 and 3 both queue one refresh, but 3 hides the window and sets the
  // controller's flag to 1; 4 shows it without a refresh.
  const Row rows[] = {
      {.name = "show",
       .action = 0,
       .hostMode = 0,
       .uiHidden = false,
       .visible = true,
       .refreshes = 1,
       .hiddenByHost = 0},
      {.name = "hidden by the host",
       .action = 3,
       .hostMode = 0,
       .uiHidden = false,
       .visible = false,
       .refreshes = 1,
       .hiddenByHost = 1},
      {.name = "show and raise",
       .action = 4,
       .hostMode = 0,
       .uiHidden = false,
       .visible = true,
       .refreshes = 0,
       .hiddenByHost = 0},
      {.name = "any other action hides",
       .action = 7,
       .hostMode = 0,
       .uiHidden = false,
       .visible = false,
       .refreshes = 0,
       .hiddenByHost = 0},
      {.name = "activation in host mode 2 with both answers yes",
       .action = 1,
       .hostMode = 2,
       .uiHidden = false,
       .visible = true,
       .refreshes = 1,
       .hiddenByHost = 0},
      // A hidden interface takes the tray icon away; the request itself goes on as asked.
      {.name = "show while the interface is hidden",
       .action = 0,
       .hostMode = 0,
       .uiHidden = true,
       .visible = true,
       .refreshes = 1,
       .hiddenByHost = 0},
      {.name = "hidden by the host while the interface is hidden",
       .action = 3,
       .hostMode = 0,
       .uiHidden = true,
       .visible = false,
       .refreshes = 1,
       .hiddenByHost = 1},
  };
  CNotifyIconMgr* tray = GetYLPTUI()->GetTrayIcon();
  ASSERT_NE(tray, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The flag outlives a row: the action 3 row leaves it at 1, and the row after it expects 0.
    GetMainFrameController()->SetHiddenByHost(0);
    // The icon must be there before the request, or its absence afterwards would prove nothing. In
    // the last row this runs while the interface is still hidden from the row before, and it has
    // to succeed all the same.
    ASSERT_TRUE(tray->SetIcon(CNotifyIconMgr::kIconNormal));
    Host().Script().SetUIHidden(row.uiHidden);
    EXPECT_EQ(Provider()->ShowMainWindow(row.action, row.hostMode, 0), 1);
    EXPECT_EQ(IsWindowVisible(SignIn()) != FALSE, row.visible);
    // No Pump() stands between the request and this count, because pumping would dispatch the
    // 0x8006 messages and leave nothing to count.
    EXPECT_EQ(QueuedRefreshes(), row.refreshes);
    EXPECT_EQ(CMainFrameControllerTestApi::IsHiddenByHost(*GetMainFrameController()),
              row.hiddenByHost);
    EXPECT_EQ(container->GetMainFrameHwnd(), nullptr);  // the main window stays away
    // The tray is read twice, once from the shell's side and once from the manager's own field, so
    // an icon that is gone from one but still recorded in the other fails the row.
    EXPECT_EQ(pt::testing::FindNotifyIcon(tray->GetTrayHwnd(), 0).has_value(), !row.uiHidden);
    EXPECT_EQ(tray->GetCurrentIcon(), row.uiHidden ? 0u : CNotifyIconMgr::kIconNormal);
  }
  Host().Script().SetUIHidden(false);
}

TEST_F(WndContainerTest, WindowKindsAndTheModeSwitch) {
  EXPECT_FALSE(Provider()->IsWindowOfKindVisible(2));  // created, not shown
  Provider()->ShowMainWindow(0, 0, 0);
  EXPECT_TRUE(Provider()->IsWindowOfKindVisible(2));
  EXPECT_FALSE(Provider()->IsWindowOfKindVisible(1));
  EXPECT_FALSE(Provider()->IsWindowOfKindVisible(3));
  // Kind 3 has no window in this mode, which shows as a null handle as well as a plain "not
  // visible".
  EXPECT_EQ(container->GetWindowHandleByKind(3), nullptr);
  EXPECT_EQ(container->GetActiveMainHwnd(), SignIn());

  // The switch to mode 1 is read after the pump. Exactly one of kinds 1 and 2 may be visible in
  // either mode, and the active main handle follows the mode.
  container->OpenMainFrame();
  Pump();
  EXPECT_EQ(container->GetMode(), 1);
  EXPECT_TRUE(Provider()->IsWindowOfKindVisible(1));
  EXPECT_FALSE(Provider()->IsWindowOfKindVisible(2));
  EXPECT_EQ(Provider()->GetMainWindowHandle(), container->GetMainFrameHwnd());
  EXPECT_EQ(container->GetActiveMainHwnd(), container->GetMainFrameHwnd());

  // Going back to sign-in hides or removes the main window and brings the sign-in window up on
  // page 4.
  container->ShowSignInWindow(0, FALSE);
  Pump();
  EXPECT_EQ(container->GetMode(), 0);
  EXPECT_TRUE(Provider()->IsWindowOfKindVisible(2));
  EXPECT_FALSE(Provider()->IsWindowOfKindVisible(1));
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(container->GetSignInWindow()), 4);
}

TEST_F(WndContainerTest, ShowMainWindowWithoutATargetAnswers0) {
  // The window is destroyed behind the container's back, so the container has to notice and clear
  // its own field.
  DestroyWindow(SignIn());  // the window object goes with it
  EXPECT_EQ(container->GetSignInWindow(), nullptr);
  EXPECT_EQ(Provider()->ShowMainWindow(0, 0, 0), 0);
  // Action and window state are the same as in the call before; the host mode alone turns the
  // answer from 0 to 1.
  EXPECT_EQ(Provider()->ShowMainWindow(0, 2, 0), 1);  // mode 2 answers 1 whatever happened
}

TEST_F(WndContainerTest, ASignInWindowWhoseLayoutFailsLeavesTheFieldEmpty) {
  // The window object deletes itself when its creation is refused; the container must
  // neither use nor delete it afterwards.
  DestroyWindow(SignIn());
  ASSERT_EQ(container->GetSignInWindow(), nullptr);
  // The text lacks its closing tags, so it cannot be parsed as a layout. The entry is used in
  // place of the usual layout for as long as it stays in the map.
  Skarn::g_qel_xml[account_res::kLayoutSignInWindow] = u"<Window size=\"600,400\"><VerticalLayout>";
  pt::ClearDebugLog();
  container->InitWindows();
  // Erased straight after the failed start, because the second InitWindows() below needs the good
  // layout and the map is global.
  Skarn::g_qel_xml.erase(account_res::kLayoutSignInWindow);

  EXPECT_EQ(container->GetSignInWindow(), nullptr);
  EXPECT_EQ(FindWindowOfClass(u"TKFTEWndClass"), nullptr);
  EXPECT_EQ(container->GetWindowHandleByKind(2), nullptr);
  EXPECT_EQ(Provider()->ShowMainWindow(0, 0, 0), 0);
  const std::vector<std::string> log = pt::DebugLog();
  // Other lines may be logged too, so one match is enough. The log was cleared just before
  // InitWindows(), which ties the match to this failure.
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
    return line.find("sign-in window could not be created") != std::string::npos;
  }));

  // With its layout whole again the next start makes the window.
  container->InitWindows();
  ASSERT_NE(container->GetSignInWindow(), nullptr);
  EXPECT_TRUE(IsWindow(SignIn()));
}

TEST_F(WndContainerTest, DestroyAllEmptiesTheFieldsAndRunsTwice) {
  container->DestroyAll();
  EXPECT_EQ(container->GetSignInWindow(), nullptr);
  // The second pass meets fields that are already empty and must get through without touching the
  // destroyed window.
  container->DestroyAll();
  EXPECT_EQ(FindWindowOfClass(u"TKFTEWndClass"), nullptr);
}

TEST_F(WndContainerTest, BothDestroyPassesEmptyTheTooltipFields) {
  struct Row {
    const char* name;
    void (*destroy)(CYLWndContainer*);
  };
  const Row rows[] = {
      {"sign-out",
       [](CYLWndContainer*) {
         CNotificationCenter::GetInstance()->SendNotification(kNotifySignedOut, 0, 0);
       }},
      {"DestroyAll", [](CYLWndContainer* c) { c->DestroyAll(); }},
  };
  const std::vector<const void*> empty(4, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Opened anew for each row, since the tooltips need a control of a live main window as their
    // anchor.
    container->OpenMainFrame();
    Pump();
    DuiLib::CControlUI* anchor =
        pt::test::UiFindControl(container->GetMainFrameHwnd(), u"tbtn_chats");
    ASSERT_NE(anchor, nullptr);
    // Declared before the tooltip that gets its address and alive until the row ends, so the
    // pointer stays valid through the destroy pass.
    int closed = 0;
    container->ShowSmallTooltip(anchor, u"small");
    container->ShowTooltipWithClose(anchor, u"with close", &closed);
    container->ShowNewTooltip(anchor, u"shared", 200, 0, false, u"", nullptr, false);
    Pump();
    auto fields = CYLWndContainerTestApi::TooltipFields();
    EXPECT_NE(fields[0], nullptr);
    EXPECT_NE(fields[1], nullptr);
    EXPECT_NE(fields[2], nullptr);
    EXPECT_EQ(fields[3], nullptr);  // no operation fills it
    EXPECT_FALSE(container->IsSecondTooltipWithCloseVisible());
    row.destroy(container);
    Pump();
    EXPECT_EQ(CYLWndContainerTestApi::TooltipFields(), empty);
    // Empty fields alone would also fit a window that was forgotten rather than destroyed, so the
    // window classes are searched as well.
    EXPECT_EQ(FindWindowOfClass(u"TKNewTooltipWndClass"), nullptr);
    EXPECT_EQ(FindWindowOfClass(u"TKNewTooltipWithCloseWndClass"), nullptr);
  }
}

}  // namespace

namespace {

// Hears each tip window go and whether the sign-in window was still there at that moment.
struct TipWatch : INewTipXWndMgrActionSink {
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  std::vector<bool> signInAliveAtTip;
  void OnTipPrepared(CAutoCloseTooltipWithXWnd*) override {}
  int ShowPendingTip(CNewTipXWndMgr*, TipRequest*) override { return 1; }
  void GetTipZOrder(CAutoCloseTooltipWithXWnd*, HWND*, UINT*) override {}
  void OnTipText(const Vrel::CString&) override {}
  void OnTipDestroyed(CAutoCloseTooltipWithXWnd*) override {
    // IsWindow() is false for a null handle and for a dead one, so both a cleared field and a
    // destroyed window count as gone.
    signInAliveAtTip.push_back(IsWindow(container->GetWindowHandleByKind(2)) != FALSE);
  }
};

}  // namespace

TEST_F(WndContainerTest, BothDestroyPassesEndWithTheTipManager) {
  struct Row {
    const char* name;
    bool atUninit;
    bool signInKept;
  };
  const Row rows[] = {
      {"sign-out (hub 19) keeps the sign-in window and then closes every tip", false, true},
      {"DestroyAll closes the tips after the sign-in window", true, false},
  };
  CNewTipXWndMgr* tips = CNewTipXWndMgr::GetInstance();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    container->OpenMainFrame();
    Pump();
    TipWatch watch;
    tips->SetManagerSink(&watch);
    // Seven requests with the keys k0 to k6 give six open tips and one that waits, so the close
    // has to empty both lists.
    for (int i = 0; i < 7; ++i) {
      const Vrel::CString key(std::u16string(u"k") + static_cast<char16_t>(u'0' + i));
      container->ShowTipOnMainFrame(u"notice", 0, 0, Vrel::CString(), 0, nullptr, key, false, 0,
                                    false);
    }
    Pump();
    ASSERT_EQ(pt::test::UiCountWindowsByClass(u"KCAutoCloseTooltipWithXWndClass"), 6);
    ASSERT_EQ(CNewTipXWndMgrTestApi::GetPendingTips(*tips).size(), 1u);
    if (row.atUninit) {
      container->DestroyAll();
    } else {
      // Posted here, where the tooltip test sends the same notification, so the closing runs
      // inside the Pump() that follows.
      CNotificationCenter::GetInstance()->PostNotification(kNotifySignedOut, 0, 0);
      Pump();
    }
    EXPECT_EQ(pt::test::UiCountWindowsByClass(u"KCAutoCloseTooltipWithXWndClass"), 0);
    EXPECT_TRUE(tips->GetShownTips().empty());
    EXPECT_TRUE(CNewTipXWndMgrTestApi::GetPendingTips(*tips).empty());
    // Six entries, not seven, because the waiting tip never had a window to lose. Sign-out gives
    // six times true, DestroyAll six times false, which pins the order of the two closings.
    EXPECT_EQ(watch.signInAliveAtTip, std::vector<bool>(6, row.signInKept));
    // The watch is a local of this row, so the manager must let go of it before it goes out of
    // scope.
    tips->SetManagerSink(nullptr);
  }
}
