// The full-screen watch as the running module has it: the hidden app bar the window container
// registers, the shell's word that a full-screen window opened or closed, the slide-show test
// and the full-screen flag that keeps arriving messages from raising toasts.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chat/services/ChatDataManager.h"
#include "module/ModuleAccessors.h"
#include "notifications/presence/PTNotificationAppBarWnd.h"
#include "sim/SimScript.h"
#include "support/module/ModuleFixture.h"
#include "support/module/ToasterTestApi.h"
#include "testing/Desktop.h"
#include "testing/Shell.h"
#include "win32/Win32.h"

namespace {

constexpr RECT kWatchPrimary = {0, 0, 1920, 1080};
constexpr RECT kWatchSecond = {1920, 0, 3200, 1024};

// A top-level window of the class a presentation program gives its slide show, or of
// another class, at the rectangle and visible.
HWND ShowFullScreenWindow(const WCHAR* className, const RECT& rc) {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = className;
  RegisterClassExW(&wc);
  HWND hwnd =
      CreateWindowExW(WS_EX_TOPMOST, className, u"", WS_POPUP, rc.left, rc.top, rc.right - rc.left,
                      rc.bottom - rc.top, nullptr, nullptr, nullptr, nullptr);
  ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  return hwnd;
}

class FullScreenWatchTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    auto notifier = std::make_unique<RecordingToastNotifier>();
    m_notifier = notifier.get();
    CToasterTestApi::InstallNotifier(std::move(notifier));
    data = GetChatDataManager();
    ASSERT_NE(data, nullptr);
    ASSERT_NE(NotificationAppBarWnd(), nullptr);
  }
  HWND Bar() const { return NotificationAppBarWnd()->GetHWND(); }

  RecordingToastNotifier* m_notifier = nullptr;
  CChatDataManager* data = nullptr;
};

TEST_F(FullScreenWatchTest, TheContainerRegistersOneHiddenZeroSizeBar) {
  ASSERT_TRUE(IsWindow(Bar()));
  RECT rc;
  GetWindowRect(Bar(), &rc);
  EXPECT_EQ(rc.right - rc.left, 0);
  EXPECT_EQ(rc.bottom - rc.top, 0);
  EXPECT_TRUE(GetWindowLongPtrW(Bar(), GWL_EXSTYLE) & WS_EX_NOACTIVATE);
  const auto bars = pt::testing::AppBars();
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].hWnd, Bar());
  EXPECT_EQ(bars[0].callbackMessage, CPTNotificationAppBarWnd::kAppBarCallbackMessage);
  EXPECT_TRUE(CreateNotificationAppBarWnd(&NotificationAppBarWnd())) << "already there";
  EXPECT_EQ(pt::testing::AppBars().size(), 1u);
}

TEST_F(FullScreenWatchTest, OnlyASlideShowCoveringItsMonitorSetsTheFlagAndClearsTheToasts) {
  pt::testing::SetScreens(
      {pt::testing::Screen{kWatchPrimary, {0, 0, 1920, 1040}, 96, true, u""},
       pt::testing::Screen{kWatchSecond, {1920, 0, 3200, 984}, 96, false, u""}});
  struct Row {
    const char* name;
    const WCHAR* className;
    RECT rect;
    UINT flag;
  } rows[] = {
      {"a slide show", u"screenClass", kWatchPrimary, 1},
      {"another full-screen program", u"PtOtherFullScreen", kWatchPrimary, 0},
      {"a slide show on the second monitor", u"screenClass", kWatchSecond, 1},
      {"a windowed show", u"screenClass", {100, 100, 1200, 800}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND show = ShowFullScreenWindow(row.className, row.rect);
    // What the shell told the bar already is not looked at here: only the bar's own answer.
    Pump();
    m_notifier->removed.clear();
    data->SetFullScreenFlag(0);
    // The shell tells the bar of its own monitor; the bar asks for the slide show itself.
    SendMessageW(Bar(), CPTNotificationAppBarWnd::kAppBarCallbackMessage, ABN_FULLSCREENAPP, 1);
    EXPECT_EQ(data->GetFullScreenFlag(), row.flag);
    EXPECT_EQ(m_notifier->removed,
              row.flag ? std::vector<std::u16string>{u"all"} : std::vector<std::u16string>{});
    SendMessageW(Bar(), CPTNotificationAppBarWnd::kAppBarCallbackMessage, ABN_FULLSCREENAPP, 0);
    EXPECT_EQ(data->GetFullScreenFlag(), 0u);
    DestroyWindow(show);
  }
  // Another code of the callback changes nothing, and is answered all the same.
  data->SetFullScreenFlag(1);
  EXPECT_EQ(SendMessageW(Bar(), CPTNotificationAppBarWnd::kAppBarCallbackMessage, 1, 0), 0);
  EXPECT_EQ(data->GetFullScreenFlag(), 1u);
  data->SetFullScreenFlag(0);
}

TEST_F(FullScreenWatchTest, WhileASlideShowRunsAnArrivingMessageRaisesNoToast) {
  CToasterTestApi toasts;
  HWND show = ShowFullScreenWindow(u"screenClass", kWatchPrimary);
  Pump();
  EXPECT_EQ(data->GetFullScreenFlag(), 1u) << "the shell told the bar";
  Host().Script().DeliverMessage(u"kim@sim.local", u"Are you presenting?");
  Pump();
  EXPECT_TRUE(toasts.Calls().empty());
  EXPECT_TRUE(m_notifier->shown.empty());

  DestroyWindow(show);
  Pump();
  EXPECT_EQ(data->GetFullScreenFlag(), 0u);
  Host().Script().DeliverMessage(u"kim@sim.local", u"Done?");
  Pump();
  EXPECT_EQ(toasts.Calls().size(), 1u) << "after the show, messages raise toasts again";
}

}  // namespace
