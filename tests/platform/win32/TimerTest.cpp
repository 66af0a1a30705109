// Timers on the manual clock: periods, re-arming and killing from handlers, thread timers.

#include <functional>

#include "support/platform/DesktopFixture.h"

namespace pt::testing {
namespace {

// Runs window and thread timers on the manual clock and compares what fires, and when, in exact
// milliseconds. AdvanceClock delivers timers as time passes, so a handler sees the clock at its
// own due time. Sleep moves the clock without delivering anything, and overdue timers wait for a
// pump or PeekMessageW. Thread timer procedures take no context argument, so their calls go into a
// global list that each test using it clears first.
class TimerTest : public DesktopFixture {};

// Times are relative to the start of the row, so the expected lists do not depend on where the
// clock stands.
struct Fire {
  UINT_PTR id;
  ULONGLONG at;  // milliseconds after the case started
  bool operator==(const Fire&) const = default;
};

// Lets a failed comparison print as {1 @100} instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Fire& f) {
  return out << "{" << f.id << " @" << f.at << "}";
}

// One row: arm runs once before the clock moves, onTimer runs after each fire has been recorded,
// and advance is the total time in milliseconds.
struct TimerCase {
  const char* name;
  std::function<void(HWND)> arm;
  // Called for each WM_TIMER with how many times this id fired before.
  std::function<void(HWND, UINT_PTR, int)> onTimer;
  ULONGLONG advance;
  std::vector<Fire> expected;
};

TEST_F(TimerTest, PeriodsAndChangesFromHandlers) {
  auto none = [](HWND, UINT_PTR, int) {};
  const TimerCase cases[] = {
      {.name = "one period",
       .arm = [](HWND w) { SetTimer(w, 1, 100, nullptr); },
       .onTimer = none,
       .advance = 100,
       .expected = {{1, 100}}},
      {.name = "not before its period",
       .arm = [](HWND w) { SetTimer(w, 1, 100, nullptr); },
       .onTimer = none,
       .advance = 99,
       .expected = {}},
      {.name = "20 periods in one advance",
       .arm = [](HWND w) { SetTimer(w, 1, 100, nullptr); },
       .onTimer = none,
       .advance = 2000,
       .expected =
           [] {
             // Gives {1, 100} up to {1, 2000}. Advancing delivers each period separately, unlike a
             // Sleep over the same span.
             std::vector<Fire> f;
             for (ULONGLONG i = 1; i <= 20; ++i) f.push_back({1, i * 100});
             return f;
           }()},
      {.name = "two timers interleave by due time",
       .arm =
           [](HWND w) {
             // Timer 1 falls due at 30, 60 and 90, timer 2 at 50 and 100. The next fire of timer
             // 1, at 120, lies past the advance.
             SetTimer(w, 1, 30, nullptr);
             SetTimer(w, 2, 50, nullptr);
           },
       .onTimer = none,
       .advance = 100,
       .expected = {{1, 30}, {2, 50}, {1, 60}, {1, 90}, {2, 100}}},
      {.name = "due together: in the order they were set",
       .arm =
           [](HWND w) {
             // The higher id is set first, so ordering ties by id would give the wrong result.
             SetTimer(w, 2, 100, nullptr);
             SetTimer(w, 1, 100, nullptr);
           },
       .onTimer = none,
       .advance = 100,
       .expected = {{2, 100}, {1, 100}}},
      {.name = "re-armed inside its own handler counts from that point",
       .arm = [](HWND w) { SetTimer(w, 1, 100, nullptr); },
       .onTimer =
           [](HWND w, UINT_PTR id, int n) {
             // At 100 the period becomes 300, which gives 400, 700 and 1000. Without the n == 0
             // test each fire would set the timer anew.
             if (id == 1 && n == 0) SetTimer(w, 1, 300, nullptr);
           },
       .advance = 1000,
       .expected = {{1, 100}, {1, 400}, {1, 700}, {1, 1000}}},
      {.name = "killed inside its own handler: a one-shot",
       .arm = [](HWND w) { SetTimer(w, 1, 100, nullptr); },
       .onTimer = [](HWND w, UINT_PTR id, int) { KillTimer(w, id); },
       .advance = 1000,
       .expected = {{1, 100}}},
      {.name = "killed inside another timer's handler, due at the same point",
       .arm =
           [](HWND w) {
             SetTimer(w, 1, 100, nullptr);
             SetTimer(w, 2, 100, nullptr);
           },
       .onTimer =
           [](HWND w, UINT_PTR id, int) {
             // Both are due at 100, but timer 1 was set first and its handler runs first. Timer 2
             // must then never arrive, although it was already due. Later fires repeat the kill,
             // which finds nothing, and the result is ignored.
             if (id == 1) KillTimer(w, 2);
           },
       .advance = 300,
       .expected = {{1, 100}, {1, 200}, {1, 300}}},
      {.name = "killed inside another timer's handler before it is due",
       .arm =
           [](HWND w) {
             SetTimer(w, 1, 50, nullptr);
             SetTimer(w, 2, 100, nullptr);
           },
       .onTimer =
           [](HWND w, UINT_PTR id, int n) {
             if (id == 1 && n == 0) KillTimer(w, 2);
           },
       .advance = 200,
       .expected = {{1, 50}, {1, 100}, {1, 150}, {1, 200}}},
      {.name = "a timer set inside a handler starts from that point",
       .arm = [](HWND w) { SetTimer(w, 1, 100, nullptr); },
       .onTimer =
           [](HWND w, UINT_PTR id, int n) {
             // Set at 100 with a period of 50, timer 2 fires at 150 and kills itself. Timer 1
             // kills itself on its second fire, at 200, so the rest of the 500 stays silent.
             if (id == 1 && n == 0) SetTimer(w, 2, 50, nullptr);
             if (id == 2) KillTimer(w, 2);
             if (id == 1 && n == 1) KillTimer(w, 1);
           },
       .advance = 500,
       .expected = {{1, 100}, {2, 150}, {1, 200}}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND w = rec.Create(WS_POPUP);
    ULONGLONG start = GetTickCount64();
    std::vector<Fire> fired;
    std::map<UINT_PTR, int> counts;
    // The handler holds the row's locals by reference, so the window is destroyed at the end of
    // the row while they still exist.
    rec.OnMessage([&](HWND hwnd, UINT msg, WPARAM id, LPARAM) -> std::optional<LRESULT> {
      if (msg != WM_TIMER) return std::nullopt;
      fired.push_back({id, GetTickCount64() - start});
      // The post-increment passes 0 on an id's first fire, because the map creates a missing count
      // as zero.
      row.onTimer(hwnd, id, counts[id]++);
      return 0;
    });
    row.arm(w);
    AdvanceClock(row.advance);
    EXPECT_EQ(fired, row.expected);
    EXPECT_EQ(GetTickCount64() - start, row.advance) << "the clock ends where it was sent";
    DestroyWindow(w);
  }
}

TEST_F(TimerTest, SettingAgainReplacesTheTimer) {
  Recorder rec;
  rec.Only({WM_TIMER});
  HWND w = rec.Create(WS_POPUP);
  SetTimer(w, 1, 100, nullptr);
  AdvanceClock(60);
  SetTimer(w, 1, 100, nullptr);  // restarts: next at 160, not 100
  AdvanceClock(60);
  // The clock stands at 120, past the first setting's due time of 100, so a timer that had
  // survived the second SetTimer would show here.
  EXPECT_TRUE(rec.Messages().empty());
  AdvanceClock(40);
  EXPECT_MESSAGES(rec, {{WM_TIMER, posted, 1}});
  DestroyWindow(w);
}

std::vector<std::pair<UINT_PTR, DWORD>> g_procCalls;
// Expects a null window, so it suits thread timers only.
void CALLBACK RecordingTimerProc(HWND hwnd, UINT msg, UINT_PTR id, DWORD tick) {
  EXPECT_EQ(hwnd, nullptr);
  EXPECT_EQ(msg, static_cast<UINT>(WM_TIMER));
  g_procCalls.emplace_back(id, tick);
}

TEST_F(TimerTest, ThreadTimerCallsItsProcedure) {
  g_procCalls.clear();
  // Without a window the passed id does not name the timer. The returned id does, and KillTimer
  // needs it.
  UINT_PTR id = SetTimer(nullptr, 0, 100, RecordingTimerProc);
  ASSERT_NE(id, 0u);
  UINT_PTR other = SetTimer(nullptr, 0, 100, RecordingTimerProc);
  EXPECT_NE(other, id) << "each thread timer gets an id of its own";
  // Killed before the clock moves, so the calls counted below belong to the first timer alone.
  EXPECT_TRUE(KillTimer(nullptr, other));
  DWORD start = GetTickCount();
  // Covers the periods at 100 and 200; the third, at 300, is out of reach.
  AdvanceClock(250);
  ASSERT_EQ(g_procCalls.size(), 2u);
  // The procedure gets the tick at which the timer was due, not the 250 where the advance ends.
  EXPECT_EQ(g_procCalls[0], std::make_pair(id, start + 100));
  EXPECT_EQ(g_procCalls[1], std::make_pair(id, start + 200));
  EXPECT_TRUE(KillTimer(nullptr, id));
  EXPECT_FALSE(KillTimer(nullptr, id));
  AdvanceClock(500);
  EXPECT_EQ(g_procCalls.size(), 2u);
}

TEST_F(TimerTest, ForgedTimerMessageCallsNothing) {
  g_procCalls.clear();
  MSG msg{};
  msg.message = WM_TIMER;
  msg.wParam = 77;
  // WM_TIMER carries its procedure in lParam. A dispatcher that called it without looking the
  // timer up would add an entry to the list.
  msg.lParam = reinterpret_cast<LPARAM>(&RecordingTimerProc);
  DispatchMessageW(&msg);  // no such timer is set
  EXPECT_TRUE(g_procCalls.empty());
}

TEST_F(TimerTest, ManualWallClockStartsAtAFixedTime) {
  EXPECT_EQ(pt::ClockWallMs(), 1'767'603'600'000);  // 2026-01-05 09:00:00 UTC
  AdvanceClock(1500);
  EXPECT_EQ(pt::ClockWallMs(), 1'767'603'601'500);
  EXPECT_EQ(pt::ClockNowMs(), GetTickCount64());
}

TEST_F(TimerTest, SleepOnTheManualClockThreadMovesTimeWithoutBlocking) {
  Recorder rec;
  rec.Only({WM_TIMER});
  HWND w = rec.Create(WS_POPUP);
  SetTimer(w, 1, 100, nullptr);
  ULONGLONG before = GetTickCount64();
  // Passes ten periods, from 100 to 1000, with no message retrieved in between.
  Sleep(1000);
  EXPECT_EQ(GetTickCount64() - before, 1000u);
  EXPECT_TRUE(rec.Messages().empty()) << "a busy thread reads its timers later";
  PumpUntilIdle();
  EXPECT_MESSAGES(rec, {{WM_TIMER, posted, 1}});  // overdue periods collapse into one WM_TIMER
  DestroyWindow(w);
}

// Many timers of two windows: retrieval with a window filter, destruction of one window and
// killing between the two tables the queue keeps (by window and id, and by due time).
TEST_F(TimerTest, ManyTimersOfTwoWindows) {
  Recorder first, second;
  HWND a = first.Create(WS_POPUP);
  HWND b = second.Create(WS_POPUP);
  std::vector<std::pair<HWND, UINT_PTR>> fired;
  auto record = [&](HWND hwnd, UINT msg, WPARAM id, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_TIMER) return std::nullopt;
    fired.emplace_back(hwnd, id);
    return 0;
  };
  first.OnMessage(record);
  second.OnMessage(record);
  for (UINT_PTR id = 1; id <= 50; ++id) {
    // The windows take turns, and the shorter period goes to b. After 100 ms b's timers have been
    // due since 50 and a's only since 100, so due order and window order differ.
    SetTimer(a, id, 100, nullptr);
    SetTimer(b, id, 50, nullptr);
  }
  Sleep(100);  // everything is due; b's timers have been due longer

  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, a, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, a) << "a window filter passes over the other window's earlier timers";
  EXPECT_EQ(msg.wParam, 1u) << "the first set of those due together";
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, b) << "without a filter the earliest due comes first";
  EXPECT_EQ(msg.wParam, 1u);

  // Removes 25 timers that are already due, leaving a's odd ids.
  for (UINT_PTR id = 2; id <= 50; id += 2) EXPECT_TRUE(KillTimer(a, id));
  EXPECT_FALSE(KillTimer(a, 2)) << "killed once";
  DestroyWindow(b);
  // Only timer 1 of b was retrieved, so timer 3 was still set when the window went away.
  EXPECT_FALSE(KillTimer(b, 3)) << "destruction dropped the window's timers";

  // The fires overdue from the Sleep are taken and discarded here. The clock does not move
  // meanwhile, so one further advance of 100 brings each remaining timer exactly once.
  PumpUntilIdle();  // a's timers still due from before
  fired.clear();
  AdvanceClock(100);
  std::vector<std::pair<HWND, UINT_PTR>> expected;
  for (UINT_PTR id = 1; id <= 50; id += 2) expected.emplace_back(a, id);
  EXPECT_EQ(fired, expected) << "a's odd timers, once each, in the order they were set";
  DestroyWindow(a);
}

}  // namespace
}  // namespace pt::testing
