// Vrel::CThread: the body runs on a thread of its own, Stop waits for its end, one object
// holds one thread, and the test hook fails creations.

#include <gtest/gtest.h>

#include <atomic>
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

}  // namespace
