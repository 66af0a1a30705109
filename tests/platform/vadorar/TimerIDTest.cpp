#include "vadorar/TimerID.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "testing/Desktop.h"

namespace {

struct Recorder : Vrel::CTimerProc {
  std::vector<Vrel::CTimerID*> fired;
  std::function<void(Vrel::CTimerID*)> then;
  void OnTimer(Vrel::CTimerID* t) override {
    fired.push_back(t);
    if (then) then(t);
  }
};

class TimerIDTest : public ::testing::Test {
 protected:
  void SetUp() override { pt::testing::UseManualClock(); }
  void TearDown() override { pt::testing::UseRealClock(); }
  void Advance(UINT ms) { pt::testing::AdvanceClock(ms); }
};

TEST_F(TimerIDTest, OneShotAndRepeating) {
  Recorder r;
  Vrel::CTimerID once, every;
  ASSERT_TRUE(once.Start(100, &r, false));
  ASSERT_TRUE(every.Start(40, &r));
  Advance(99);
  EXPECT_EQ(r.fired.size(), 2u);  // every at 40 and 80
  Advance(1);
  ASSERT_EQ(r.fired.size(), 3u);  // once at 100
  EXPECT_FALSE(once.IsRunning());
  EXPECT_TRUE(every.IsRunning());
  Advance(400);
  EXPECT_EQ(std::count(r.fired.begin(), r.fired.end(), &once), 1);
  EXPECT_EQ(std::count(r.fired.begin(), r.fired.end(), &every), 12);
}

TEST_F(TimerIDTest, StopOrRestartInsideItsOwnCallback) {
  Recorder r;
  Vrel::CTimerID t;
  int n = 0;
  r.then = [&](Vrel::CTimerID* id) {
    if (++n == 3) id->Stop();
  };
  t.Start(10, &r);
  Advance(100);
  EXPECT_EQ(n, 3);
  EXPECT_FALSE(t.IsRunning());

  n = 0;
  r.then = [&](Vrel::CTimerID* id) {
    if (++n == 1) id->Start(50, &r, false);  // re-armed: from the next due point
  };
  t.Start(10, &r);
  Advance(59);
  EXPECT_EQ(n, 1);
  Advance(1);
  EXPECT_EQ(n, 2);
  EXPECT_FALSE(t.IsRunning());
}

TEST_F(TimerIDTest, DestroyedTimerNeverFires) {
  Recorder r;
  auto a = std::make_unique<Vrel::CTimerID>();
  Vrel::CTimerID b;
  // Timers due at the same point fire in the order they were started: b first.
  b.Start(10, &r);
  a->Start(10, &r);
  r.then = [&](Vrel::CTimerID* id) {
    if (id == &b) a.reset();  // dies while both are due at the same point
  };
  Advance(10);
  a.reset();
  Advance(100);
  for (auto* id : r.fired) EXPECT_EQ(id, &b);
}

}  // namespace
