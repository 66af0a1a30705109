#include "module/MethodInvokeManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "testing/Desktop.h"
#include "support/module/MethodInvokeManagerTestApi.h"

namespace {

struct InvokeTarget {
  std::vector<std::u16string> calls;
  void Plain() { calls.push_back(u"plain"); }
  void WithText(std::u16string text, int n) {
    calls.push_back(text + u"/" + std::u16string(n, u'*'));
  }
  void PostsAnother() {
    calls.push_back(u"outer begins");
    PostMethodInvoke(this, &InvokeTarget::Plain);
    calls.push_back(u"outer ends");
  }
};

class MethodInvokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pt::testing::ResetDesktop();
    pt::testing::UseManualClock();
    runner->CreateInvokeWindow(nullptr);
  }
  void TearDown() override {
    runner->Close();
    pt::testing::ResetDesktop();
  }
  CMethodInvokeManager* runner = CMethodInvokeManager::GetInstance();
  InvokeTarget target;
};

TEST_F(MethodInvokeTest, CallsRunLaterInPostingOrderWithCopiedArguments) {
  std::u16string text = u"hello";
  EXPECT_TRUE(PostMethodInvoke(&target, &InvokeTarget::WithText, text, 2));
  text = u"changed";
  EXPECT_TRUE(PostMethodInvoke(&target, &InvokeTarget::Plain));
  EXPECT_TRUE(target.calls.empty());
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(target.calls, (std::vector<std::u16string>{u"hello/**", u"plain"}));
}

TEST_F(MethodInvokeTest, ACallPostedFromARunningCallRunsAfterIt) {
  PostMethodInvoke(&target, &InvokeTarget::PostsAnother);
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(target.calls, (std::vector<std::u16string>{u"outer begins", u"outer ends", u"plain"}));
}

TEST_F(MethodInvokeTest, WorkerPostsRunOnTheUiThread) {
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i)
      PostMethodInvoke(&target, &InvokeTarget::WithText, std::u16string(u"w"), i);
  });
  worker.join();
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(target.calls, (std::vector<std::u16string>{u"w/", u"w/*", u"w/**"}));
}

TEST_F(MethodInvokeTest, AfterCloseNothingRuns) {
  PostMethodInvoke(&target, &InvokeTarget::Plain);  // queued, dropped unrun by Close
  runner->Close();
  EXPECT_FALSE(PostMethodInvoke(&target, &InvokeTarget::Plain));
  pt::testing::PumpUntilIdle();
  EXPECT_TRUE(target.calls.empty());
}

// An invoker that counts the instances alive, so that one dropped without being freed shows.
struct CountedInvoke : IMethodInvoke {
  static std::atomic<int> alive;
  static std::atomic<int> ran;
  CountedInvoke() { alive.fetch_add(1); }
  ~CountedInvoke() override { alive.fetch_sub(1); }
  void Invoke() override { ran.fetch_add(1); }
};
std::atomic<int> CountedInvoke::alive{0};
std::atomic<int> CountedInvoke::ran{0};

// A worker posts without pause while the runner opens and closes again and again: every
// invoker is run, freed by the drain or refused and freed by the poster, Close ends however
// fast the worker posts, and nothing runs after it.
TEST_F(MethodInvokeTest, APosterThroughRepeatedClosesLosesNoInvoker) {
  runner->Close();  // each cycle opens its own window
  std::atomic<bool> stop{false};
  std::atomic<int> accepted{0};
  std::thread worker([&] {
    while (!stop.load())
      if (runner->PostInvoke(new CountedInvoke())) accepted.fetch_add(1);
  });
  for (int cycle = 0; cycle < 300; ++cycle) {
    runner->CreateInvokeWindow(nullptr);
    // Each cycle closes on a worker that is posting: wait (without sleeping) for its first
    // post into this window.
    const int atOpen = accepted.load();
    while (accepted.load() == atOpen) std::this_thread::yield();
    MSG msg;
    const HWND invokeWindow = CMethodInvokeManagerTestApi::GetInvokeWindow(*runner);
    for (int i = 0; i < 3 && PeekMessageW(&msg, invokeWindow, 0, 0, PM_REMOVE); ++i)
      DispatchMessageW(&msg);
    runner->Close();
    EXPECT_FALSE(runner->PostInvoke(new CountedInvoke()));
  }
  stop.store(true);
  worker.join();
  const int ran = CountedInvoke::ran.load();
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(CountedInvoke::ran.load(), ran) << "nothing runs after Close";
  EXPECT_GT(accepted.load(), 0);
  EXPECT_EQ(CountedInvoke::alive.load(), 0) << "an invoker was dropped without being freed";
  runner->CreateInvokeWindow(nullptr);  // for the fixture's own Close
}

}  // namespace
