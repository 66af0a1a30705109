// The event: created unsignalled, set and cleared by hand, a wait on a set event returns at
// once and leaves it set, and one signal releases every waiter.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "vadorar/State.h"

namespace {

TEST(State, SignalAndUnsignalSetTheStateByHand) {
  // S signal, U unsignal, W wait (only where the event is set, so it must return at once).
  struct Row {
    const char* name;
    std::string steps;
    bool signaled;
  } rows[] = {
      {"created unsignalled", "", false},
      {"a signal sets it", "S", true},
      {"a second signal keeps it set", "SS", true},
      {"unsignal clears it", "SU", false},
      {"unsignal of a clear event keeps it clear", "U", false},
      {"it can be set again", "SUS", true},
      {"a wait does not clear it (manual reset)", "SWW", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vrel::CState state;
    for (char step : row.steps) {
      if (step == 'S') state.Signal();
      if (step == 'U') state.Unsignal();
      if (step == 'W') state.Wait();
    }
    EXPECT_EQ(state.IsSignaled(), row.signaled);
  }
}

TEST(State, OneSignalReleasesEveryWaiter) {
  Vrel::CState state;
  std::atomic<bool> signalGiven{false};
  std::atomic<int> sawSignal{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < 3; ++i) {
    waiters.emplace_back([&] {
      state.Wait();
      if (signalGiven.load()) ++sawSignal;
    });
  }
  signalGiven = true;
  state.Signal();
  for (std::thread& waiter : waiters) waiter.join();
  EXPECT_EQ(sawSignal.load(), 3) << "a waiter returned before the signal";
  EXPECT_TRUE(state.IsSignaled());
}

}  // namespace
