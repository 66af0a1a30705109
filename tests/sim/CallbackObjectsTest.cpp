// The search manager, the group-member reader and the thread-data service of the simulated
// host: what each request answers at once, what reaches the registered callback on the
// next pump (as sim/SinkTable.h lists it), and what happens when the callback is taken back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/AsynReadGroupMemberUICallback.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerGroup.h"
#include "host/IMessengerSession.h"
#include "host/SearchMgrUICallBack.h"
#include "host/ThreadDataUI.h"
#include "sim/SinkTable.h"
#include "tests/sim/SimHostFixture.h"
#include "win32/Utf.h"

namespace {

using ns_kavo_messager::AsynReadGroupMemberUICallback;
using ns_kavo_messager::SearchMgrUICallBack;
using ns_kavo_messager::ThreadDataUI;

constexpr const char* kCallbackData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [
    {"jid": "me@x", "name": "Me Myself", "email": "me@example.com"},
    {"jid": "ann@x", "name": "Ann Lee", "email": "ann@example.com"},
    {"jid": "bob@x", "name": "Bob Annand", "email": "bob@example.com"},
    {"jid": "cy@x", "name": "Cy", "email": "cy@corp.test"}
  ],
  "sessions": [
    {"id": "ann@x"},
    {"id": "team@g", "group": true, "members": ["me@x", "bob@x", "ann@x"]},
    {"id": "open@g", "group": true}
  ],
  "messages": [
    {"session": "ann@x", "id": "a1", "sender": "ann@x", "body": "one"},
    {"session": "team@g", "id": "t1", "sender": "bob@x", "body": "plan"},
    {"session": "team@g", "id": "t2", "sender": "me@x", "body": "ok", "thread": "t1"},
    {"session": "team@g", "id": "t3", "sender": "ann@x", "body": "agreed", "thread": "t1"},
    {"session": "team@g", "id": "t4", "sender": "ann@x", "body": "next"},
    {"session": "team@g", "id": "t5", "sender": "bob@x", "body": "yes", "thread": "t4"}
  ]
})";

// One recorder for the three callback faces: every call as "Face::Operation(values)".
class Recorder : public SearchMgrUICallBack,
                 public AsynReadGroupMemberUICallback,
                 public ThreadDataUI {
 public:
  std::vector<std::string> calls;
  // Runs inside the next call, once.
  std::function<void()> onNextCall;

  int OnBuddySearchResult(const WCHAR* requestId, INT_PTR result) override {
    return Add("OnBuddySearchResult(" + Text(requestId) + "," + std::to_string(result) + ")");
  }
  int OnGroupMembersRead(INT_PTR value) override {
    return Add("OnGroupMembersRead(" + std::to_string(value) + ")");
  }
  int OnThreadsSynced(INT_PTR request, INT_PTR result) override {
    return Add("OnThreadsSynced(" + std::to_string(request) + "," + std::to_string(result) + ")");
  }
  int OnThreadDataArrived(const WCHAR* session, const WCHAR* thread, INT_PTR value) override {
    return Add("OnThreadDataArrived(" + Text(session) + "," + Text(thread) + "," +
               std::to_string(value) + ")");
  }
  int OnCommentsSynced(INT_PTR request, INT_PTR result) override {
    return Add("OnCommentsSynced(" + std::to_string(request) + "," + std::to_string(result) + ")");
  }

 private:
  static std::string Text(const WCHAR* text) { return text ? pt::Utf16ToUtf8(text) : "null"; }
  int Add(std::string call) {
    calls.push_back(std::move(call));
    if (auto run = std::move(onNextCall)) {
      onNextCall = nullptr;
      run();
    }
    return 0;
  }
};

class CallbackObjectsTest : public SimHostTest {
 public:
  sim::SimSearchMgr& Search() { return host_->App().SearchMgr(); }
  sim::SimGroupMemberReader& Groups() { return host_->App().GroupMembers(); }
  // A contact search for the key with the maximum; the request's id is kept.
  bool BuddySearch(const char16_t* key, int maximum) {
    ns_kavo_messager::BuddySearchRequest request;
    request.key = key;
    request.maxCount = maximum;
    return Search().SearchBuddy(request, lastRequestId);
  }
  std::u16string lastRequestId;
  sim::SimThreadDataService& Threads() { return host_->Messenger().Threads(); }
  // Registers `r` with all three (null takes them back).
  void Register(Recorder* r) {
    Search().SetUICallback(r);
    Groups().SetUICallback(r);
    Threads().SetUICallback(r);
  }

  Recorder recorder;

 protected:
  const char* DataText() const override { return kCallbackData; }
  void SetUp() override {
    SimHostTest::SetUp();
    Register(&recorder);
  }
  void TearDown() override {
    Register(nullptr);
    SimHostTest::TearDown();
  }
};

TEST_F(CallbackObjectsTest, TheHostInterfacesAnswerTheSimsObjects) {
  IYLPTAppAPI& app = host_->App();
  EXPECT_EQ(app.GetSearchMgr(), &Search());
  EXPECT_EQ(app.GetGroupMemberReader(), &Groups());
  EXPECT_EQ(app.GetMessenger()->GetThreadDataService(), &Threads());
}

struct RequestRow {
  const char* name;
  std::function<bool(CallbackObjectsTest&)> request;  // false: refused at once
  const char* tableRequest;                           // null for a refused request
  std::vector<std::string> calls;
  friend void PrintTo(const RequestRow& row, std::ostream* os) { *os << row.name; }
};

class CallbackRequestTest : public CallbackObjectsTest,
                            public ::testing::WithParamInterface<RequestRow> {};

TEST_P(CallbackRequestTest, AnswersOnTheNextPumpAsTheTableSays) {
  const RequestRow& row = GetParam();
  const bool accepted = row.request(*this);
  EXPECT_EQ(accepted, row.tableRequest != nullptr);
  EXPECT_TRUE(recorder.calls.empty()) << "answered inside the request";
  Pump();
  EXPECT_EQ(recorder.calls, row.calls);
  EXPECT_EQ(sim::SimHost::SinkCalls(),
            row.tableRequest ? sim::SinkOpsFor(row.tableRequest) : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Requests, CallbackRequestTest,
    ::testing::Values(
        RequestRow{"BuddiesByNameInEitherCase",
                   [](CallbackObjectsTest& t) { return t.Search().SearchBuddies(u"r1", u"ANN"); },
                   "search.SearchBuddies",
                   {"OnBuddySearchResult(r1,2)"}},
        RequestRow{
            "BuddiesByEmail",
            [](CallbackObjectsTest& t) { return t.Search().SearchBuddies(u"r2", u"corp.test"); },
            "search.SearchBuddies",
            {"OnBuddySearchResult(r2,1)"}},
        RequestRow{
            "TheUserIsNotAmongTheBuddiesFound",
            [](CallbackObjectsTest& t) { return t.Search().SearchBuddies(u"r3", u"myself"); },
            "search.SearchBuddies",
            {"OnBuddySearchResult(r3,0)"}},
        RequestRow{"AContactSearchFindsBuddiesInEitherCase",
                   [](CallbackObjectsTest& t) { return t.BuddySearch(u"AN", 500); },
                   "search.SearchBuddy",
                   {"OnBuddySearchResult(sim-buddy-search-1,2)"}},
        RequestRow{"AContactSearchFindsGroups",
                   [](CallbackObjectsTest& t) { return t.BuddySearch(u"@g", 500); },
                   "search.SearchBuddy",
                   {"OnBuddySearchResult(sim-buddy-search-1,2)"}},
        RequestRow{"AContactSearchStopsAtItsMaximum",
                   [](CallbackObjectsTest& t) { return t.BuddySearch(u"an", 1); },
                   "search.SearchBuddy",
                   {"OnBuddySearchResult(sim-buddy-search-1,1)"}},
        RequestRow{"AnEmptyContactSearch",
                   [](CallbackObjectsTest& t) { return t.BuddySearch(u"", 500); },
                   nullptr,
                   {}},
        RequestRow{"AContactSearchAfterFailNext",
                   [](CallbackObjectsTest& t) {
                     t.Search().FailNextBuddySearch();
                     return t.BuddySearch(u"ann", 500);
                   },
                   nullptr,
                   {}},
        RequestRow{"AGroupsMembers",
                   [](CallbackObjectsTest& t) { return t.Groups().ReadMembers(u"team@g") > 0; },
                   "groups.ReadMembers",
                   {"OnGroupMembersRead(1)"}},
        RequestRow{"AGroupWithoutAMemberList",
                   [](CallbackObjectsTest& t) { return t.Groups().ReadMembers(u"open@g") > 0; },
                   "groups.ReadMembers",
                   {"OnGroupMembersRead(1)"}},
        RequestRow{"ASessionsThreads",
                   [](CallbackObjectsTest& t) { return t.Threads().SyncThreads(u"team@g") > 0; },
                   "threads.SyncThreads",
                   {"OnThreadsSynced(1,0)"}},
        RequestRow{
            "AThreadsComments",
            [](CallbackObjectsTest& t) { return t.Threads().SyncComments(u"team@g", u"t1") > 0; },
            "threads.SyncComments",
            {"OnThreadDataArrived(team@g,t1,2)", "OnCommentsSynced(1,0)"}},
        RequestRow{"AnEmptySearch",
                   [](CallbackObjectsTest& t) { return t.Search().SearchBuddies(u"r4", u""); },
                   nullptr,
                   {}},
        RequestRow{"ASearchWithoutARequestId",
                   [](CallbackObjectsTest& t) { return t.Search().SearchBuddies(u"", u"ann"); },
                   nullptr,
                   {}},
        RequestRow{"MembersOfAOneToOneSession",
                   [](CallbackObjectsTest& t) { return t.Groups().ReadMembers(u"ann@x") > 0; },
                   nullptr,
                   {}},
        RequestRow{"MembersOfAnUnknownGroup",
                   [](CallbackObjectsTest& t) { return t.Groups().ReadMembers(u"none@g") > 0; },
                   nullptr,
                   {}},
        RequestRow{"ThreadsOfAnUnknownSession",
                   [](CallbackObjectsTest& t) { return t.Threads().SyncThreads(u"none@g") > 0; },
                   nullptr,
                   {}},
        RequestRow{
            "CommentsOfAMessageWithoutAThread",
            [](CallbackObjectsTest& t) { return t.Threads().SyncComments(u"ann@x", u"a1") > 0; },
            nullptr,
            {}},
        RequestRow{
            "CommentsOfAThreadAskedInAnotherSession",
            [](CallbackObjectsTest& t) { return t.Threads().SyncComments(u"ann@x", u"t1") > 0; },
            nullptr,
            {}}),
    [](const ::testing::TestParamInfo<RequestRow>& info) { return std::string(info.param.name); });

TEST_F(CallbackObjectsTest, AnswersCarryTheDataSetsBuddiesMembersAndComments) {
  ASSERT_TRUE(Search().SearchBuddies(u"s", u"ann"));
  ASSERT_NE(Search().Results(u"s"), nullptr);
  EXPECT_EQ(*Search().Results(u"s"), (std::vector<std::u16string>{u"ann@x", u"bob@x"}));
  EXPECT_EQ(Search().Results(u"other"), nullptr);
  EXPECT_FALSE(Search().SearchBuddies(u"s", u"cy")) << "a request id searches once";

  ASSERT_NE(Groups().Members(u"team@g"), nullptr);
  EXPECT_EQ(*Groups().Members(u"team@g"),
            (std::vector<std::u16string>{u"me@x", u"bob@x", u"ann@x"}));
  EXPECT_EQ(Groups().Members(u"ann@x"), nullptr);

  std::vector<const sim::SimThreadDataService::Thread*> threads = Threads().Threads(u"team@g");
  ASSERT_EQ(threads.size(), 2u);
  EXPECT_EQ(threads[0]->messageId, u"t1");
  ASSERT_EQ(threads[0]->comments.size(), 2u);
  EXPECT_EQ(threads[0]->comments[0].id, u"t2");
  EXPECT_EQ(threads[0]->comments[1].sender, u"ann@x");
  EXPECT_EQ(threads[1]->messageId, u"t4");
  EXPECT_TRUE(Threads().Threads(u"ann@x").empty());

  // Comments are their thread's, not part of the session's own list; their records are found
  // by id, as replies of their thread.
  ns_kavo_messager::IMessengerSession* team =
      host_->App().GetMessenger()->GetSessionById(u"team@g");
  ASSERT_NE(team, nullptr);
  EXPECT_EQ(team->GetMessageCount(), 2);
  ns_kavo_messager::IMessengerMessage* comment = team->GetMessageById(u"t2");
  ASSERT_NE(comment, nullptr);
  EXPECT_TRUE(comment->IsThreadReply());
  for (int i = 0; i < team->GetMessageCount(); ++i) EXPECT_NE(team->GetMessageAt(i), comment);
  Pump();
}

TEST_F(CallbackObjectsTest, ASessionThatAppearsLaterHasNoThreadsYet) {
  EXPECT_EQ(Threads().SyncThreads(u"cy@x"), 0);
  host_->Script().DeliverMessage(u"cy@x", u"hi");
  Pump();
  recorder.calls.clear();
  EXPECT_GT(Threads().SyncThreads(u"cy@x"), 0);
  Pump();
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"OnThreadsSynced(1,0)"}));
  EXPECT_TRUE(Threads().Threads(u"cy@x").empty());
}

TEST_F(CallbackObjectsTest, RequestNumbersCountUpPerObject) {
  EXPECT_EQ(Groups().ReadMembers(u"team@g"), 1);
  EXPECT_EQ(Groups().ReadMembers(u"open@g"), 2);
  EXPECT_EQ(Threads().SyncThreads(u"team@g"), 1);
  EXPECT_EQ(Threads().SyncComments(u"team@g", u"t4"), 2);
  Pump();
  EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"OnGroupMembersRead(1)", "OnGroupMembersRead(2)",
                                      "OnThreadsSynced(1,0)", "OnThreadDataArrived(team@g,t4,1)",
                                      "OnCommentsSynced(2,0)"}));
}

struct TakeBackRow {
  const char* name;
  // Runs after the three requests, before their answers come.
  std::function<void(CallbackObjectsTest&, Recorder& other)> between;
  std::vector<std::string> first;   // what the registered recorder hears
  std::vector<std::string> second;  // and what one registered in its place hears
  friend void PrintTo(const TakeBackRow& row, std::ostream* os) { *os << row.name; }
};

class CallbackTakenBackTest : public CallbackObjectsTest,
                              public ::testing::WithParamInterface<TakeBackRow> {};

TEST_P(CallbackTakenBackTest, HearsNothingMoreAndNothingIsMadeOnIt) {
  const TakeBackRow& row = GetParam();
  Recorder other;
  ASSERT_GT(Threads().SyncComments(u"team@g", u"t1"), 0);
  ASSERT_GT(Groups().ReadMembers(u"team@g"), 0);
  ASSERT_TRUE(Search().SearchBuddies(u"q", u"ann"));
  row.between(*this, other);
  Pump();
  EXPECT_EQ(recorder.calls, row.first);
  EXPECT_EQ(other.calls, row.second);
  Register(nullptr);
  // TearDown fails the test when a call was made on a callback that had been taken back.
}

INSTANTIATE_TEST_SUITE_P(
    TakeBack, CallbackTakenBackTest,
    ::testing::Values(TakeBackRow{"BeforeDelivery",
                                  [](CallbackObjectsTest& t, Recorder&) { t.Register(nullptr); },
                                  {},
                                  {}},
                      // The answers were for the first registration.
                      TakeBackRow{
                          "ReplacedBeforeDelivery",
                          [](CallbackObjectsTest& t, Recorder& other) { t.Register(&other); },
                          {},
                          {}},
                      TakeBackRow{"TakenBackAndRegisteredAgain",
                                  [](CallbackObjectsTest& t, Recorder&) {
                                    t.Register(nullptr);
                                    t.Register(&t.recorder);
                                  },
                                  {},
                                  {}},
                      TakeBackRow{"InsideTheFirstOfTwoCalls",
                                  [](CallbackObjectsTest& t, Recorder&) {
                                    CallbackObjectsTest* test = &t;
                                    t.recorder.onNextCall = [test] {
                                      test->Threads().SetUICallback(nullptr);
                                    };
                                  },
                                  {"OnThreadDataArrived(team@g,t1,2)", "OnGroupMembersRead(1)",
                                   "OnBuddySearchResult(q,2)"},
                                  {}}),
    [](const ::testing::TestParamInfo<TakeBackRow>& info) { return std::string(info.param.name); });

TEST_F(CallbackObjectsTest, WithoutACallbackARequestIsAcceptedAndAnswersNobody) {
  Register(nullptr);
  EXPECT_TRUE(Search().SearchBuddies(u"q", u"ann"));
  EXPECT_GT(Groups().ReadMembers(u"team@g"), 0);
  EXPECT_GT(Threads().SyncThreads(u"team@g"), 0);
  EXPECT_EQ(sim::UiPoster::PendingCount(), 0u);
  Register(&recorder);
  Pump();
  EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(CallbackObjectsTest, AnswersStillQueuedAreFreedUnrunWhenTheHostGoes) {
  ASSERT_TRUE(Search().SearchBuddies(u"q", u"ann"));
  ASSERT_GT(Threads().SyncComments(u"team@g", u"t1"), 0);
  EXPECT_EQ(sim::UiPoster::PendingCount(), 2u);
  host_->Uninstall();
  EXPECT_EQ(sim::UiPoster::PendingCount(), 0u);
  Pump();
  EXPECT_TRUE(recorder.calls.empty());
}

}  // namespace

TEST_F(CallbackObjectsTest, AContactSearchIsReadByItsIdAndOnlyOnceRefused) {
  ASSERT_TRUE(BuddySearch(u"a", 500));
  ns_kavo_messager::IdList found;
  EXPECT_TRUE(Search().GetBuddySearchResult(lastRequestId.c_str(), found));
  EXPECT_EQ(found, (ns_kavo_messager::IdList{u"ann@x", u"bob@x", u"team@g"}))
      << "buddies but the user, then groups";
  EXPECT_FALSE(Search().GetBuddySearchResult(u"sim-buddy-search-9", found));
  EXPECT_TRUE(found.empty());
  Search().FailNextBuddySearch();
  EXPECT_FALSE(BuddySearch(u"an", 500));
  EXPECT_TRUE(BuddySearch(u"an", 500)) << "one refusal only";
  Pump();
}

// A group whose members the client has not loaded counts none until a read's answer lands;
// the user's hide of its info panel is kept per group.
TEST_F(CallbackObjectsTest, AGroupCountsItsMembersOnceAReadLands) {
  ASSERT_TRUE(host_->Messenger().UnloadGroupMembers(u"team@g"));
  ns_kavo_messager::IMessengerGroup* group = host_->Messenger().GetGroupById(u"team@g");
  ASSERT_NE(group, nullptr);
  const int members = static_cast<int>(group->GetMembers().size());
  EXPECT_EQ(group->GetMemberCount(), 0);
  EXPECT_TRUE(Groups().HasGroup(u"team@g"));
  EXPECT_FALSE(Groups().HasGroup(u"none@g"));
  ASSERT_GT(Groups().LoadMembers(u"team@g"), 0);
  EXPECT_EQ(group->GetMemberCount(), 0);
  Pump();
  EXPECT_EQ(group->GetMemberCount(), members);
  ASSERT_EQ(recorder.calls.size(), 1u);

  EXPECT_EQ(host_->Messenger().GetInfoPanelHiddenFlag(u"team@g"), 0);
  host_->Messenger().SetInfoPanelHiddenFlag(u"team@g", 1);
  EXPECT_EQ(host_->Messenger().GetInfoPanelHiddenFlag(u"team@g"), 1);
  host_->Messenger().SetInfoPanelHiddenFlag(u"none@g", 1);
  EXPECT_EQ(host_->Messenger().GetInfoPanelHiddenFlag(u"none@g"), 0);
}
