#include "module/NotificationCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "testing/Desktop.h"

namespace {

struct Handler final : INotifcationHandler {
  std::vector<UINT>* log;
  int tag;
  std::function<void()> onNotify;
  int answer = 0;
  Handler(std::vector<UINT>* l, int t) : log(l), tag(t) {}
  ~Handler() = default;
  void OnNotify(UINT id, WPARAM, LPARAM) override {
    log->push_back(static_cast<UINT>(tag * 1000 + id));
    if (onNotify) onNotify();
  }
  int QueryNotification(UINT, WPARAM, LPARAM) override { return answer; }
};

class NotificationCenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pt::testing::ResetDesktop();
    pt::testing::UseManualClock();
    hub->CreateHubWindow(nullptr);
  }
  void TearDown() override {
    hub->Close();
    pt::testing::ResetDesktop();
  }
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  std::vector<UINT> log;
};

TEST_F(NotificationCenterTest, AddingTwiceKeepsOneEntryAndRemovalLeavesEveryId) {
  Handler a(&log, 1);
  hub->AddHandler(72, &a);
  hub->AddHandler(72, &a);
  hub->AddHandler(88, &a);
  hub->SendNotification(72, 0, 0);
  EXPECT_EQ(log, (std::vector<UINT>{1072}));
  hub->RemoveHandler(&a);
  hub->SendNotification(72, 0, 0);
  hub->SendNotification(88, 0, 0);
  hub->SendNotification(12345, 0, 0);  // nobody added it
  EXPECT_EQ(log, (std::vector<UINT>{1072}));
}

TEST_F(NotificationCenterTest, HandlersChangingTheListDuringADelivery) {
  // The first handler destroys itself, removes the third before it is reached and adds a
  // fourth, which the same delivery still reaches.
  auto first = std::make_unique<Handler>(&log, 1);
  Handler second(&log, 2);
  auto third = std::make_unique<Handler>(&log, 3);
  Handler fourth(&log, 4);
  hub->AddHandler(7, first.get());
  hub->AddHandler(7, &second);
  hub->AddHandler(7, third.get());
  first->onNotify = [&] {
    hub->RemoveHandler(third.get());
    hub->AddHandler(7, &fourth);
    first.reset();
  };
  hub->SendNotification(7, 0, 0);
  EXPECT_EQ(log, (std::vector<UINT>{1007, 2007, 4007}));
  log.clear();
  hub->SendNotification(7, 0, 0);
  EXPECT_EQ(log, (std::vector<UINT>{2007, 4007}));
}

TEST_F(NotificationCenterTest, PostFromAWorkerArrivesOnTheUiThreadWithItsValues) {
  struct Values : INotifcationHandler {
    std::vector<std::pair<WPARAM, LPARAM>> got;
    DWORD thread = 0;
    void OnNotify(UINT, WPARAM v1, LPARAM v2) override {
      got.push_back({v1, v2});
      thread = GetCurrentThreadId();
    }
  } values;
  hub->AddHandler(146, &values);
  // Values travel whole: -1 sign-extended and a pointer above 4 GiB.
  const WPARAM minusOne = static_cast<WPARAM>(static_cast<INT_PTR>(-1));
  const LPARAM high = static_cast<LPARAM>(0x123456789ABCLL);
  BOOL posted = FALSE;
  std::thread worker([&] { posted = hub->PostNotification(146, minusOne, high); });
  worker.join();
  EXPECT_TRUE(posted);
  EXPECT_TRUE(values.got.empty());
  pt::testing::PumpUntilIdle();
  ASSERT_EQ(values.got.size(), 1u);
  EXPECT_EQ(static_cast<int>(static_cast<INT_PTR>(values.got[0].first)), -1);
  EXPECT_EQ(values.got[0].second, high);
  EXPECT_EQ(values.thread, GetCurrentThreadId());
  hub->RemoveHandler(&values);
}

TEST_F(NotificationCenterTest, AfterCloseNothingIsPostedAndQueuedPairsAreFreed) {
  Handler a(&log, 1);
  hub->AddHandler(5, &a);
  EXPECT_TRUE(hub->PostNotification(5, 1, 2));  // queued, then dropped by Close
  hub->Close();
  EXPECT_FALSE(hub->PostNotification(5, 1, 2));
  pt::testing::PumpUntilIdle();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(hub->GetHubWindow(), nullptr);
}

TEST_F(NotificationCenterTest, QueryAnswersInTheOrderOfAdding) {
  Handler a(&log, 1), b(&log, 2), c(&log, 3);
  b.answer = 5;
  hub->AddHandler(286, &a);
  hub->AddHandler(286, &b);
  hub->AddHandler(286, &c);
  EXPECT_EQ(hub->CollectQueryAnswers(), (std::vector<int>{0, 5, 0}));
  hub->RemoveHandler(&a);
  hub->RemoveHandler(&b);
  hub->RemoveHandler(&c);
  EXPECT_TRUE(hub->CollectQueryAnswers().empty());
}

}  // namespace
