// The chat callback manager's dispatch: the ids it has no row for do nothing, the thread-data
// events reach the message lists under their own ids with both values unchanged, the two
// conditional re-sends, and a destroyed manager hears nothing more. The chat manager's
// sessions: the current session, change codes passed to the page, removal, the policy
// observer between the module's up and down notices.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/list/ChatPageController.h"
#include "chat/services/ChatCallbackManager.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "support/module/ChatPageControllerTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "support/module/SessionHostDouble.h"
#include "testing/Policies.h"
#include "vadorar/PolicyUpdateObserver.h"
#include "support/module/ChatUIManagerTestApi.h"

namespace {

using pt::test::HubEvent;
using pt::test::HubRecorder;

// Each test starts signed in to the main window, with the chat manager and the page controller
// already fetched. A test puts a SessionHostDouble under a session id as an open page, raises
// events through the notification center or calls the chat manager directly, then reads the
// double's call list and a HubRecorder's events.
class ChatCallbackManagerTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // sign-in would run on a fixture that is half built.
    if (HasFatalFailure()) return;
    SignInToMainWindow();
    chat = GetChatUIManager();
    ASSERT_NE(chat, nullptr);
    pages = GetChatPageController();
    ASSERT_NE(pages, nullptr);
  }
  void TearDown() override {
    // The pointer is still null when SetUp stopped early, and then there are no pages to close.
    // Closing comes before the base teardown, which takes down what the pages run on.
    if (pages) ChatPageControllerTestApi::CloseAll(*pages);
    ModuleFixture::TearDown();
  }
  // Delivery happens inside the call, so tests read a recorder straight after it. Only results
  // that the manager posts need a Pump() first.
  void Send(UINT id, WPARAM v1, LPARAM v2) {
    CNotificationCenter::GetInstance()->SendNotification(id, v1, v2);
  }

  CChatUIManager* chat = nullptr;
  CChatPageController* pages = nullptr;
};

TEST_F(ChatCallbackManagerTest, IdsWithoutARowAndAboveTheRangeDoNothing) {
  // Every id the manager re-sends under or sends on, recorded around ids it has no row for.
  HubRecorder lists({43, 142, 303, 307, 321, 322, 323, 324, 327, 337, 339, 340, 351, 352});
  // 401 and 500 lie above 400, the highest id the subscription table may hold; 13, 42 and 140 are
  // inside the range but have no row.
  for (UINT id : {13u, 42u, 140u, 401u, 500u}) {
    SCOPED_TRACE(id);
    // Calls the handler directly. Sent through the center, an id without a subscription might
    // never arrive, and the silence would prove nothing about the dispatch.
    chat->GetCallbackManager()->OnNotify(id, 1, 2);
  }
  EXPECT_EQ(lists.Events(), std::vector<HubEvent>{});
}

TEST_F(ChatCallbackManagerTest, ThreadDataEventsReachTheListsUnderTheirOwnIds) {
  struct Row {
    UINT in;
    UINT out;
  };
  // The pairs follow no fixed offset: 235 goes to 338 but 236 to 340, 238 fills in 339, and the
  // last two cross over (384 to 350, 385 to 349). Each one has to be listed.
  const Row rows[] = {{234, 337}, {235, 338}, {236, 340}, {237, 341}, {238, 339},
                      {239, 342}, {240, 343}, {241, 344}, {242, 345}, {381, 346},
                      {382, 347}, {383, 348}, {384, 350}, {385, 349}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.in);
    // A new recorder for each row listens to that row's outgoing id alone and starts empty, so an
    // event from an earlier row can't satisfy a later one.
    HubRecorder lists({row.out});
    int payload = 7;
    Send(row.in, 0x1234, reinterpret_cast<LPARAM>(&payload));
    // The second value is compared as an address, so handing on a copy of the payload would fail
    // here even if the copy held the same 7.
    EXPECT_EQ(lists.Events(),
              (std::vector<HubEvent>{{row.out, 0x1234, reinterpret_cast<LPARAM>(&payload)}}));
  }
}

TEST_F(ChatCallbackManagerTest, ARemovedCommentReachesTheListsAsAReplyRecord) {
  // A plain recorder keeps only the two raw values. This handler unpacks them into the reply
  // record while the notification is running and copies the strings out, so the later comparison
  // doesn't depend on how long the sender's record lives.
  struct Lists final : INotifcationHandler {
    Lists() { CNotificationCenter::GetInstance()->AddHandler(kNotifyListThreadReply, this); }
    ~Lists() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
    void OnNotify(UINT, WPARAM value1, LPARAM value2) override {
      const auto [reply, threadId] = HubRead<kNotifyListThreadReply>(value1, value2);
      // A null thread id is stored as "(null)", which keeps it apart from the empty string the
      // test expects.
      heard.push_back({std::u16string(reply->messageId.View()), reply->threadTime,
                       reply->threadReply, threadId ? threadId : u"(null)"});
    }
    struct Heard {
      std::u16string messageId;
      int64_t threadTime;
      UINT threadReply;
      std::u16string threadId;
      bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;
  } lists;
  const WCHAR* comment = u"comment-9";
  Send(kNotifyCommentRemoved, 0x1234, reinterpret_cast<LPARAM>(comment));
  // The incoming first value, 0x1234, comes back as the thread time and the comment id as the
  // message id. The reply field is 1 and the thread id is empty, not null.
  EXPECT_EQ(lists.heard, (std::vector<Lists::Heard>{{u"comment-9", 0x1234, 1, u""}}));
}

TEST_F(ChatCallbackManagerTest, ABuddyChangeRedrawsItsHeaderOnlyWithAnId) {
  HubRecorder headers({327});
  Send(119, 0, 0);
  EXPECT_EQ(headers.Events(), std::vector<HubEvent>{}) << "no buddy record";
  // The sink's record of the buddy, its id first.
  tagStringQuad buddy;
  buddy.first = u"alex@sim.local";
  Send(119, 0, reinterpret_cast<LPARAM>(&buddy));
  // The first value is the address of the string inside the buddy record, not of a copy, so the
  // record has to outlive the send.
  EXPECT_EQ(headers.Events(),
            (std::vector<HubEvent>{{327, reinterpret_cast<WPARAM>(buddy.first.GetString()), 0}}));
}

TEST_F(ChatCallbackManagerTest, AClearedHistoryRecountsTheSessionOnlyWithAnId) {
  pt::test::SessionHostDouble host;
  ChatPageControllerTestApi::AddPage(*pages, u"alex@sim.local", &host);
  HubRecorder counts({43});
  // A null id must stop both the recount and the page's re-check; the call list at the end would
  // show a stray one.
  Send(277, 0, 0);
  EXPECT_EQ(counts.Events(), std::vector<HubEvent>{});
  const WCHAR* id = u"alex@sim.local";
  Send(277, reinterpret_cast<WPARAM>(id), 0);
  // The id pointer itself is passed on as the first value of 43, with 0 as the second.
  EXPECT_EQ(counts.Events(), (std::vector<HubEvent>{{43, reinterpret_cast<WPARAM>(id), 0}}));
  EXPECT_EQ(host.calls, std::vector<std::string>{"OnSessionChanged(11)"}) << "43 re-checks it";
}

TEST_F(ChatCallbackManagerTest, ADestroyedManagerHearsNothingMore) {
  HubRecorder lists({339});
  // Construction alone subscribes the second manager, so from here two managers answer the same
  // event.
  auto second = std::make_unique<CChatCallbackManager>();
  Send(238, 1, 2);
  EXPECT_EQ(lists.Count(339), 2) << "the chat manager's and the second one";
  second.reset();
  lists.Clear();
  // If the destructor left its subscription behind, this send would call into freed memory or
  // count 2 again.
  Send(238, 1, 2);
  EXPECT_EQ(lists.Count(339), 1) << "only the chat manager's";
}

TEST_F(ChatCallbackManagerTest, TheSubscriptionsAreEachIdOnceInRange) {
  const UINT* ids = CChatCallbackManager::kSubscribedIds;
  // The length is written by hand and has to follow the table: a smaller number leaves the last
  // ids unchecked, a larger one reads past the end.
  std::vector<UINT> sorted(ids, ids + 105);
  // Sorting puts equal ids side by side, which is what adjacent_find needs to see a duplicate, and
  // makes front and back the lowest and highest id.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  EXPECT_GE(sorted.front(), 2u);
  EXPECT_LE(sorted.back(), 400u);
}

// ---- the chat manager's sessions ----

TEST_F(ChatCallbackManagerTest, OpeningASessionMakesItCurrentOnTheChatPage) {
  pt::test::SessionHostDouble host;
  ChatPageControllerTestApi::AddPage(*pages, u"alex@sim.local", &host);
  // An empty id opens nothing and answers null, even with a page already open for another session.
  EXPECT_EQ(chat->OpenChatSession(u"", 1, 1), nullptr);
  // The id already has a page, so the double itself comes back and no second page is made.
  EXPECT_EQ(chat->OpenChatSession(u"alex@sim.local", 1, 1), &host);
  EXPECT_TRUE(chat->IsCurrentSession(u"alex@sim.local"));
  EXPECT_FALSE(chat->IsCurrentSession(u"ALEX@sim.local")) << "an exact comparison";
  EXPECT_EQ(chat->GetCurrentSessionId(), Vrel::CStringW(u"alex@sim.local"));
  EXPECT_EQ(chat->GetCurrentSessionHost(), &host);
  // Page 2 of the main frame is the chat page; opening the session switched to it.
  EXPECT_EQ(GetMainFrameController()->GetCurrentPage(), 2);

  // A session without an open page gets one.
  ISessionHost* bo = chat->OpenChatSession(u"bo@sim.local", 0, 1);
  EXPECT_NE(bo, nullptr);
  EXPECT_NE(bo, &host);
  EXPECT_TRUE(chat->IsCurrentSession(u"bo@sim.local"));
  EXPECT_EQ(host.calls.back(), "OnDeactivate") << "alex's page was hidden";
  // The rows read an open page's compose box while the pages close: close them while the
  // double still stands in for alex's page.
  ChatPageControllerTestApi::CloseAll(*pages);
}

TEST_F(ChatCallbackManagerTest, ChangeCodesReachTheSessionsPage) {
  pt::test::SessionHostDouble host;
  ChatPageControllerTestApi::AddPage(*pages, u"alex@sim.local", &host);
  HubRecorder counts({43});
  EXPECT_FALSE(chat->NotifySessionChanged(u"", 2));
  // Code 2 goes to the page unchanged and causes no recount, so it adds a single entry to the call
  // list.
  EXPECT_TRUE(chat->NotifySessionChanged(u"alex@sim.local", 2));
  EXPECT_TRUE(chat->NotifySessionChanged(u"alex@sim.local", 4));
  // Code 4 recounts the session first: 43 comes back as a re-check with code 11.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"OnSessionChanged(2)", "OnSessionChanged(11)",
                                                  "OnSessionChanged(4)"}));
  ASSERT_EQ(counts.Events().size(), 1u) << "code 4 recounts the session";
  // The recorded value is a pointer, so it is read back as text; its address need not be that of
  // the literal passed in.
  EXPECT_EQ(std::u16string(reinterpret_cast<const WCHAR*>(counts.Events()[0].value1)),
            u"alex@sim.local");

  host.calls.clear();
  // The answer is 1 with one page open, and code 9 reaches that page without a recount.
  EXPECT_EQ(chat->NotifyAllSessionsChanged(9), 1);
  EXPECT_EQ(host.calls, std::vector<std::string>{"OnSessionChanged(9)"});
}

TEST_F(ChatCallbackManagerTest, RemovingSessionsClosesTheirPagesAndPostsTheRefreshes) {
  pt::test::SessionHostDouble alex, bo;
  ChatPageControllerTestApi::AddPage(*pages, u"alex@sim.local", &alex);
  ChatPageControllerTestApi::AddPage(*pages, u"bo@sim.local", &bo);
  // Makes alex current, so that the removal also has a current session to clear.
  chat->OpenChatSession(u"alex@sim.local", 0, 1);
  HubRecorder refreshes({307, 306, 142});

  chat->RemoveSessions({});
  Pump();
  EXPECT_EQ(refreshes.Events(), std::vector<HubEvent>{}) << "nothing for an empty list";

  chat->RemoveSessions({u"alex@sim.local", u"bo@sim.local"});
  // The pages and the current session are gone as soon as the call returns; only the three
  // refreshes wait for the message loop, and they arrive in the order 307, 306, 142.
  EXPECT_EQ(chat->GetSessionHost(u"alex@sim.local"), nullptr);
  EXPECT_EQ(chat->GetSessionHost(u"bo@sim.local"), nullptr);
  EXPECT_TRUE(chat->GetCurrentSessionId().IsEmpty());
  EXPECT_EQ(refreshes.Events(), std::vector<HubEvent>{}) << "posted, not sent";
  Pump();
  EXPECT_EQ(refreshes.Ids(), (std::vector<UINT>{307, 306, 142}));
}

TEST_F(ChatCallbackManagerTest, OnlyTheCurrentSessionOnTheShownChatPageIsVisible) {
  EXPECT_FALSE(chat->IsSessionVisible(u"alex@sim.local")) << "not current";
  chat->OpenChatSession(u"alex@sim.local", 1, 1);
  EXPECT_TRUE(chat->IsSessionVisible(u"alex@sim.local"));
  EXPECT_FALSE(chat->IsSessionVisible(u"bo@sim.local"));
  SetMainFramePage(1);
  EXPECT_FALSE(chat->IsSessionVisible(u"alex@sim.local")) << "the home page is shown";
  SetMainFramePage(2);
  // The session is current and page 2 is shown again, so only the minimized window can make the
  // next answer false.
  ShowWindow(GetMainFrameHwnd(), SW_MINIMIZE);
  EXPECT_FALSE(chat->IsSessionVisible(u"alex@sim.local")) << "minimised";
}

TEST_F(ChatCallbackManagerTest, SigningOutForgetsTheCurrentSessionAndStopsTheServices) {
  chat->OpenChatSession(u"alex@sim.local", 0, 1);
  EXPECT_TRUE(ChatUIManagerTestApi::IsStarted(*chat));
  Send(kNotifySignedOutState, 0, 0);
  EXPECT_TRUE(chat->GetCurrentSessionId().IsEmpty());
  EXPECT_FALSE(ChatUIManagerTestApi::IsStarted(*chat));

  HubRecorder refresh({142});
  // The first value is the sign-in result: 5 is a failure and leaves the services stopped, 0
  // starts them again.
  Send(kNotifySignInResult, 5, 0);
  EXPECT_FALSE(ChatUIManagerTestApi::IsStarted(*chat)) << "a failed sign-in starts nothing";
  Send(kNotifySignInResult, 0, 0);
  EXPECT_TRUE(ChatUIManagerTestApi::IsStarted(*chat));
  Pump();
  // Counted over both results, the failed one and the good one.
  EXPECT_EQ(refresh.Count(142), 1);
}

TEST_F(ChatCallbackManagerTest, ThePolicyObserverListensFromTheModulesUpToItsDown) {
  kpref::IPolicyProvider* provider = kpref::GetPolicyProvider();
  ASSERT_NE(provider, nullptr);
  kpref::IPolicyUpdateObserver* observer = chat->GetCallbackManager()->GetPolicyObserver();
  // The module came up at Init: the observer is there, so removing it answers true once.
  EXPECT_TRUE(provider->RemoveObserver(observer));
  EXPECT_FALSE(provider->RemoveObserver(observer));
  Send(kNotifyModuleInit2, 0, 0);
  Send(kNotifyModuleUninit1, 0, 0);
  EXPECT_FALSE(provider->RemoveObserver(observer)) << "removed when the module goes down";
  Send(kNotifyModuleInit2, 0, 0);
  // Coming up after a down registers the observer again, so the pair of notices can repeat.
  EXPECT_TRUE(provider->RemoveObserver(observer));
}

TEST_F(ChatCallbackManagerTest, AManagerThatGoesWhileObservingLeavesNoObserverBehind) {
  // A policy change after it went would otherwise reach its deleted observer.
  const size_t before = pt::testing::PolicyObserverCount();
  auto other = std::make_unique<CChatUIManager>();
  other->RegisterPolicyObserver();
  EXPECT_EQ(pt::testing::PolicyObserverCount(), before + 1);
  // The manager goes without a module-down notice, so its destruction alone has to take the
  // observer out.
  other.reset();
  EXPECT_EQ(pt::testing::PolicyObserverCount(), before);
}

}  // namespace
