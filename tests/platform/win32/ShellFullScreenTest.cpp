// The shell's full-screen watch: registered app bars hear ABN_FULLSCREENAPP when a visible
// top-level window comes to cover their monitor, and again when it stops; and a window
// timer with a procedure of another object's.

#include "support/platform/DesktopFixture.h"
#include "testing/Shell.h"

namespace pt::testing {
namespace {

constexpr UINT kBarCallback = 0x8028;
constexpr RECT kPrimary = {0, 0, 1920, 1080};
constexpr RECT kSecond = {1920, 0, 3200, 1024};

class ShellFullScreenTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    ResetShell();
  }
  void TearDown() override {
    ResetShell();
    DesktopFixture::TearDown();
  }
  HWND RegisteredBar(Recorder& rec, const RECT& at) {
    HWND bar = rec.Create(WS_POPUP, WS_EX_TOOLWINDOW, nullptr, at);
    APPBARDATA data{};
    data.cbSize = APPBARDATA_SIZE_32;
    data.hWnd = bar;
    data.uCallbackMessage = kBarCallback;
    EXPECT_TRUE(SHAppBarMessage(ABM_NEW, &data));
    rec.Only({kBarCallback});
    return bar;
  }
};

TEST_F(ShellFullScreenTest, ACoveringWindowOpensAndClosesTheFullScreenState) {
  Recorder rec;
  HWND bar = RegisteredBar(rec, {0, 0, 0, 0});
  ASSERT_TRUE(IsWindow(bar));

  struct Row {
    const char* name;
    RECT rect;
    bool covers;
  } rows[] = {
      {"the whole monitor", kPrimary, true},
      {"larger than the monitor", {-8, -8, 1928, 1088}, true},
      {"a windowed show", {100, 100, 1500, 900}, false},
      {"the work area only", {0, 0, 1920, 1040}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    rec.Clear();
    HWND show = PlainPopup(row.rect, WS_POPUP);
    EXPECT_TRUE(rec.Messages().empty()) << "a hidden window covers nothing";
    ShowWindow(show, SW_SHOWNOACTIVATE);
    if (row.covers) EXPECT_MESSAGES(rec, {{kBarCallback, sent, ABN_FULLSCREENAPP, TRUE, bar}});
    else EXPECT_TRUE(rec.Messages().empty());
    rec.Clear();
    SetWindowPos(show, nullptr, 0, 0, 1920, 1080, SWP_NOZORDER | SWP_NOACTIVATE);
    // Growing over the monitor opens it; a window that covered it already adds nothing.
    if (!row.covers) EXPECT_MESSAGES(rec, {{kBarCallback, sent, ABN_FULLSCREENAPP, TRUE, bar}});
    else EXPECT_TRUE(rec.Messages().empty()) << "still covered: nothing new";
    rec.Clear();
    DestroyWindow(show);
    EXPECT_MESSAGES(rec, {{kBarCallback, sent, ABN_FULLSCREENAPP, FALSE, bar}});
  }

  // Two covering windows: the state closes only when the last one goes, and hiding counts.
  rec.Clear();
  HWND first = PlainPopup(kPrimary, WS_POPUP | WS_VISIBLE);
  HWND second = PlainPopup(kPrimary, WS_POPUP | WS_VISIBLE);
  ShowWindow(second, SW_SHOWNOACTIVATE);
  DestroyWindow(first);
  ShowWindow(second, SW_HIDE);
  EXPECT_MESSAGES(rec, {{kBarCallback, sent, ABN_FULLSCREENAPP, TRUE, bar},
                        {kBarCallback, sent, ABN_FULLSCREENAPP, FALSE, bar}});
  DestroyWindow(second);
}

TEST_F(ShellFullScreenTest, OnlyTheBarsOfTheCoveredMonitorHear) {
  SetScreens({Screen{kPrimary, {0, 0, 1920, 1040}, 96, true, u""},
              Screen{kSecond, {1920, 0, 3200, 984}, 96, false, u""}});
  Recorder rec;
  HWND primaryBar = RegisteredBar(rec, {0, 0, 0, 0});
  HWND secondBar = rec.Create(WS_POPUP, WS_EX_TOOLWINDOW, nullptr, {2000, 10, 2001, 11});
  APPBARDATA data{};
  data.cbSize = APPBARDATA_SIZE_32;
  data.hWnd = secondBar;
  data.uCallbackMessage = kBarCallback;
  ASSERT_TRUE(SHAppBarMessage(ABM_NEW, &data));
  rec.Only({kBarCallback});

  HWND show = PlainPopup(kSecond, WS_POPUP | WS_VISIBLE);
  ShowWindow(show, SW_SHOWNOACTIVATE);
  DestroyWindow(show);
  EXPECT_MESSAGES(rec, {{kBarCallback, sent, ABN_FULLSCREENAPP, TRUE, secondBar},
                        {kBarCallback, sent, ABN_FULLSCREENAPP, FALSE, secondBar}});
  (void)primaryBar;
}

TEST_F(ShellFullScreenTest, NoBarNoMessageAndARemovedBarHearsNothing) {
  Recorder rec;
  HWND bar = RegisteredBar(rec, {0, 0, 0, 0});
  APPBARDATA data{};
  data.cbSize = APPBARDATA_SIZE_32;
  data.hWnd = bar;
  ASSERT_TRUE(SHAppBarMessage(ABM_REMOVE, &data));
  HWND show = PlainPopup(kPrimary, WS_POPUP | WS_VISIBLE);
  ShowWindow(show, SW_SHOWNOACTIVATE);
  DestroyWindow(show);
  EXPECT_TRUE(rec.Messages().empty());
}

std::vector<std::pair<HWND, UINT_PTR>> g_foreignTimerCalls;
void CALLBACK RecordForeignTimer(HWND hwnd, UINT message, UINT_PTR id, DWORD) {
  EXPECT_EQ(message, static_cast<UINT>(WM_TIMER));
  g_foreignTimerCalls.emplace_back(hwnd, id);
}

TEST_F(ShellFullScreenTest, AWindowTimerWithAProcedureCallsItInsteadOfTheWindow) {
  g_foreignTimerCalls.clear();
  Recorder rec;
  HWND other = rec.Create(WS_POPUP);
  rec.Only({WM_TIMER});
  ASSERT_EQ(SetTimer(other, 1002, 60000, RecordForeignTimer), 1002u);
  AdvanceClock(120000);
  EXPECT_TRUE(rec.Messages().empty()) << "the procedure, not the window, hears the timer";
  const std::vector<std::pair<HWND, UINT_PTR>> twice = {{other, 1002}, {other, 1002}};
  EXPECT_EQ(g_foreignTimerCalls, twice);

  // Set again without a procedure, the window hears it; killed, nothing fires.
  SetTimer(other, 1002, 100, nullptr);
  AdvanceClock(100);
  EXPECT_MESSAGES(rec, {{WM_TIMER, posted, 1002, 0, other}});
  SetTimer(other, 1002, 100, RecordForeignTimer);
  EXPECT_TRUE(KillTimer(other, 1002));
  AdvanceClock(500);
  EXPECT_EQ(g_foreignTimerCalls.size(), 2u);

  // A destroyed window takes its timers with it.
  SetTimer(other, 1002, 100, RecordForeignTimer);
  DestroyWindow(other);
  AdvanceClock(500);
  EXPECT_EQ(g_foreignTimerCalls.size(), 2u);
}

}  // namespace
}  // namespace pt::testing
