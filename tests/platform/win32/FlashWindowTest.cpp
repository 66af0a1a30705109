// Flashing a window to draw the user's eye: how long a flash goes on by the desktop's clock,
// what ends it, and what FlashWindowEx answers (whether the caption was drawn as active).

#include <functional>

#include "support/platform/DesktopFixture.h"
#include "testing/Taskbar.h"

namespace pt::testing {
namespace {

constexpr DWORD kBlink = 530;  // the rate of a request without one

class FlashWindowTest : public DesktopFixture {
 protected:
  // The base fixture is set up before the windows are made. The second popup takes the foreground,
  // and the assert stops a test early if it doesn't: the tests rely on `back` being inactive and
  // `front` being active.
  void SetUp() override {
    DesktopFixture::SetUp();
    back = PlainPopup({0, 0, 100, 100}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    front = PlainPopup({200, 0, 300, 100}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_EQ(GetForegroundWindow(), front);
  }
  void TearDown() override {
    DestroyWindow(front);
    DestroyWindow(back);
    DesktopFixture::TearDown();
  }
  // The result is FlashWindowEx's own answer, which tells how the caption was drawn before this
  // call, not whether the call worked. FLASHW_STOP needs neither count nor timeout, hence the
  // defaults.
  static BOOL Flash(HWND hwnd, DWORD flags, UINT count = 0, DWORD timeout = 0) {
    FLASHWINFO info{sizeof(info), hwnd, flags, count, timeout};
    return FlashWindowEx(&info);
  }
  HWND back = nullptr;
  HWND front = nullptr;
};

TEST_F(FlashWindowTest, AFlashGoesOnUntilItsCountOrWhatEndsIt) {
  const struct {
    const char* name;
    DWORD flags;
    UINT count;
    DWORD timeout;
    // One flash is two periods, one for each caption state. 4 flashes at 530 ms end at 4240 ms, so
    // that row looks at 4239 and once more 1 ms later; 3 flashes at 100 ms end at 600, so it looks
    // at 599. Rows without a timed end wait an hour.
    ULONGLONG stillFlashingAt;  // ms after the call
    std::function<void(HWND w, HWND other)> end;
  } rows[] = {
      {"the taskbar button 4 times at the blink rate", FLASHW_TRAY, 4, 0, 4 * 2 * kBlink - 1,
       [](HWND, HWND) { AdvanceClock(1); }},
      {"the caption 3 times every 100 ms", FLASHW_CAPTION, 3, 100, 599,
       [](HWND, HWND) { AdvanceClock(1); }},
      {"both until stopped", FLASHW_ALL | FLASHW_TIMER, 1, 0, 3'600'000,
       [](HWND w, HWND) {
         FLASHWINFO stop{sizeof(stop), w, FLASHW_STOP, 0, 0};
         FlashWindowEx(&stop);
       }},
      {"until it comes to the foreground", FLASHW_TRAY | FLASHW_TIMERNOFG, 0, 0, 3'600'000,
       [](HWND w, HWND) { SetForegroundWindow(w); }},
      {"until the user activates it", FLASHW_TRAY | FLASHW_TIMERNOFG, 0, 0, 3'600'000,
       [](HWND w, HWND) { SetActiveWindow(w); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The foreground row and the activation row bring `back` forward, so the loop puts `front`
    // back first. Without this, a FLASHW_TIMERNOFG row could start on a window that already is in
    // the foreground.
    SetForegroundWindow(front);
    // The rows share one window and its request count keeps growing, so a row compares with the
    // count just before its own call.
    const int before = GetFlashState(back).requests;
    Flash(back, row.flags, row.count, row.timeout);
    FlashState state = GetFlashState(back);
    EXPECT_EQ(state.flags, row.flags);
    EXPECT_EQ(state.count, row.count);
    EXPECT_EQ(state.timeout, row.timeout);
    EXPECT_EQ(state.requests, before + 1);
    EXPECT_TRUE(state.flashing);
    AdvanceClock(row.stillFlashingAt);
    EXPECT_TRUE(GetFlashState(back).flashing);
    row.end(back, front);
    EXPECT_FALSE(GetFlashState(back).flashing);
  }
  // Stopping is no request to flash, and the last call is what the state shows.
  FlashState state = GetFlashState(back);
  Flash(back, FLASHW_STOP);
  EXPECT_EQ(GetFlashState(back).requests, state.requests);
  EXPECT_EQ(GetFlashState(back).flags, DWORD(FLASHW_STOP));
  EXPECT_EQ(GetFlashState(front).requests, 0) << "each window its own";
}

TEST_F(FlashWindowTest, TheAnswerIsWhetherTheCaptionWasDrawnAsActive) {
  EXPECT_FALSE(Flash(back, FLASHW_TRAY, 2)) << "an inactive window";
  EXPECT_TRUE(Flash(front, FLASHW_TRAY, 2)) << "the active window, its caption not flashing";
  EXPECT_TRUE(Flash(front, FLASHW_TRAY, 2)) << "a taskbar flash leaves the caption alone";

  // A caption flash shows the other state first, then the usual one, period by period.
  EXPECT_TRUE(Flash(front, FLASHW_CAPTION, 5, 100));
  // The previous call answered TRUE because it reports the state before its own flash. This one
  // finds that flash in its first period, when an active caption is drawn inactive.
  EXPECT_FALSE(Flash(front, FLASHW_CAPTION, 5, 100)) << "drawn inactive in its first period";
  // Exactly one period of 100 ms, which takes the caption into its second one.
  AdvanceClock(100);
  EXPECT_TRUE(Flash(front, FLASHW_STOP)) << "its second period shows the usual state";
  EXPECT_FALSE(Flash(back, FLASHW_CAPTION, 5, 100));
  EXPECT_TRUE(Flash(back, FLASHW_STOP)) << "an inactive caption flashes to active";
  EXPECT_FALSE(Flash(back, FLASHW_STOP)) << "stopped, it is drawn as it is again";
}

TEST_F(FlashWindowTest, ABadRecordOrWindowFlashesNothing) {
  const struct {
    const char* name;
    UINT size;
    HWND hwnd;
  } rows[] = {
      {"a record too small", sizeof(FLASHWINFO) - 4, front},
      {"a record too large", sizeof(FLASHWINFO) + 4, front},
      {"no window", sizeof(FLASHWINFO), nullptr},
      {"a handle that is no window", sizeof(FLASHWINFO), reinterpret_cast<HWND>(0x4444)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FLASHWINFO info{row.size, row.hwnd, FLASHW_ALL, 3, 0};
    // Clears the error of the previous row, so that the code read below was set by this row's
    // call.
    SetLastError(0);
    EXPECT_FALSE(FlashWindowEx(&info));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  }
  EXPECT_FALSE(FlashWindowEx(nullptr));
  // The two rows with a wrong size name `front`, a real window, so a zero count shows that a
  // refused record isn't counted as a request.
  EXPECT_EQ(GetFlashState(front).requests, 0);
}

}  // namespace
}  // namespace pt::testing
