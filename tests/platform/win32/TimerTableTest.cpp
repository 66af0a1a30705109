// A thread's timer table on its own: due order with ties in setting order, re-arming,
// killing and dropping a window, and a queue that stays small under set-and-kill churn.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "win32/user/TimerTable.h"

namespace pt::user {

class TimerTableTestApi {
 public:
  static size_t Queued(const TimerTable& table) { return table.queue_.size(); }
};

namespace {

HWND Window(int n) { return reinterpret_cast<HWND>(static_cast<INT_PTR>(0x1000 + n)); }

Timer MakeTimer(HWND hwnd, UINT_PTR id, ULONGLONG due, uint64_t serial) {
  Timer t;
  t.hwnd = hwnd;
  t.id = id;
  t.period = 10;
  t.due = due;
  t.serial = serial;
  return t;
}

std::vector<std::pair<HWND, UINT_PTR>> Order(const TimerTable& table, ULONGLONG now) {
  std::vector<std::pair<HWND, UINT_PTR>> out;
  for (const Timer& t : table.DueBy(now)) out.emplace_back(t.hwnd, t.id);
  return out;
}

TEST(TimerTableTest, DueOrderWithTiesInSettingOrder) {
  TimerTable table;
  table.Set(MakeTimer(Window(1), 1, 30, 1));
  table.Set(MakeTimer(Window(1), 2, 10, 2));
  table.Set(MakeTimer(Window(2), 1, 30, 3));
  table.Set(MakeTimer(Window(2), 2, 20, 4));
  using P = std::pair<HWND, UINT_PTR>;
  EXPECT_EQ(Order(table, 30),
            (std::vector<P>{{Window(1), 2}, {Window(2), 2}, {Window(1), 1}, {Window(2), 1}}));
  EXPECT_EQ(table.NextDue(), 10u);

  // Re-armed into a tie: it keeps the place its setting gave it among those due together.
  table.Rearm(Window(1), 2, 30);
  EXPECT_EQ(Order(table, 30),
            (std::vector<P>{{Window(2), 2}, {Window(1), 1}, {Window(1), 2}, {Window(2), 1}}));
  // Setting again replaces: the timer takes its new place and its new serial.
  table.Set(MakeTimer(Window(1), 2, 5, 9));
  EXPECT_EQ(Order(table, 5), (std::vector<P>{{Window(1), 2}}));
  EXPECT_EQ(Order(table, 30).size(), 4u);

  const Timer* first = table.FirstDue(30, [](HWND hwnd) { return hwnd == Window(2); });
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->id, 2u) << "the filter passes over the other window's earlier timer";

  table.DropWindow(Window(1));
  EXPECT_EQ(Order(table, 30), (std::vector<P>{{Window(2), 2}, {Window(2), 1}}));
  EXPECT_FALSE(table.Kill(Window(1), 1));
  EXPECT_TRUE(table.Kill(Window(2), 2));
  EXPECT_EQ(table.NextDue(), 30u);
  EXPECT_TRUE(table.Kill(Window(2), 1));
  EXPECT_EQ(table.NextDue(), ULLONG_MAX);
  EXPECT_TRUE(table.Empty());
}

TEST(TimerTableTest, RebaseMovesEveryTimer) {
  TimerTable table;
  table.Set(MakeTimer(Window(1), 1, 110, 1));
  table.Set(MakeTimer(Window(1), 2, 150, 2));
  table.Rebase(100, 1000);
  EXPECT_EQ(table.NextDue(), 1010u);
  EXPECT_EQ(table.Find(Window(1), 2)->due, 1050u);
}

TEST(TimerTableTest, SetAndKillChurnKeepsTheQueueSmall) {
  TimerTable table;
  table.Set(MakeTimer(Window(1), 1, 10, 1));  // a short timer that stays
  uint64_t serial = 2;
  for (int i = 0; i < 10000; ++i) {
    table.Set(MakeTimer(Window(2), 7, 3'600'000, serial++));  // a long timer, killed at once
    table.Kill(Window(2), 7);
    table.Rearm(Window(1), 1, 10 + i);
  }
  EXPECT_LT(TimerTableTestApi::Queued(table), 200u);
  EXPECT_EQ(Order(table, 20000).size(), 1u);
}

}  // namespace
}  // namespace pt::user
