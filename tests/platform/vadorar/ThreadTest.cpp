// Vrel::CThread: the body runs on a thread of its own, Stop waits for its end, one object
// holds one thread, the test hook fails creations, and a host can wait for every body's end.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/platform/DataRootFixture.h"
#include "testing/Threads.h"
#include "vadorar/Thread.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"

namespace {

class GatedBody : public Vrel::IThread {
 public:
  DWORD Run() override {
    ranOn = GetCurrentThreadId();
    while (!open.load()) std::this_thread::yield();
    return 7;
  }
  std::atomic<bool> open{false};
  std::atomic<DWORD> ranOn{0};
};

using ThreadTest = pt::test::FreshDataRoot;

TEST_F(ThreadTest, RunsTheBodyOnItsOwnThreadAndStopWaitsForItsEnd) {
  GatedBody body;
  Vrel::CThread thread;
  ASSERT_TRUE(thread.Create(&body));
  ASSERT_TRUE(thread.IsValid());
  EXPECT_NE(thread.GetThreadId(), 0u);
  EXPECT_FALSE(thread.Create(&body)) << "one object holds one thread";

  body.open = true;
  HANDLE handle = thread.GetHandle();
  ASSERT_EQ(WaitForSingleObject(handle, INFINITE), WAIT_OBJECT_0);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(handle, &code));
  EXPECT_EQ(code, 7u);
  EXPECT_EQ(body.ranOn.load(), thread.GetThreadId());
  EXPECT_NE(body.ranOn.load(), GetCurrentThreadId());

  EXPECT_TRUE(thread.Stop());
  EXPECT_FALSE(thread.IsValid());
}

TEST_F(ThreadTest, AThreadStillRunningAtTheEndOfTheWaitIsLeftDetached) {
  // The detached thread may still read its body after the test: the body outlives it.
  static GatedBody body;
  Vrel::CThread thread;
  ASSERT_TRUE(thread.Create(&body));
  EXPECT_FALSE(thread.Stop(0));
  EXPECT_FALSE(thread.IsValid());
  EXPECT_TRUE(thread.Stop()) << "nothing left to wait for";
  body.open = true;
}

TEST_F(ThreadTest, TheHookFailsTheNextCreations) {
  GatedBody body;
  body.open = true;
  pt::testing::FailNextThreadCreations(2);
  Vrel::CThread thread;
  EXPECT_FALSE(thread.Create(&body));
  EXPECT_FALSE(thread.Create(&body));
  EXPECT_FALSE(thread.IsValid());
  EXPECT_EQ(body.ranOn.load(), 0u);
  EXPECT_TRUE(thread.Create(&body));
  EXPECT_TRUE(thread.Stop());
  EXPECT_FALSE(thread.Create(nullptr));
}

// A host that drives the manual clock waits for the workers before it moves on: what a body
// did before returning (its posted result) is there however slowly the body ran.
TEST_F(ThreadTest, TheWaitForWorkersEndsOnlyOnceEveryBodyReturned) {
  GatedBody first;
  GatedBody second;
  Vrel::CThread one;
  Vrel::CThread two;
  pt::testing::FailNextThreadCreations(1);
  EXPECT_FALSE(one.Create(&first)) << "a failed creation leaves nothing to wait for";
  // Not a wait of 0: the test before leaves a detached body that returns only just now.
  EXPECT_TRUE(pt::testing::WaitForWorkerThreads(2000));
  ASSERT_TRUE(one.Create(&first));
  ASSERT_TRUE(two.Create(&second));
  EXPECT_FALSE(pt::testing::WaitForWorkerThreads(20)) << "both still run";
  first.open = true;
  EXPECT_FALSE(pt::testing::WaitForWorkerThreads(20)) << "the second still runs";
  std::thread opener([&second] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    second.open = true;
  });
  EXPECT_TRUE(pt::testing::WaitForWorkerThreads(10000));
  EXPECT_TRUE(second.open.load());
  opener.join();
  EXPECT_TRUE(one.Stop());
  EXPECT_TRUE(two.Stop());
}

}  // namespace
