// The critical section: one thread at a time, taken again by its holder, held by a guard for
// a scope.

#include <gtest/gtest.h>

#include <thread>

#include "vadorar/Critical.h"

namespace {

// Whether another thread could take the section at this moment.
bool FreeForAnotherThread(Vrel::CCritical& critical) {
  bool taken = false;
  std::thread other([&] {
    taken = critical.TryLock();
    if (taken) critical.Unlock();
  });
  other.join();
  return taken;
}

TEST(Critical, TheHolderTakesItAgainAndFreesItWithTheLastUnlock) {
  Vrel::CCritical critical;
  EXPECT_TRUE(FreeForAnotherThread(critical));
  critical.Lock();
  critical.Lock();
  EXPECT_TRUE(critical.TryLock());  // the holder again, without waiting
  EXPECT_FALSE(FreeForAnotherThread(critical));
  critical.Unlock();
  critical.Unlock();
  EXPECT_FALSE(FreeForAnotherThread(critical)) << "one Lock is still unmatched";
  critical.Unlock();
  EXPECT_TRUE(FreeForAnotherThread(critical));
}

TEST(Critical, TheGuardHoldsItForItsScope) {
  Vrel::CCritical critical;
  {
    Vrel::CCriticalGuard guard(critical);
    EXPECT_FALSE(FreeForAnotherThread(critical));
  }
  EXPECT_TRUE(FreeForAnotherThread(critical));
}

TEST(Critical, ThreadsTakeTurns) {
  Vrel::CCritical critical;
  long counter = 0;
  auto work = [&] {
    for (int i = 0; i < 100000; ++i) {
      Vrel::CCriticalGuard guard(critical);
      ++counter;
    }
  };
  std::thread a(work);
  std::thread b(work);
  a.join();
  b.join();
  EXPECT_EQ(counter, 200000);
}

}  // namespace
