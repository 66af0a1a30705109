#include "module/MethodInvokeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "testing/Desktop.h"

namespace {

struct Target {
  std::vector<std::u16string> calls;
  void Plain() { calls.push_back(u"plain"); }
  void WithText(std::u16string text, int n) { calls.push_back(text + u"/" + std::u16string(n, u'*')); }
  void PostsAnother() {
    calls.push_back(u"outer begins");
    PostMethodInvoke(this, &Target::Plain);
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
  Target target;
};

TEST_F(MethodInvokeTest, CallsRunLaterInPostingOrderWithCopiedArguments) {
  std::u16string text = u"hello";
  EXPECT_TRUE(PostMethodInvoke(&target, &Target::WithText, text, 2));
  text = u"changed";
  EXPECT_TRUE(PostMethodInvoke(&target, &Target::Plain));
  EXPECT_TRUE(target.calls.empty());
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(target.calls, (std::vector<std::u16string>{u"hello/**", u"plain"}));
}

TEST_F(MethodInvokeTest, ACallPostedFromARunningCallRunsAfterIt) {
  PostMethodInvoke(&target, &Target::PostsAnother);
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(target.calls, (std::vector<std::u16string>{u"outer begins", u"outer ends", u"plain"}));
}

TEST_F(MethodInvokeTest, WorkerPostsRunOnTheUiThread) {
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) PostMethodInvoke(&target, &Target::WithText, std::u16string(u"w"), i);
  });
  worker.join();
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(target.calls, (std::vector<std::u16string>{u"w/", u"w/*", u"w/**"}));
}

TEST_F(MethodInvokeTest, AfterCloseNothingRuns) {
  PostMethodInvoke(&target, &Target::Plain);  // queued, dropped unrun by Close
  runner->Close();
  EXPECT_FALSE(PostMethodInvoke(&target, &Target::Plain));
  pt::testing::PumpUntilIdle();
  EXPECT_TRUE(target.calls.empty());
}

}  // namespace
