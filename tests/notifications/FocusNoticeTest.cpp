// Focus notices on the manual clock: one at a time for at least five seconds, queued ones in
// turn, an unqueued one at once, their place on the anchor or its fallbacks, clicks, sizes,
// and the interface-size shortcut that shows the new scale.

#include <gtest/gtest.h>

#include <string>

#include "module/ModuleAccessors.h"
#include "module/ShortcutMgr.h"
#include "module/YLWndContainer.h"
#include "notifications/presence/PTFocusNotificationMgr.h"
#include "support/module/FocusNotificationMgrTestApi.h"
#include "notifications/presence/PTFocusNotificationWnd.h"
#include "sim/SimScript.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiRead.h"
#include "testing/Desktop.h"
#include "testing/Policies.h"
#include "win32/Win32.h"

namespace {

constexpr int kNormalMode = 0;
constexpr int kCompact = CPTFocusNotificationWnd::kCompactMode;

class FocusNoticeTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this check the
    // sign-in would run on a module that failed to start.
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    container->OpenMainFrame();
    Pump();
    main = container->GetMainFrameHwnd();
    ASSERT_NE(main, nullptr);
  }
  // The manager is a shared instance, so it is emptied while the module is still up; a notice or
  // queue left over would otherwise reach the next test.
  void TearDown() override {
    notices->GoIdle();
    ModuleFixture::TearDown();
  }
  HWND NoticeHwnd() const { return FindWindowW(u"kFocusNotificationWndClass", nullptr); }
  // Reads the label from the real window, found by its class name, not from the manager's state.
  // The two bracketed texts keep a missing or hidden window apart from a window without the label,
  // and both apart from an empty text.
  std::u16string Shown() const {
    HWND hwnd = NoticeHwnd();
    if (!hwnd || !IsWindowVisible(hwnd)) return u"<none>";
    return pt::test::UiText(hwnd, u"lb_msg").value_or(u"<no label>");
  }
  // Integer division can drop half a pixel, which is why the tests compare centres with a
  // tolerance of 1.
  static POINT Centre(const RECT& rc) {
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }
  POINT NoticeCentre() const {
    RECT rc{};
    GetWindowRect(NoticeHwnd(), &rc);
    return Centre(rc);
  }

  CYLWndContainer* container = CYLWndContainer::GetInstance();
  CPTFocusNotificationMgr* notices = CPTFocusNotificationMgr::GetInstance();
  HWND main = nullptr;
};

TEST_F(FocusNoticeTest, QueuedNoticesEachStayFiveSecondsThenTheWindowCloses) {
  notices->ShowNotification(u"first", false, main, kNormalMode);
  ASSERT_NE(NoticeHwnd(), nullptr);
  EXPECT_EQ(Shown(), u"first");
  EXPECT_NE(GetActiveWindow(), NoticeHwnd()) << "a notice never takes the focus";
  EXPECT_TRUE(GetWindowLongPtrW(NoticeHwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  pt::testing::AdvanceClock(1000);
  notices->ShowNotification(u"second", true, main, kNormalMode);
  pt::testing::AdvanceClock(1000);
  notices->ShowNotification(u"third", true, main, kNormalMode);
  // The notice on screen is not part of the queue: three were given, two are waiting.
  EXPECT_EQ(FocusNotificationMgrTestApi::GetQueuedCount(*notices), 2u);

  // Checks every 300 ms: the first after more than 5000 ms is at 5100, then 10200, 15300.
  struct Step {
    // Milliseconds since the first notice was shown, not since the previous step.
    int at;
    const char16_t* shown;
  } steps[] = {{5000, u"first"},  {5100, u"second"}, {10100, u"second"},
               {10200, u"third"}, {15200, u"third"}, {15300, u"<none>"}};
  // The two advances above have already used 2000 ms, so the first step moves the clock by 3000
  // and the next by 100.
  int now = 2000;
  for (const Step& step : steps) {
    pt::testing::AdvanceClock(step.at - now);
    now = step.at;
    // At 10100 the second notice has been up for exactly 5000 ms, which is not yet more than five
    // seconds; it goes at the check at 10200.
    EXPECT_EQ(Shown(), step.shown) << "at " << step.at << " ms";
  }
  EXPECT_EQ(NoticeHwnd(), nullptr);
  EXPECT_FALSE(FocusNotificationMgrTestApi::IsActive(*notices));
}

TEST_F(FocusNoticeTest, AnUnqueuedNoticeReplacesAtOnceAndAClickShowsTheNext) {
  notices->ShowNotification(u"100%", false, main, kCompact);
  pt::testing::AdvanceClock(4000);
  notices->ShowNotification(u"120%", false, main, kCompact);
  EXPECT_EQ(Shown(), u"120%");
  pt::testing::AdvanceClock(4000);
  // 8000 ms after the first notice but only 4000 after this one. Had the first one's time gone on
  // counting, the window would have closed at 5100.
  EXPECT_EQ(Shown(), u"120%") << "its own five seconds";

  notices->ShowNotification(u"queued", true, main, kNormalMode);
  const HWND hwnd = NoticeHwnd();
  // SendMessageW returns after the window has handled the message, so the result can be read
  // without pumping. The release is what moves on to the next notice: further down it closes the
  // window without a press before it.
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(Shown(), u"queued");
  SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(NoticeHwnd(), nullptr) << "nothing queued: the click closes it";
  EXPECT_FALSE(FocusNotificationMgrTestApi::IsActive(*notices));
}

TEST_F(FocusNoticeTest, TheNoticeSitsOnItsAnchorOrTheMainWindowsMonitorOrThePrimaryScreen) {
  pt::testing::SetScreens(
      {pt::testing::Screen{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true, u""},
       pt::testing::Screen{{1920, 0, 3200, 1024}, {1920, 0, 3200, 984}, 96, false, u""}});
  // Lies wholly on the second screen, from x 2000 to 3000, so a notice placed by the primary
  // screen would miss the expected centre.
  SetWindowPos(main, nullptr, 2000, 100, 1000, 700, SWP_NOZORDER | SWP_NOACTIVATE);
  RECT rc{};
  GetWindowRect(main, &rc);
  notices->ShowNotification(u"on the main window", false, main, kNormalMode);
  EXPECT_NEAR(NoticeCentre().x, Centre(rc).x, 1);
  EXPECT_NEAR(NoticeCentre().y, Centre(rc).y, 1);

  // A minimised anchor: the work area of the main window's monitor.
  HWND anchor = CreateWindowExW(0, u"Static", u"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400,
                                300, nullptr, nullptr, nullptr, nullptr);
  ShowWindow(anchor, SW_MINIMIZE);
  // The anchor was created at 100,100 on the primary screen, so a notice on the second screen
  // shows that the main window's monitor was chosen, not the anchor's.
  notices->ShowNotification(u"minimised anchor", false, anchor, kNormalMode);
  EXPECT_NEAR(NoticeCentre().x, (1920 + 3200) / 2, 1);
  EXPECT_NEAR(NoticeCentre().y, 984 / 2, 1);

  // The main window hidden too: the primary screen.
  ShowWindow(main, SW_HIDE);
  notices->ShowNotification(u"no main window", false, anchor, kNormalMode);
  EXPECT_NEAR(NoticeCentre().x, 960, 1);
  // 540 is half the full height of 1080; the work area of 1040 would give 520. This last fallback
  // uses the whole screen, unlike the one before it.
  EXPECT_NEAR(NoticeCentre().y, 540, 1);
  DestroyWindow(anchor);
}

TEST_F(FocusNoticeTest, CompactNoticesAreAtLeast100WideAndNormalOnes500) {
  struct Row {
    const char* name;
    int mode;
    const char16_t* text;
    int minWidth;
  } rows[] = {
      {"compact scale", kCompact, u"120%", 100},
      {"normal sentence", kNormalMode, u"Your screen share toolbar is hidden.", 500},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    notices->ShowNotification(row.text, false, main, row.mode);
    RECT rc{};
    GetWindowRect(NoticeHwnd(), &rc);
    // Only a lower bound, since the real width also depends on the text and its font.
    EXPECT_GE(rc.right - rc.left, row.minWidth);
    EXPECT_GT(rc.bottom - rc.top, 0);
    // Closes the notice, so the next row is measured in a window of its own and not in one sized
    // for the row before.
    notices->GoIdle();
  }
}

TEST_F(FocusNoticeTest, AWindowDestroyedElsewhereLeavesNothingBehind) {
  notices->ShowNotification(u"one", false, main, kNormalMode);
  notices->ShowNotification(u"two", true, main, kNormalMode);
  // Goes around the manager, which has to notice the loss itself: it drops its window pointer and
  // also the waiting "two", which is never shown.
  DestroyWindow(NoticeHwnd());
  EXPECT_FALSE(FocusNotificationMgrTestApi::IsActive(*notices));
  EXPECT_EQ(FocusNotificationMgrTestApi::GetQueuedCount(*notices), 0u);
  EXPECT_EQ(FocusNotificationMgrTestApi::GetNoticeWnd(*notices), nullptr);
  // Longer than a notice's five seconds, so a check still running for the destroyed window would
  // have fired before the next notice.
  pt::testing::AdvanceClock(6000);
  notices->ShowNotification(u"three", false, main, kNormalMode);
  EXPECT_EQ(Shown(), u"three") << "a new window for the next notice";
}

TEST_F(FocusNoticeTest, TheSizeShortcutShowsTheNewScaleOverTheMainWindow) {
  // Sets the starting point, so that one step up has a known result: from 100 to 120%.
  pt::testing::SetStringPolicy(271, u"100");
  CAcceleratorAcion::StepChatFontScale(true);
  EXPECT_EQ(Shown(), u"120%");
  RECT rc{};
  GetWindowRect(main, &rc);
  EXPECT_NEAR(NoticeCentre().x, Centre(rc).x, 1);
  RECT notice{};
  GetWindowRect(NoticeHwnd(), &notice);
  // 100 is the minimum for a compact notice; a normal one would be at least 500 wide.
  EXPECT_GE(notice.right - notice.left, 100);
}

}  // namespace
