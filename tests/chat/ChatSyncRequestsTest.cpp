// Sync requests of message and comment pages on the running module, against the simulated
// thread-data service with messages only the server holds: pages answered at once and
// pages that follow through the hub, partial answers and the immediate resend, time-outs
// with and without retry and the back-off, comment pages cut to the asked count, anchors
// placed by time, answers of other requests and records that are not there, leaving the
// hub, thread information, and the owner acting from its callback.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <json/json.h>

#include "chat/SessionServiceDataSet.h"
#include "chat/services/ChatSyncRequests.h"
#include "host/CommentQueryRecords.h"
#include "host/MsgLoadRecords.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/ModuleFixture.h"
#include "win32/Utf.h"
#include "support/chat/ChatSyncMessageRequestBaseTestApi.h"
#include "support/chat/ChatSyncCommentRequestTestApi.h"

namespace {

using ns_kavo_messager::CommentQueryParam;
using ns_kavo_messager::CommentQueryResult;
using ns_kavo_messager::tagMsgLoadParam;
using ns_kavo_messager::tagMsgLoadResult;

constexpr char16_t kSyncSession[] = u"syncer@sim.local";
constexpr long long kSyncBaseUs = 1700100000000000;
// The server time of the message numbered n (µs).
constexpr long long SyncTimeUs(int n) { return kSyncBaseUs + n * 1000000LL; }

std::string SyncId(const char* prefix, int n) {
  return std::string(prefix) + (n < 10 ? "0" : "") + std::to_string(n);
}

// One peer's session: h01 to h04 only on the server, m05 to m10 local (m06 a kind-88
// notice, m07 placed by its time); m08's thread has 25 local comments k01 to k25, m09's
// thread 30 comments d01 to d30 of which d01 to d10 only on the server.
void AddSyncData(Json::Value& root) {
  Json::Value buddy;
  buddy["jid"] = "syncer@sim.local";
  buddy["name"] = "Sam Syncer";
  root["buddies"].append(buddy);
  Json::Value session;
  session["id"] = "syncer@sim.local";
  root["sessions"].append(session);
  auto add = [&](const std::string& id, long long time, const char* thread, bool server) {
    Json::Value m;
    m["session"] = "syncer@sim.local";
    m["id"] = id;
    m["sender"] = "syncer@sim.local";
    m["body"] = id;
    m["time"] = Json::Int64(time);
    if (thread) m["thread"] = thread;
    if (server) m["server"] = true;
    if (id == "m06") m["kind"] = 88;
    if (id == "m07") m["timeAnchor"] = true;
    root["messages"].append(m);
  };
  for (int n = 1; n <= 4; ++n) add(SyncId("h", n), SyncTimeUs(n), nullptr, true);
  for (int n = 5; n <= 10; ++n) add(SyncId("m", n), SyncTimeUs(n), nullptr, false);
  for (int n = 1; n <= 25; ++n) add(SyncId("k", n), SyncTimeUs(100 + n), "m08", false);
  for (int n = 1; n <= 30; ++n) add(SyncId("d", n), SyncTimeUs(200 + n), "m09", n <= 10);
}

std::string SyncIds(const std::vector<Vrel::CStringW>& ids) {
  std::string out;
  for (const auto& id : ids) out += (out.empty() ? "" : " ") + pt::Utf16ToUtf8(id.View());
  return out;
}

std::string SyncIds(const tagMsgLoadResult& result) {
  std::vector<Vrel::CStringW> ids;
  for (const auto& entry : result.Messages) ids.push_back(entry.MessageId);
  return SyncIds(ids);
}

// What an owner hears, one line per call: "ok"/"failed", the count asked, the page.
class SyncOwner : public IChatSyncThreadCallback, public IChatSyncCommentCallback {
 public:
  void OnSyncResult(const tagMsgLoadParam& query, const tagMsgLoadResult& result, int failed,
                    CChatSyncThreadRequest* request) override {
    lines.push_back(std::string(failed ? "failed " : "ok ") + std::to_string(query.Count) + ": " +
                    SyncIds(result));
    Follow(request, nullptr);
  }
  void OnCommentsSynced(const CommentQueryParam& query, const CommentQueryResult& result,
                        int failed, CChatSyncCommentRequest* request) override {
    lines.push_back(std::string(failed ? "failed " : "ok ") + std::to_string(query.count) + ": " +
                    SyncIds(result.commentIds));
    Follow(nullptr, request);
  }

  // A copy runs: the follow-up may replace itself.
  void Follow(CChatSyncThreadRequest* thread, CChatSyncCommentRequest* comment) {
    if (auto next = then) next(thread, comment);
  }

  std::vector<std::string> lines;
  // Runs at the end of each call, as an owner's own follow-up.
  std::function<void(CChatSyncThreadRequest*, CChatSyncCommentRequest*)> then;
};

class ChatSyncRequestsTest : public pt::test::ModuleFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    AddSyncData(root);
    return true;
  }
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Script().SignIn(0);
    Pump();
  }
  sim::SimScript& Script() { return Host().Script(); }
  sim::SimThreadDataService& Threads() { return Host().Messenger().Threads(); }
  // The service's queries of one kind ("LoadMessages", "LoadComments", ...) so far.
  std::vector<std::string> Queries(const std::string& op) {
    std::vector<std::string> out;
    for (const std::string& line : Threads().Calls().Lines())
      if (line.rfind(op + "(", 0) == 0) out.push_back(line);
    return out;
  }
  static tagMsgLoadParam Newest(UINT count) {
    tagMsgLoadParam query;
    query.SessionId = kSyncSession;
    query.Count = count;
    query.Direction = 1;
    return query;
  }
  static CommentQueryParam Comments(const char16_t* thread, UINT count, UINT direction,
                                    const char16_t* anchor = u"") {
    CommentQueryParam query;
    query.threadId = thread;
    query.count = count;
    query.direction = direction;
    query.commentAnchorId = anchor;
    return query;
  }
  // A page of the newest 8 (h03 and h04 on the server) asked by `request`; not done.
  void RequestNewest(CChatSyncThreadRequest& request) {
    tagMsgLoadResult result;
    int done = -1;
    ASSERT_TRUE(request.Request(Newest(8), result, done, &owner));
    ASSERT_EQ(done, 0);
    ASSERT_EQ(SyncIds(result), "m05 m06 m07 m08 m09 m10");
    ASSERT_EQ(result.Flags, tagMsgLoadResult::kFlagSyncFromFirst);
  }

  SyncOwner owner;
};

TEST_F(ChatSyncRequestsTest, ALocalPageIsDoneAtOnceAndAServerPageFollowsThroughTheHub) {
  CChatSyncThreadRequest request;
  tagMsgLoadResult result;
  int done = -1;
  ASSERT_TRUE(request.Request(Newest(3), result, done, &owner));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(SyncIds(result), "m08 m09 m10");
  EXPECT_TRUE(request.IsIdle());

  RequestNewest(request);
  EXPECT_FALSE(request.IsIdle());
  EXPECT_TRUE(request.IsNewestSyncPending());
  EXPECT_TRUE(owner.lines.empty());
  Pump();
  EXPECT_EQ(owner.lines, (std::vector<std::string>{"ok 8: h03 h04 m05 m06 m07 m08 m09 m10"}));
  // A complete answer stops the time-out: nothing more comes.
  Advance(600000);
  EXPECT_EQ(owner.lines.size(), 1u);
  EXPECT_EQ(Queries("LoadMessages").size(), 2u);
}

TEST_F(ChatSyncRequestsTest, AFirstPartialAnswerResendsAtOnceAndASecondDoesNotRearm) {
  {
    SCOPED_TRACE("one partial answer");
    CChatSyncThreadRequest request;
    request.SetRetryEnabled(true);
    Script().PartialSync();
    RequestNewest(request);
    Pump();
    EXPECT_TRUE(owner.lines.empty()) << "a partial answer waits for the rest";
    // The resend runs at the next timer turn; its sync answers the whole page.
    Advance(10);
    EXPECT_EQ(Queries("LoadMessages").size(), 2u);
    EXPECT_EQ(owner.lines, (std::vector<std::string>{"ok 8: h03 h04 m05 m06 m07 m08 m09 m10"}));
  }
  owner.lines.clear();
  {
    SCOPED_TRACE("a partial answer to the resend");
    CChatSyncThreadRequest request;
    request.SetRetryEnabled(true);
    // h03 and h04 landed above: the page from m05 reaches h01 and h02.
    tagMsgLoadParam query = Newest(10);
    tagMsgLoadResult result;
    int done = -1;
    Script().PartialSync();
    ASSERT_TRUE(request.Request(query, result, done, &owner));
    ASSERT_EQ(done, 0);
    Pump();
    Script().PartialSync();
    Advance(10);
    EXPECT_EQ(Queries("LoadMessages").size(), 4u) << "one resend";
    EXPECT_TRUE(owner.lines.empty());
    EXPECT_EQ(ChatSyncMessageRequestBaseTestApi::GetRetryCount(request), 1u);
    // The second partial answer armed no resend: the rest of it completes the page.
    Advance(10);
    EXPECT_EQ(Queries("LoadMessages").size(), 4u);
    EXPECT_EQ(owner.lines,
              (std::vector<std::string>{"ok 10: h01 h02 h03 h04 m05 m06 m07 m08 m09 m10"}));
  }
}

TEST_F(ChatSyncRequestsTest, WithoutRetryTheExpiryReportsAFailureAndResets) {
  CChatSyncThreadRequest request;
  Script().HoldSync();
  RequestNewest(request);
  Advance(CChatSyncMessageRequestBase::kBasePeriodMs - 1);
  EXPECT_TRUE(owner.lines.empty());
  Advance(1);
  EXPECT_EQ(owner.lines, (std::vector<std::string>{"failed 8: "}));
  EXPECT_TRUE(request.IsIdle());
  EXPECT_EQ(ChatSyncMessageRequestBaseTestApi::GetRetryCount(request), 0u);
  EXPECT_EQ(Queries("LoadMessages").size(), 1u) << "nothing asked again";
  Advance(600000);
  EXPECT_EQ(owner.lines.size(), 1u);
}

TEST_F(ChatSyncRequestsTest, AnExpiryLeavesTheLoadedIdsForItsOwner) {
  CChatSyncThreadRequest request;
  Script().HoldSync();
  RequestNewest(request);
  request.LoadedIds() = {Vrel::CStringW(u"m05"), Vrel::CStringW(u"m06")};
  std::string seen;
  owner.then = [&seen](CChatSyncThreadRequest* thread, CChatSyncCommentRequest*) {
    if (thread) seen = SyncIds(thread->LoadedIds());
  };
  Advance(CChatSyncMessageRequestBase::kBasePeriodMs);
  EXPECT_EQ(owner.lines, (std::vector<std::string>{"failed 8: "}));
  EXPECT_EQ(seen, "m05 m06");
  EXPECT_TRUE(request.IsIdle());
}

TEST_F(ChatSyncRequestsTest, RetriesBackOffFromTheBasePeriodAndNeverBeyondTheCap) {
  CChatSyncThreadRequest request;
  request.SetRetryEnabled(true);
  Script().HoldSync();
  RequestNewest(request);
  const UINT waits[] = {15000, 30000, 60000, 120000, 240000, 300000, 300000, 300000};
  size_t asked = 1;
  for (UINT wait : waits) {
    SCOPED_TRACE(wait);
    Script().HoldSync();
    Advance(wait - 1);
    EXPECT_EQ(Queries("LoadMessages").size(), asked);
    Advance(1);
    EXPECT_EQ(Queries("LoadMessages").size(), ++asked);
  }
  EXPECT_TRUE(owner.lines.empty()) << "a retrying request reports no failure";
  EXPECT_FALSE(request.IsIdle());

  struct Row {
    const char* name;
    UINT base;
    UINT retries;
    UINT delay;
  };
  const Row rows[] = {
      {"first", 15000, 0, 15000},
      {"doubled", 15000, 1, 30000},
      {"fourth", 15000, 4, 240000},
      {"capped", 15000, 5, 300000},
      {"doubling stops", 15000, 11, 300000},
      {"a shift past 31", 15000, 40, 300000},
      {"the most retries", 15000, 0xFFFFFFFFu, 300000},
      {"a huge period", 0xFFFFFFFEu, 3, 300000},
      {"a short period doubles ten times", 10, 0xFFFFFFFFu, 10240},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CChatSyncMessageRequestBase::BackoffDelay(row.base, row.retries), row.delay);
  }
}

TEST_F(ChatSyncRequestsTest, ACommentPageAsksOneMoreAndHandsAtMostTheAskedCount) {
  struct Row {
    const char* name;
    CommentQueryParam query;
    int done;
    const char* page;  // at once, or through the callback
  };
  const Row rows[] = {
      {"the newest, cut at the front", Comments(u"m08", 20, 1), 1,
       "k06 k07 k08 k09 k10 k11 k12 k13 k14 k15 k16 k17 k18 k19 k20 k21 k22 k23 k24 k25"},
      {"from the first, cut at the back", Comments(u"m08", 20, 2, u"k01"), 1,
       "k01 k02 k03 k04 k05 k06 k07 k08 k09 k10 k11 k12 k13 k14 k15 k16 k17 k18 k19 k20"},
      {"fewer than asked: nothing cut", Comments(u"m08", 30, 1), 1,
       "k01 k02 k03 k04 k05 k06 k07 k08 k09 k10 k11 k12 k13 k14 k15 k16 k17 k18 k19 k20 k21 "
       "k22 k23 k24 k25"},
      {"fetched from the server, cut in the answer", Comments(u"m09", 20, 1), 0,
       "ok 21: d11 d12 d13 d14 d15 d16 d17 d18 d19 d20 d21 d22 d23 d24 d25 d26 d27 d28 d29 d30"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    owner.lines.clear();
    const size_t asked = Queries("LoadComments").size();
    CChatSyncCommentRequest request;
    CommentQueryResult result;
    int done = -1;
    ASSERT_TRUE(request.Request(row.query, result, done, &owner));
    EXPECT_EQ(done, row.done);
    const std::vector<std::string> queries = Queries("LoadComments");
    ASSERT_EQ(queries.size(), asked + 1);
    EXPECT_NE(queries.back().find("," + std::to_string(row.query.count + 1) + ","),
              std::string::npos)
        << queries.back();
    if (done) {
      EXPECT_EQ(SyncIds(result.commentIds), row.page);
      EXPECT_TRUE(owner.lines.empty());
    } else {
      Pump();
      EXPECT_EQ(owner.lines, (std::vector<std::string>{row.page}));
    }
  }
}

TEST_F(ChatSyncRequestsTest, AnAnchorPlacedByTimeMovesASecondOutAndDropsItsId) {
  const long long notice = SyncTimeUs(6) / 1000;
  const long long placed = SyncTimeUs(7) / 1000;
  struct Row {
    const char* name;
    const char16_t* anchor;
    UINT direction;
    LONGLONG timeEx;
    std::string asked;
  };
  const std::string s = "LoadMessages(syncer@sim.local,2,";
  const Row rows[] = {
      {.name = "a kind-88 notice toward older",
       .anchor = u"m06",
       .direction = 1,
       .timeEx = 0,
       .asked = s + "," + std::to_string(notice + 1000) + ",0,1)"},
      {.name = "a kind-88 notice toward newer",
       .anchor = u"m06",
       .direction = 2,
       .timeEx = 0,
       .asked = s + "," + std::to_string(notice - 1000) + ",0,2)"},
      {.name = "a time-anchored message",
       .anchor = u"m07",
       .direction = 1,
       .timeEx = 0,
       .asked = s + "," + std::to_string(placed + 1000) + ",0,1)"},
      {.name = "a plain message keeps its id",
       .anchor = u"m05",
       .direction = 1,
       .timeEx = 0,
       .asked = s + "m05,0,0,1)"},
      {.name = "a second time keeps the id",
       .anchor = u"m06",
       .direction = 1,
       .timeEx = 5,
       .asked = s + "m06,0,5,1)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatSyncThreadRequest request;
    tagMsgLoadParam query = Newest(2);
    query.AnchorMsgId = row.anchor;
    query.Direction = row.direction;
    query.AnchorTimeEx = row.timeEx;
    tagMsgLoadResult result;
    int done = -1;
    request.Request(query, result, done, &owner);
    EXPECT_EQ(Queries("LoadMessages").back(), row.asked);
    EXPECT_EQ(query.AnchorMsgId, Vrel::CStringW(row.anchor)) << "the caller's query is as given";
  }
}

TEST_F(ChatSyncRequestsTest, OnlyTheRequestsOwnAnswerReachesItsOwner) {
  CChatSyncThreadRequest request;
  Script().HoldSync();
  RequestNewest(request);  // waits on side A for h04
  tagMsgLoadParam query = Newest(8);
  struct Row {
    const char* name;
    bool query;
    bool result;
    const char16_t* boundaryA;
    const char16_t* boundaryB;
  };
  const Row rows[] = {
      {.name = "no query", .query = false, .result = true, .boundaryA = u"h04", .boundaryB = u""},
      {.name = "no result", .query = true, .result = false, .boundaryA = u"h04", .boundaryB = u""},
      {.name = "another boundary",
       .query = true,
       .result = true,
       .boundaryA = u"h03",
       .boundaryB = u""},
      {.name = "the id on the other side",
       .query = true,
       .result = true,
       .boundaryA = u"",
       .boundaryB = u"h04"},
      {.name = "no boundary at all",
       .query = true,
       .result = true,
       .boundaryA = u"",
       .boundaryB = u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    tagMsgLoadResult answer;
    answer.PendingSyncMsgId = row.boundaryA;
    answer.PendingSyncMsgId2 = row.boundaryB;
    Script().ThreadsSynced(row.query ? reinterpret_cast<INT_PTR>(&query) : 0,
                           row.result ? reinterpret_cast<INT_PTR>(&answer) : 0);
    Pump();
    EXPECT_TRUE(owner.lines.empty());
    EXPECT_FALSE(request.IsIdle());
  }
  tagMsgLoadResult answer;
  answer.PendingSyncMsgId = u"h04";
  answer.Messages.push_back({Vrel::CStringW(u"m10"), 0, 0});
  Script().ThreadsSynced(reinterpret_cast<INT_PTR>(&query), reinterpret_cast<INT_PTR>(&answer));
  Pump();
  EXPECT_EQ(owner.lines, (std::vector<std::string>{"ok 8: m10"}));

  // A comment answer is handed on cut, and the backend's record stays as it sent it.
  owner.lines.clear();
  CChatSyncCommentRequest comments;
  CommentQueryResult result;
  int done = -1;
  Script().HoldSync();
  ASSERT_TRUE(comments.Request(Comments(u"m09", 2, 2, u"d01"), result, done, &owner));
  ASSERT_EQ(done, 0);
  CommentQueryParam asked = Comments(u"m09", 3, 2, u"d01");
  CommentQueryResult sent;
  sent.boundaryIdB = u"d01";
  for (const char16_t* id : {u"d01", u"d02", u"d03", u"d04"}) sent.commentIds.push_back(id);
  Script().CommentsSynced(reinterpret_cast<INT_PTR>(&asked), reinterpret_cast<INT_PTR>(&sent));
  Script().CommentsSynced(0, reinterpret_cast<INT_PTR>(&sent));
  Pump();
  EXPECT_EQ(owner.lines, (std::vector<std::string>{"ok 3: d01 d02"}));
  EXPECT_EQ(sent.commentIds.size(), 4u);
}

TEST_F(ChatSyncRequestsTest, AnIdleRequestLeavesTheHubOnTheNextTimerTurn) {
  CChatSyncThreadRequest request;
  EXPECT_FALSE(ChatSyncMessageRequestBaseTestApi::IsSubscribed(request));
  Script().HoldSync();
  RequestNewest(request);
  EXPECT_TRUE(ChatSyncMessageRequestBaseTestApi::IsSubscribed(request));
  Advance(10);
  EXPECT_TRUE(ChatSyncMessageRequestBaseTestApi::IsSubscribed(request))
      << "a waiting request stays";
  request.Cancel();
  EXPECT_TRUE(request.IsIdle());
  EXPECT_TRUE(ChatSyncMessageRequestBaseTestApi::IsSubscribed(request)) << "not inside the reset";
  Advance(10);
  EXPECT_FALSE(ChatSyncMessageRequestBaseTestApi::IsSubscribed(request));
}

TEST_F(ChatSyncRequestsTest, OnlyThreadTimesTheServiceLacksAreAsked) {
  CChatSyncThreadRequest request;
  RequestNewest(request);
  EXPECT_TRUE(Queries("RequestThreadInfo").empty());
  Pump();
  // The two fetched messages lack their thread information; the local ones have it.
  EXPECT_EQ(Queries("RequestThreadInfo"),
            (std::vector<std::string>{"RequestThreadInfo(syncer@sim.local,[" +
                                      std::to_string(SyncTimeUs(3)) + "|" +
                                      std::to_string(SyncTimeUs(4)) + "])"}));
  Pump();
  tagMsgLoadResult result;
  int done = -1;
  ASSERT_TRUE(request.Request(Newest(8), result, done, &owner));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Queries("RequestThreadInfo").size(), 1u) << "answered meanwhile: none asked";
}

TEST_F(ChatSyncRequestsTest, TheOwnerMayAskAgainFromItsCallback) {
  CChatSyncThreadRequest request;
  owner.then = [&](CChatSyncThreadRequest* failed, CChatSyncCommentRequest*) {
    owner.then = nullptr;
    Script().HoldSync();
    tagMsgLoadResult result;
    int done = -1;
    failed->Request(Newest(8), result, done, &owner);
  };
  Script().HoldSync();
  RequestNewest(request);
  Advance(CChatSyncMessageRequestBase::kBasePeriodMs);
  EXPECT_EQ(owner.lines, (std::vector<std::string>{"failed 8: "}));
  EXPECT_FALSE(request.IsIdle()) << "the new request is not reset behind the owner";
  Advance(CChatSyncMessageRequestBase::kBasePeriodMs);
  EXPECT_EQ(owner.lines.size(), 2u);

  // An owner that drops the request from its callback.
  auto dropped = std::make_unique<CChatSyncCommentRequest>();
  owner.then = [&](CChatSyncThreadRequest*, CChatSyncCommentRequest*) { dropped.reset(); };
  CommentQueryResult result;
  int done = -1;
  Script().HoldSync();
  ASSERT_TRUE(dropped->Request(Comments(u"m09", 20, 1), result, done, &owner));
  Advance(CChatSyncMessageRequestBase::kBasePeriodMs);
  EXPECT_EQ(dropped, nullptr);
  EXPECT_EQ(owner.lines.back(), "failed 21: ");
}

TEST_F(ChatSyncRequestsTest, AnAssignedRequestTakesOverTheWaitAndKeepsItsOwner) {
  SyncOwner other;
  CChatSyncCommentRequest source;
  CChatSyncCommentRequest target;
  CommentQueryResult result;
  int done = -1;
  Script().HoldSync();
  ASSERT_TRUE(source.Request(Comments(u"m09", 5, 2, u"d01"), result, done, &other));
  Script().HoldSync();
  ASSERT_TRUE(target.Request(Comments(u"m09", 20, 1), result, done, &owner));
  target = source;
  EXPECT_FALSE(target.IsIdle());
  EXPECT_TRUE(ChatSyncMessageRequestBaseTestApi::IsSubscribed(target));
  EXPECT_EQ(ChatSyncCommentRequestTestApi::PendingQuery(target).count, 6u);
  Advance(CChatSyncMessageRequestBase::kBasePeriodMs);
  EXPECT_EQ(owner.lines, (std::vector<std::string>{"failed 6: "}));
  EXPECT_EQ(other.lines, (std::vector<std::string>{"failed 6: "}));
}

TEST_F(ChatSyncRequestsTest, WithoutTheThreadDataServiceNothingIsAsked) {
  pt::test::NoMessenger gone;
  CChatSyncThreadRequest request;
  tagMsgLoadResult result;
  int done = -1;
  EXPECT_FALSE(request.Request(Newest(8), result, done, &owner));
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(ChatSyncMessageRequestBaseTestApi::IsSubscribed(request));
  CChatSyncCommentRequest comments;
  CommentQueryResult page;
  EXPECT_FALSE(comments.Request(Comments(u"m08", 20, 1), page, done, &owner));
  EXPECT_FALSE(ChatSyncMessageRequestBaseTestApi::IsSubscribed(comments));
  EXPECT_TRUE(Threads().Calls().Lines().empty());
}

}  // namespace
