#include "module/NotificationCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <type_traits>
#include <vector>

#include "chat/services/ChatMessageInfo.h"
#include "module/NotificationIds.h"
#include "testing/Desktop.h"
#include "support/module/NotificationCenterTestApi.h"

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

// The count marks an answer kept from the backends' reports stale: every send and post moves
// it, heard or not, from any thread, and a post again when it is delivered.
TEST_F(NotificationCenterTest, EverySendAndPostMovesTheNoticeCount) {
  Handler a(&log, 1);
  hub->AddHandler(72, &a);
  struct Step {
    const char* name;
    std::function<void()> act;
    uint64_t moves;
  };
  const Step steps[] = {
      {"a send that is heard", [&] { hub->SendNotification(72, 0, 0); }, 1},
      {"a send nobody hears", [&] { hub->SendNotification(12345, 0, 0); }, 1},
      {"a post, then its delivery",
       [&] {
         hub->PostNotification(72, 0, 0);
         pt::testing::PumpUntilIdle();
       },
       2},
      {"a post from a worker, then its delivery",
       [&] {
         std::thread([&] { hub->PostNotification(12345, 0, 0); }).join();
         pt::testing::PumpUntilIdle();
       },
       2},
      {"an owned post, then its delivery",
       [&] {
         hub->PostOwned(72, std::make_unique<int>(5));
         pt::testing::PumpUntilIdle();
       },
       2},
      {"a query", [&] { hub->CollectQueryAnswers(); }, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const uint64_t before = hub->NoticeCount();
    step.act();
    EXPECT_EQ(hub->NoticeCount() - before, step.moves);
  }
  hub->RemoveHandler(&a);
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

// The hub keeps where each handler is listed and closes its lists up only now and then: after
// removals in any order, some made during a delivery, and handlers added again, every send
// reaches exactly the handlers listed for it, in the order they were added.
TEST_F(NotificationCenterTest, ManyHandlersRemovedInAnyOrderLeaveExactlyTheOthers) {
  constexpr int kCount = 300;
  std::vector<std::unique_ptr<Handler>> handlers;
  for (int i = 0; i < kCount; ++i) {
    handlers.push_back(std::make_unique<Handler>(&log, i + 1));
    hub->AddHandler(5, handlers.back().get());
    if (i % 3 == 0) hub->AddHandler(6, handlers.back().get());
  }
  std::vector<bool> listed(kCount, true);
  const auto expect = [&](UINT id) {
    std::vector<UINT> wanted;
    for (int i = 0; i < kCount; ++i)
      if (listed[i] && (id == 5 || i % 3 == 0))
        wanted.push_back(static_cast<UINT>((i + 1) * 1000 + id));
    // Those added again come last, in the order they came back.
    for (size_t k = kCount; k < handlers.size(); ++k)
      wanted.push_back(static_cast<UINT>(handlers[k]->tag * 1000 + id));
    log.clear();
    hub->SendNotification(id, 0, 0);
    return wanted;
  };
  // A handler removes two others while the first delivery runs.
  handlers[0]->onNotify = [&] {
    hub->RemoveHandler(handlers[7].get());
    hub->RemoveHandler(handlers[9].get());
    handlers[0]->onNotify = nullptr;
  };
  listed[7] = listed[9] = false;
  const std::vector<UINT> first = expect(5);
  EXPECT_EQ(log, first) << "the two removed during the delivery are not reached";
  for (int step = 0; step < kCount; ++step) {
    const int i = (step * 37 + 11) % kCount;
    if (!listed[i]) continue;
    hub->RemoveHandler(handlers[i].get());
    listed[i] = false;
    if (step % 50 == 0) {
      const std::vector<UINT> wanted5 = expect(5);
      EXPECT_EQ(log, wanted5) << "after " << step << " removals";
      const std::vector<UINT> wanted6 = expect(6);
      EXPECT_EQ(log, wanted6) << "after " << step << " removals";
    }
    if (step % 7 == 0) {
      // Back at the end of both lists.
      const int again = (i + 150) % kCount;
      if (!listed[again]) continue;
      hub->RemoveHandler(handlers[again].get());
      hub->AddHandler(5, handlers[again].get());
      hub->AddHandler(6, handlers[again].get());
      hub->AddHandler(5, handlers[again].get());
      handlers.push_back(std::move(handlers[again]));
      handlers[again] = std::make_unique<Handler>(&log, again + 1);
      listed[again] = false;
    }
  }
  EXPECT_EQ(std::count(listed.begin(), listed.end(), true), 0);
  EXPECT_GT(handlers.size(), static_cast<size_t>(kCount)) << "some came back";
  for (UINT id : {5u, 6u}) {
    const std::vector<UINT> wanted = expect(id);
    EXPECT_EQ(log, wanted) << "only those added again";
  }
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

// Each id takes only its declared values: the message lists' ids take the message record,
// and sending them the event's triple, or an address where a number is declared, does not
// compile.
template <UINT Id, class... Args>
constexpr bool kSendable = std::is_invocable_v<decltype(&SendHub<Id>), Args...>;
static_assert(kSendable<kNotifyListMessageUpdated, const ChatMessageInfo*, int>);
static_assert(!kSendable<kNotifyListMessageUpdated, const ns_kavo_messager::tagStringTriple*, int>);
static_assert(
    !kSendable<kNotifyListMessageFailed5003, const ns_kavo_messager::tagStringTriple*, int>);
static_assert(
    !kSendable<kNotifyListThreadReply, const ns_kavo_messager::tagStringTriple*, const WCHAR*>);
static_assert(!kSendable<kNotifyMainFramePageChanged, const WCHAR*, int>);
static_assert(!kSendable<kNotifyRingingCallTaken, int, const LONGLONG*>);

// What a handler heard, and on which thread.
struct Heard final : INotifcationHandler {
  std::vector<std::pair<WPARAM, LPARAM>> got;
  std::vector<DWORD> threads;
  void OnNotify(UINT, WPARAM v1, LPARAM v2) override {
    got.push_back({v1, v2});
    threads.push_back(GetCurrentThreadId());
  }
};

TEST_F(NotificationCenterTest, ASendFromAWorkerNeverRunsOnTheWorker) {
  struct Row {
    const char* name;
    UINT id;
    std::function<void()> send;
    bool delivered;  // later, on the UI thread, with the value 3
  };
  const Row rows[] = {
      {"numbers are posted", kNotifyMainFramePageChanged,
       [] { SendHub<kNotifyMainFramePageChanged>(3, 0); }, true},
      // The text lives only for the call: a later delivery would read it gone.
      {"an address is refused", kNotifyUnreadCountsChanged,
       [] {
         const std::u16string id = u"s1";
         SendHub<kNotifyUnreadCountsChanged>(id.c_str(), 0);
       },
       false},
      {"the untyped send is refused", kNotifyMainFramePageChanged,
       [this] { hub->SendNotification(kNotifyMainFramePageChanged, 3, 0); }, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Heard heard;
    hub->AddHandler(row.id, &heard);
    std::thread worker(row.send);
    worker.join();
    EXPECT_TRUE(heard.got.empty()) << "nothing runs on the worker's call";
    pt::testing::PumpUntilIdle();
    if (row.delivered) {
      ASSERT_EQ(heard.got.size(), 1u);
      EXPECT_EQ(heard.got[0].first, 3u);
      EXPECT_EQ(heard.threads[0], GetCurrentThreadId());
    } else {
      EXPECT_TRUE(heard.got.empty());
    }
    hub->RemoveHandler(&heard);
  }
}

TEST_F(NotificationCenterTest, TypedHelpersCarryTheDeclaredValuesWhole) {
  struct Reader final : INotifcationHandler {
    std::vector<std::u16string> texts;
    std::vector<INT_PTR> numbers;
    const ns_kavo_messager::IdList* list = nullptr;
    std::unique_ptr<Vrel::CStringW> taken;
    void OnNotify(UINT id, WPARAM v1, LPARAM v2) override {
      switch (id) {
        case kNotifyBlockedListChanged: {
          const auto [change, jids] = HubRead<kNotifyBlockedListChanged>(v1, v2);
          numbers.push_back(change);
          list = jids;
          break;
        }
        case 347: {
          const auto [thread, comment] = HubRead<347>(v1, v2);
          numbers.push_back(thread);
          texts.emplace_back(comment);
          break;
        }
        case kNotifyMessageCommand2:
          texts.emplace_back(HubValue1<kNotifyMessageCommand2>(v1));
          break;
        case kNotifyChatTextCommand: {
          Vrel::CStringW* text = HubValue1<kNotifyChatTextCommand>(v1);
          if (CNotificationCenter::GetInstance()->TakePayload(v1)) taken.reset(text);
          break;
        }
        default: break;
      }
    }
  } reader;
  for (UINT id : {kNotifyBlockedListChanged, 347u, kNotifyMessageCommand2, kNotifyMessageCommand3,
                  kNotifyChatTextCommand})
    hub->AddHandler(id, &reader);

  const ns_kavo_messager::IdList jids = {u"a@x"};
  SendHub<kNotifyBlockedListChanged>(-1, &jids);
  EXPECT_EQ(reader.numbers, (std::vector<INT_PTR>{-1})) << "negative numbers sign-extend";
  EXPECT_EQ(reader.list, &jids);

  // A relay hands both values on unchanged.
  const std::u16string comment = u"c-7";
  RelayHub<kNotifyCommentChanged, 347>(static_cast<WPARAM>(static_cast<INT_PTR>(-5)),
                                       reinterpret_cast<LPARAM>(comment.c_str()));
  EXPECT_EQ(reader.numbers, (std::vector<INT_PTR>{-1, -5}));
  EXPECT_EQ(reader.texts, (std::vector<std::u16string>{u"c-7"}));

  // A family send reaches the chosen member only, and an id outside it reaches nobody.
  SendHubOneOf<kNotifyMessageCommand0, kNotifyMessageCommand2>(kNotifyMessageCommand2, u"m2", 1);
  SendHubOneOf<kNotifyMessageCommand0, kNotifyMessageCommand2>(kNotifyMessageCommand3, u"m3", 2);
  EXPECT_EQ(reader.texts, (std::vector<std::u16string>{u"c-7", u"m2"}));

  // An owned payload reaches the handler as its address, and the handler that takes it owns it.
  EXPECT_TRUE(PostHubOwned<kNotifyChatTextCommand>(std::make_unique<Vrel::CStringW>(u"bye")));
  pt::testing::PumpUntilIdle();
  ASSERT_TRUE(reader.taken);
  EXPECT_EQ(*reader.taken, Vrel::CStringW(u"bye"));
  hub->RemoveHandler(&reader);
}

TEST_F(NotificationCenterTest, AfterCloseNothingIsPostedAndQueuedPairsAreFreed) {
  Handler a(&log, 1);
  hub->AddHandler(5, &a);
  EXPECT_TRUE(hub->PostNotification(5, 1, 2));  // queued, then dropped by Close
  hub->Close();
  EXPECT_FALSE(hub->PostNotification(5, 1, 2));
  pt::testing::PumpUntilIdle();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(CNotificationCenterTestApi::GetHubWindow(*hub), nullptr);
}

// Objects made after the module closed its hub (as the next start's) register again and are
// all told; only a close during the delivery stops it.
TEST_F(NotificationCenterTest, HandlersAddedAfterACloseAreAllToldASend) {
  hub->Close();
  Handler a(&log, 1), b(&log, 2);
  hub->AddHandler(5, &a);
  hub->AddHandler(5, &b);
  hub->SendNotification(5, 0, 0);
  EXPECT_EQ(log, (std::vector<UINT>{1005, 2005}));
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

TEST_F(NotificationCenterTest, QueryWalkSkipsHandlersRemovedDuringIt) {
  // The first handler takes the second away while the walk runs: only removed, or destroyed
  // with it. The walk keeps its order and never reaches the one taken away.
  struct Row {
    const char* name;
    bool destroy;
  };
  for (const Row& row : {Row{"removed", false}, Row{"destroyed", true}}) {
    SCOPED_TRACE(row.name);
    struct Answering final : INotifcationHandler {
      std::vector<int>* calls;
      int answer;
      std::function<void()> onQuery;
      Answering(std::vector<int>* c, int a) : calls(c), answer(a) {}
      ~Answering() = default;
      void OnNotify(UINT, WPARAM, LPARAM) override {}
      int QueryNotification(UINT, WPARAM, LPARAM) override {
        calls->push_back(answer);
        if (onQuery) onQuery();
        return answer;
      }
    };
    std::vector<int> calls;
    Answering first(&calls, 1), third(&calls, 3);
    auto second = std::make_unique<Answering>(&calls, 2);
    hub->AddHandler(286, &first);
    hub->AddHandler(286, second.get());
    hub->AddHandler(286, &third);
    first.onQuery = [&] {
      if (row.destroy) second.reset();
      else hub->RemoveHandler(second.get());
    };
    EXPECT_EQ(hub->CollectQueryAnswers(), (std::vector<int>{1, 3}));
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    // A later walk sees the list as it is now; a handler removed earlier may come back.
    first.onQuery = nullptr;
    calls.clear();
    if (second) hub->AddHandler(286, second.get());
    const std::vector<int> now = row.destroy ? std::vector<int>{1, 3} : std::vector<int>{1, 3, 2};
    EXPECT_EQ(hub->CollectQueryAnswers(), now);
    hub->RemoveHandler(&first);
    hub->RemoveHandler(&third);
    second.reset();
  }
}

// A worker posts without pause while the hub opens and closes again and again. Every post
// either lands before the closing mark, and its pair is freed by the drain (the sanitizer
// build sees any pair that the platform dropped with the window), or is refused; Close ends
// however fast the worker posts, and nothing is delivered after it.
TEST_F(NotificationCenterTest, APosterThroughRepeatedClosesLosesNoPair) {
  struct Counter : INotifcationHandler {
    int delivered = 0;
    void OnNotify(UINT, WPARAM, LPARAM) override { ++delivered; }
  } counter;
  hub->Close();  // each cycle opens its own window
  std::atomic<bool> stop{false};
  std::atomic<int> accepted{0};
  std::thread worker([&] {
    while (!stop.load())
      if (hub->PostNotification(9, 1, 2)) accepted.fetch_add(1);
  });
  for (int cycle = 0; cycle < 300; ++cycle) {
    hub->CreateHubWindow(nullptr);
    hub->AddHandler(9, &counter);
    // Each cycle closes on a worker that is posting: wait (without sleeping) for its first
    // post into this window.
    const int atOpen = accepted.load();
    while (accepted.load() == atOpen) std::this_thread::yield();
    // Some of what is queued is delivered, the rest is left to Close.
    MSG msg;
    const HWND hubWindow = CNotificationCenterTestApi::GetHubWindow(*hub);
    for (int i = 0; i < 3 && PeekMessageW(&msg, hubWindow, 0, 0, PM_REMOVE); ++i)
      DispatchMessageW(&msg);
    hub->Close();
    EXPECT_FALSE(hub->PostNotification(9, 1, 2));
  }
  stop.store(true);
  worker.join();
  const int delivered = counter.delivered;
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(counter.delivered, delivered) << "nothing arrives after Close";
  EXPECT_GT(accepted.load(), 0);
  hub->CreateHubWindow(nullptr);  // for the fixture's own Close
}

}  // namespace

// ---- owned posts ---------------------------------------------------------------------------

// A payload that counts its destructions in the test's counter.
struct Payload {
  explicit Payload(int* freed) : freed(freed) {}
  ~Payload() { ++*freed; }
  int* freed;
};

// A handler of the owned post's id that reads the payload it gets and takes it when told.
struct PayloadHandler final : INotifcationHandler {
  bool take = false;
  int seen = 0;
  std::unique_ptr<Payload> taken;
  void OnNotify(UINT, WPARAM v1, LPARAM) override {
    ++seen;
    auto* payload = reinterpret_cast<Payload*>(v1);
    EXPECT_EQ(*payload->freed, 0) << "the payload lives while it is delivered";
    CNotificationCenter* hub = CNotificationCenter::GetInstance();
    // A value that is no payload being delivered gets nothing.
    EXPECT_FALSE(hub->TakePayload(v1 + 1));
    if (!take) return;
    ASSERT_TRUE(hub->TakePayload(v1));
    taken.reset(payload);
    EXPECT_FALSE(hub->TakePayload(v1)) << "a payload is taken once";
  }
};

TEST_F(NotificationCenterTest, AnOwnedPayloadIsFreedOnceWhereverItsPostEnds) {
  struct Row {
    const char* name;
    bool handled;      // a handler is added for the id
    bool take;         // the handler takes the payload
    bool closeFirst;   // the hub closes before the post
    bool closeQueued;  // the hub closes while the post is queued
    int seen;
    int freedByHub;
  };
  for (const Row& row : {Row{"delivered, left to the hub", true, false, false, false, 1, 1},
                         Row{"delivered and taken", true, true, false, false, 1, 0},
                         Row{"delivered to nobody", false, false, false, false, 0, 1},
                         Row{"refused by a closed hub", true, false, true, false, 0, 1},
                         Row{"drained by Close", true, false, false, true, 0, 1}}) {
    SCOPED_TRACE(row.name);
    hub->CreateHubWindow(nullptr);
    PayloadHandler handler;
    handler.take = row.take;
    if (row.handled) hub->AddHandler(116, &handler);
    if (row.closeFirst) hub->Close();
    int freed = 0;
    const BOOL posted = hub->PostOwned(116, std::make_unique<Payload>(&freed), 7);
    EXPECT_EQ(posted != FALSE, !row.closeFirst);
    if (row.closeQueued) hub->Close();
    pt::testing::PumpUntilIdle();
    EXPECT_EQ(handler.seen, row.seen);
    EXPECT_EQ(freed, row.freedByHub);
    handler.taken.reset();
    EXPECT_EQ(freed, 1) << "freed exactly once in all";
    hub->RemoveHandler(&handler);
    hub->Close();
  }
}

TEST_F(NotificationCenterTest, AnOwnedPostMadeDuringADeliveryKeepsEachPayloadApart) {
  // The handler of the first payload posts a second and delivers it at once (a nested
  // loop); taking the first must not take the second, nor leave the first to the hub.
  int freedFirst = 0, freedSecond = 0;
  PayloadHandler inner;
  struct Outer final : INotifcationHandler {
    int* freedSecond;
    std::unique_ptr<Payload> kept;
    void OnNotify(UINT, WPARAM v1, LPARAM) override {
      CNotificationCenter* hub = CNotificationCenter::GetInstance();
      hub->PostOwned(117, std::make_unique<Payload>(freedSecond));
      pt::testing::PumpUntilIdle();
      if (hub->TakePayload(v1)) kept.reset(reinterpret_cast<Payload*>(v1));
    }
  } outer;
  outer.freedSecond = &freedSecond;
  hub->AddHandler(116, &outer);
  hub->AddHandler(117, &inner);
  hub->PostOwned(116, std::make_unique<Payload>(&freedFirst));
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(inner.seen, 1);
  EXPECT_EQ(freedSecond, 1) << "the hub frees the payload nobody took";
  EXPECT_EQ(freedFirst, 0) << "the first payload was taken";
  outer.kept.reset();
  EXPECT_EQ(freedFirst, 1);
  hub->RemoveHandler(&outer);
  hub->RemoveHandler(&inner);
}
