// The tray icon manager, driven directly on a loaded module (resource library, hub and task
// runner) without the UI provider's Init, so the only tray icon is the test's own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/IVrelMessageQueueClient.h"
#include "module/ModuleEntry.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "notifications/NotifyIconMgr.h"
#include "module/YLPTUI.h"
#include "notifications/TrayIconIds.h"
#include "skarn/LoadResString.h"
#include "support/module/ModuleFixture.h"
#include "support/module/NotificationCenterTestApi.h"
#include "support/module/NotifyIconMgrTestApi.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "testing/Shell.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using tray_test::kNewMessage;
using tray_test::kNormal;

// The message number the tray icon registers with the shell for its mouse events. The tests send
// it to the tray window themselves to play the shell's part, and the first test checks that the
// registered number is the same.
constexpr UINT kCallback = 0x8027;

// Loads the expected text from the same resources as the tray. A missing string could make both
// sides empty and equal, so the tests also check that the text is not empty.
std::u16string Text(UINT id) {
  return std::u16string(pt::WideView(Skarn::LoadResStringEx(id, -1)));
}

class NotifyIconTest : public pt::test::ModuleFixture {
 protected:
  // The fixture must not start the module, because SetUp loads it with InitModule and TearDown
  // ends it with TermModule.
  bool StartsModule() const override { return false; }

  void SetUp() override {
    ModuleFixture::SetUp();
    // Starts from an empty notification area, since the tests count all icons the shell holds and
    // not just their own.
    pt::testing::ResetShell();
    // The module object makes the hub's and the runner's windows and loads the resources.
    m_loaded = InitModule();
    ASSERT_NE(m_loaded, nullptr);
    ASSERT_NE(CNotificationCenterTestApi::GetHubWindow(*CNotificationCenter::GetInstance()),
              nullptr);
    // Made only after the module is loaded, because the manager needs the hub, the task runner and
    // the icon resources.
    m_tray = std::make_unique<CNotifyIconMgr>();
  }

  void TearDown() override {
    // The manager goes before the module whose hub, runner and resources it uses. gtest calls
    // TearDown even after a failed SetUp, hence the check of m_loaded.
    m_tray.reset();
    if (m_loaded) TermModule(m_loaded);
    m_loaded = nullptr;
    pt::testing::ResetShell();
    ModuleFixture::TearDown();
  }

  CNotifyIconMgrTestApi Api() const { return CNotifyIconMgrTestApi(*m_tray); }

  // The resource id of the image the shell shows for the tray; 0 while there is no icon.
  UINT Shown() const {
    // The icon is looked up by its window and the id 0, and its handle is then turned back into a
    // resource id. The tests thus check what the shell holds, not what the manager believes.
    auto icon = pt::testing::FindNotifyIcon(m_tray->GetTrayHwnd(), 0);
    return icon ? Api().IconIdOf(icon->icon) : 0;
  }
  std::u16string ShownTip() const {
    auto icon = pt::testing::FindNotifyIcon(m_tray->GetTrayHwnd(), 0);
    return icon ? icon->tip : u"<no icon>";
  }

  // Starts a flash and moves the clock to its first step at 700 ms, where the first image of the
  // pair must show. The ASSERT ends only this helper; the calling test goes on.
  void StartFlashOn(UINT shownFirst) {
    m_tray->StartFlash({kNewMessage, kNormal});
    pt::testing::AdvanceClock(700);
    ASSERT_EQ(Shown(), shownFirst);
  }

  // What InitModule returned; it is null while no module is loaded and goes to TermModule once.
  Vrel::IVrelMessageQueueClient* m_loaded = nullptr;
  std::unique_ptr<CNotifyIconMgr> m_tray;
};

TEST_F(NotifyIconTest, CreateShowsTheNormalIconFromAHiddenToolWindow) {
  m_tray->Create();
  HWND hwnd = m_tray->GetTrayHwnd();
  ASSERT_TRUE(IsWindow(hwnd));
  WCHAR className[64] = {};
  GetClassNameW(hwnd, className, 64);
  EXPECT_EQ(std::u16string(className), u"TK_PT_7A0561B8-97F2-4985-84A9-8740781062D1");
  // WS_POPUP is the top bit of the style, so the signed value is cast to DWORD before it is masked
  // and compared.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)) & WS_POPUP,
            static_cast<DWORD>(WS_POPUP));
  EXPECT_NE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
  EXPECT_FALSE(IsWindowVisible(hwnd));
  EXPECT_EQ(GetParent(hwnd), nullptr);
  EXPECT_EQ(GetWindowTextLengthW(hwnd), 0);

  auto icons = pt::testing::NotifyIcons();
  // The size must be asserted before icons[0] is read; an empty list would otherwise be indexed.
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].hWnd, hwnd);
  EXPECT_EQ(icons[0].id, 0u);
  EXPECT_EQ(icons[0].callbackMessage, kCallback);
  EXPECT_EQ(Shown(), kNormal);
  EXPECT_EQ(m_tray->GetCurrentIcon(), kNormal);
  EXPECT_FALSE(Text(12000).empty());
  EXPECT_EQ(ShownTip(), Text(12000));

  // The window stays on WM_CLOSE; only Destroy takes it and the icon away.
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(hwnd));
  m_tray->Destroy();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_TRUE(pt::testing::NotifyIcons().empty());
  // 0 stands for no icon, the same convention Shown() uses.
  EXPECT_EQ(m_tray->GetCurrentIcon(), 0u);
}

// One tray serves all rows, so each row sets its own start state and clears up after itself. A
// failed sign-in, for example, stops the flash, shows the normal icon and sets text 2033, while
// signing out with the value 0 changes nothing.
TEST_F(NotifyIconTest, HubNotificationsSetTooltipAndIcon) {
  struct Row {
    const char* name;
    UINT id;
    WPARAM value1;
    bool acts;     // stops the flash and shows the normal icon
    UINT tipText;  // 0: the tooltip stays
  };
  const Row rows[] = {
      {.name = "sign-in succeeded",
       .id = kNotifySignInResult,
       .value1 = 1,
       .acts = true,
       .tipText = 12000},
      {.name = "sign-in failed",
       .id = kNotifySignInResult,
       .value1 = 0,
       .acts = true,
       .tipText = 2033},
      {.name = "app event 16",
       .id = kNotifyAppEvent16,
       .value1 = 0,
       .acts = true,
       .tipText = 12000},
      {.name = "signed out with a value",
       .id = kNotifySignedOutState,
       .value1 = 1,
       .acts = true,
       .tipText = 12000},
      {.name = "signed out without a value",
       .id = kNotifySignedOutState,
       .value1 = 0,
       .acts = false,
       .tipText = 0},
      {.name = "normal icon", .id = kNotifyTrayNormalIcon, .value1 = 0, .acts = true, .tipText = 0},
      {.name = "app event 7", .id = kNotifyAppEvent7, .value1 = 1, .acts = false, .tipText = 0},
      {.name = "client state without the app module",
       .id = kNotifyTrayClientState,
       .value1 = 1,
       .acts = false,
       .tipText = 0},
      {.name = "message arrived without the app module",
       .id = kNotifyMessageArrived,
       .value1 = 0,
       .acts = false,
       .tipText = 0},
  };
  m_tray->Create();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A marker text that no resource supplies, so a row with tipText 0 can show that the tooltip
    // was left alone.
    m_tray->SetTooltip(u"before");
    StartFlashOn(kNewMessage);
    // The notification is sent, not posted, so its effect can be checked at once without pumping
    // messages.
    CNotificationCenter::GetInstance()->SendNotification(row.id, row.value1, 0);
    std::u16string tip = row.tipText ? Text(row.tipText) : u"before";
    EXPECT_FALSE(tip.empty());
    if (row.acts) {
      EXPECT_FALSE(Api().IsFlashing());
      EXPECT_EQ(Shown(), kNormal);
      EXPECT_EQ(ShownTip(), tip);
    } else {
      // The clock has not moved since StartFlashOn, so a flash left alone still shows its first
      // image.
      EXPECT_TRUE(Api().IsFlashing());
      EXPECT_EQ(Shown(), kNewMessage);
    }
    // Rows that do not act leave the flash running. It is stopped and the normal icon put back, so
    // the next row starts a fresh flash.
    m_tray->StopFlash();
    m_tray->SetIcon(kNormal);
  }
}

TEST_F(NotifyIconTest, FlashRunsThreeCyclesAndStaysOnTheNewMessageIcon) {
  m_tray->Create();
  m_tray->StartFlash({kNewMessage, kNormal});
  std::vector<UINT> seen;
  // Eight steps of 700 ms run past the end of the flash. The images swap at 700, 1400, 2100 and
  // 2800 ms, and the third new-message image at 3500 ms stays: the last cycle does not go back to
  // normal. The three extra steps show that no timer is left.
  for (int step = 0; step < 8; ++step) {
    pt::testing::AdvanceClock(700);
    seen.push_back(Shown());
  }
  EXPECT_EQ(seen, (std::vector<UINT>{kNewMessage, kNormal, kNewMessage, kNormal, kNewMessage,
                                     kNewMessage, kNewMessage, kNewMessage}));
  EXPECT_FALSE(Api().IsFlashing());
  EXPECT_EQ(m_tray->GetCurrentIcon(), kNewMessage);
  EXPECT_EQ(pt::testing::NotifyIcons().size(), 1u);
}

TEST_F(NotifyIconTest, FailedAddWaitsOnTheClockDeletesAndRetries) {
  // The shell takes the add but reports a failure.
  pt::testing::FailNextNotifyIconCalls(1, ERROR_TIMEOUT, pt::testing::NotifyIconFailure::kLate);
  // The add inside Create is the call that fails. The image is kept as pending, and the icon the
  // shell took anyway stays until the wait is over.
  m_tray->Create();
  EXPECT_EQ(Api().PendingIcon(), kNormal);
  EXPECT_EQ(pt::testing::NotifyIcons().size(), 1u) << "the delete waits for the clock";

  // The wait is 500 ms. Checking at 499 and again one millisecond later pins the delete to exactly
  // that moment.
  pt::testing::AdvanceClock(499);
  EXPECT_EQ(pt::testing::NotifyIcons().size(), 1u);
  pt::testing::AdvanceClock(1);
  EXPECT_TRUE(pt::testing::NotifyIcons().empty());
  EXPECT_EQ(m_tray->GetCurrentIcon(), 0u);
  EXPECT_TRUE(Api().IsRetryArmed());

  // The retry comes 5000 ms after the delete, again checked one millisecond before it is due.
  pt::testing::AdvanceClock(4999);
  EXPECT_TRUE(pt::testing::NotifyIcons().empty());
  // The retry meets a shell that answers 1008 although it took the add: one modify settles it.
  pt::testing::FailNextNotifyIconCalls(1, ERROR_NO_TOKEN, pt::testing::NotifyIconFailure::kLate);
  pt::testing::AdvanceClock(1);
  EXPECT_EQ(Shown(), kNormal);
  EXPECT_EQ(ShownTip(), Text(12000));
  EXPECT_EQ(Api().PendingIcon(), 0u);
  EXPECT_FALSE(Api().IsRetryArmed());

  // Longer than the 500 ms wait and the 5000 ms retry together, so a timer left armed would have
  // fired by now.
  pt::testing::AdvanceClock(10000);
  EXPECT_EQ(pt::testing::NotifyIcons().size(), 1u);
}

// After a late failure the shell holds an icon that the manager still has to delete. A new image
// or a removal inside the wait does that delete first, so the shell ends with one icon or none,
// never two.
TEST_F(NotifyIconTest, AChangeDuringTheWaitDeletesFirstAndCancelsTheRetry) {
  struct Row {
    const char* name;
    bool remove;  // else a new image is set
    size_t icons;
  };
  for (const Row& row : {Row{"set another image", false, 1u}, Row{"remove the icon", true, 0u}}) {
    SCOPED_TRACE(row.name);
    pt::testing::FailNextNotifyIconCalls(1, ERROR_TIMEOUT, pt::testing::NotifyIconFailure::kLate);
    m_tray->Create();
    // 200 ms is inside the 500 ms wait, so the icon from the failed add is still in the shell.
    pt::testing::AdvanceClock(200);
    if (row.remove) m_tray->RemoveIcon();
    else EXPECT_TRUE(m_tray->SetIcon(kNewMessage));
    EXPECT_EQ(pt::testing::NotifyIcons().size(), row.icons);
    EXPECT_EQ(Api().PendingIcon(), 0u);
    // This passes both the delete at 500 ms and a retry 5000 ms later. The count must not change,
    // which shows that both were cancelled.
    pt::testing::AdvanceClock(6000);
    EXPECT_EQ(pt::testing::NotifyIcons().size(), row.icons);
    if (!row.remove) {
      EXPECT_EQ(Shown(), kNewMessage);
    }
    // Takes the window and icon away so that the next row can call Create again from the start.
    m_tray->Destroy();
  }
}

TEST_F(NotifyIconTest, RestartedShellGetsTheCurrentImageBack) {
  m_tray->Create();
  ASSERT_TRUE(m_tray->SetIcon(kNewMessage));
  pt::testing::StopShell();
  pt::testing::RestartShell();
  // A restarted shell has no icons. The manager adds its own again only when the message about the
  // restart is handled, which takes the pump below.
  EXPECT_TRUE(pt::testing::NotifyIcons().empty());
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(Shown(), kNewMessage);
  EXPECT_EQ(ShownTip(), Text(12000));
  EXPECT_EQ(pt::testing::NotifyIcons().size(), 1u);
}

TEST_F(NotifyIconTest, LeftButtonUpStopsTheFlashAfterTheShellsCallReturns) {
  m_tray->Create();
  StartFlashOn(kNewMessage);
  HWND hwnd = m_tray->GetTrayHwnd();

  // In this callback form wParam carries the icon id and lParam the mouse message. The right
  // button and the double click return 0 like the left one but queue nothing that stops the flash.
  EXPECT_EQ(SendMessageW(hwnd, kCallback, 0, WM_RBUTTONUP), 0);
  EXPECT_EQ(SendMessageW(hwnd, kCallback, 0, WM_LBUTTONDBLCLK), 0);
  pt::testing::PumpUntilIdle();
  EXPECT_TRUE(Api().IsFlashing()) << "only a left button up acts";

  EXPECT_EQ(SendMessageW(hwnd, kCallback, 0, WM_LBUTTONUP), 0);
  EXPECT_TRUE(Api().IsFlashing()) << "the click runs as a task, not inside the callback";
  pt::testing::PumpUntilIdle();
  EXPECT_FALSE(Api().IsFlashing());
  EXPECT_EQ(Shown(), kNormal);
  // Four more flash intervals would fit into 3000 ms, so a flash timer still running would change
  // the image.
  pt::testing::AdvanceClock(3000);
  EXPECT_EQ(Shown(), kNormal);
}

// The click has queued a task when the manager is destroyed. Running that task must neither reach
// the destroyed manager nor bring an icon back.
TEST_F(NotifyIconTest, ACallbackQueuedBeforeTheManagerGoesRunsNothing) {
  m_tray->Create();
  SendMessageW(m_tray->GetTrayHwnd(), kCallback, 0, WM_LBUTTONUP);
  m_tray.reset();
  EXPECT_TRUE(pt::testing::NotifyIcons().empty());
  pt::testing::PumpUntilIdle();
  EXPECT_TRUE(pt::testing::NotifyIcons().empty());
}

TEST_F(NotifyIconTest, DpiChangeReloadsTheIconsAndKeepsTheFlash) {
  m_tray->Create();
  StartFlashOn(kNewMessage);
  pt::testing::SetScreenDpi(0, 144);
  // The DPI change is handled from the message queue, so the icons are reloaded during this pump.
  pt::testing::PumpUntilIdle();
  EXPECT_TRUE(Api().IsFlashing());
  pt::testing::AdvanceClock(700);
  // Either image of the pair will do here; what matters is that the shell's handle still belongs
  // to a loaded icon.
  EXPECT_NE(Shown(), 0u);
  EXPECT_EQ(pt::testing::NotifyIcons().size(), 1u);
}

TEST_F(NotifyIconTest, EveryLoadedIconIsDestroyedWhenDropped) {
  // Icons may already be alive in the process, so all counts are taken against this number. Create
  // adds two, the normal and the new-message image.
  const int before = pt::testing::LiveIcons();
  m_tray->Create();
  EXPECT_EQ(pt::testing::LiveIcons(), before + 2);
  struct Row {
    const char* name;
    void (*act)(CNotifyIconMgr&);
  };
  // Each action replaces loaded icons and must end with the same two alive. One more would be a
  // leaked handle, one fewer an image lost. The DPI row goes back to 96 so that the next row
  // starts from the usual scale.
  const Row rows[] = {
      {"unload and load again",
       [](CNotifyIconMgr& tray) {
         tray.UnloadTrayIcon(kNormal);
         tray.LoadTrayIcon(kNormal);
       }},
      {"load over a loaded icon", [](CNotifyIconMgr& tray) { tray.LoadTrayIcon(kNewMessage); }},
      {"DPI change",
       [](CNotifyIconMgr&) {
         pt::testing::SetScreenDpi(0, 144);
         pt::testing::PumpUntilIdle();
         pt::testing::SetScreenDpi(0, 96);
         pt::testing::PumpUntilIdle();
       }},
      {"destroy and create again",
       [](CNotifyIconMgr& tray) {
         tray.Destroy();
         tray.Create();
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.act(*m_tray);
    EXPECT_EQ(pt::testing::LiveIcons(), before + 2);
    // What is loaded now is what the icon shows.
    EXPECT_TRUE(m_tray->SetIcon(kNewMessage));
    EXPECT_EQ(Shown(), kNewMessage);
    EXPECT_TRUE(m_tray->SetIcon(kNormal));
    EXPECT_EQ(Shown(), kNormal);
  }
  // Unloading one image frees just that one, and Destroy frees the other, which brings the count
  // back to its start.
  m_tray->UnloadTrayIcon(kNewMessage);
  EXPECT_EQ(pt::testing::LiveIcons(), before + 1);
  m_tray->Destroy();
  EXPECT_EQ(pt::testing::LiveIcons(), before);
}

// The module's own tray, with the app module and its meeting face behind it.
class ModuleTrayTest : public pt::test::ModuleFixture {
 protected:
  CNotifyIconMgr* Tray() { return GetYLPTUI()->GetTrayIcon(); }
  void LeftClick() {
    SendMessageW(Tray()->GetTrayHwnd(), kCallback, 0, WM_LBUTTONUP);
    // The click runs as a queued task, so nothing has happened until the messages are pumped.
    Pump();
  }
};

// A click always records user action 12 and shows the client's window. With meeting state 1 or 2
// it also sends one conference request; with state 0 it sends none.
TEST_F(ModuleTrayTest, LeftClickBringsARunningMeetingsToolBarToTheTop) {
  ASSERT_NE(Tray(), nullptr);
  struct Row {
    const char* name;
    int meetingState;
    bool asks;
  };
  const Row rows[] = {
      {"no meeting", 0, false},
      {"meeting starting", 1, true},
      {"meeting running", 2, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Conf().ScriptSetMeeting(row.meetingState, u"m-1", 123);
    // Both lists keep growing over the rows, so each row compares with the sizes from before its
    // own click.
    const size_t before = Host().Conf().Requests().size();
    const size_t actionsBefore = Host().App().UserActions().size();
    LeftClick();
    ASSERT_EQ(Host().App().UserActions().size(), actionsBefore + 1);
    EXPECT_EQ(Host().App().UserActions().back().first, 12);
    // The click brings the client's face up: in sign-in mode, the sign-in window.
    EXPECT_TRUE(IsWindowVisible(FindWindowOfClass(u"TKFTEWndClass")));
    const auto& requests = Host().Conf().Requests();
    // Asserted before back() is read, which would be undefined on an empty list.
    ASSERT_EQ(requests.size(), before + (row.asks ? 1 : 0));
    if (row.asks) {
      EXPECT_EQ(requests.back().name, "SendConferenceRequest");
      EXPECT_EQ(requests.back().text, u"");
      EXPECT_EQ(requests.back().text2, u"BringToolbarToTopFromSystmeTray");
    }
  }
  // Ends the scripted meeting, so that the teardown does not run with one in progress.
  Host().Conf().ScriptSetMeeting(0);
}

}  // namespace
