// The thread-data service's two stores: messages and comments that only the server holds
// until a sync fetches them, pages that reach into the server's store and the fetched page
// that follows on the next pump, partial and held syncs, the thread information of fetched
// messages, the service's message time and the time-anchored mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IThreadDataService.h"
#include "host/ThreadDataUI.h"
#include "sim/SinkTable.h"
#include "tests/sim/SimHostFixture.h"
#include "win32/Utf.h"

namespace {

using ns_kavo_messager::CommentQueryParam;
using ns_kavo_messager::CommentQueryResult;
using ns_kavo_messager::tagMsgLoadParam;
using ns_kavo_messager::tagMsgLoadResult;

// Server times in µs. a1 and a2 and the comments c1 and c2 (in a3's thread) are the
// server's only; a5 is a kind-88 notice and a6 is placed by its time.
constexpr const char* kSyncData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x"}],
  "sessions": [{"id": "ann@x"}],
  "messages": [
    {"session": "ann@x", "id": "a1", "sender": "ann@x", "time": 1000000, "server": true},
    {"session": "ann@x", "id": "a2", "sender": "me@x", "time": 2000000, "server": true},
    {"session": "ann@x", "id": "a3", "sender": "ann@x", "time": 3000000},
    {"session": "ann@x", "id": "a4", "sender": "me@x", "time": 4000000},
    {"session": "ann@x", "id": "a5", "sender": "ann@x", "time": 5000000, "kind": 88},
    {"session": "ann@x", "id": "a6", "sender": "ann@x", "time": 6000000, "timeAnchor": true},
    {"session": "ann@x", "id": "c1", "sender": "ann@x", "time": 3100000, "thread": "a3",
     "server": true},
    {"session": "ann@x", "id": "c2", "sender": "me@x", "time": 3200000, "thread": "a3",
     "server": true},
    {"session": "ann@x", "id": "c3", "sender": "ann@x", "time": 3300000, "thread": "a3"},
    {"session": "ann@x", "id": "c4", "sender": "me@x", "time": 3400000, "thread": "a3"}
  ]
})";

std::string SyncText(const Vrel::CStringW& text) { return pt::Utf16ToUtf8(text.View()); }

std::string SyncPage(const tagMsgLoadResult& result) {
  std::string line;
  for (const auto& entry : result.Messages) line += SyncText(entry.MessageId) + " ";
  return line + "flags " + std::to_string(result.Flags) + " A " +
         SyncText(result.PendingSyncMsgId) + " B " + SyncText(result.PendingSyncMsgId2);
}

std::string SyncPage(const CommentQueryResult& result) {
  std::string line;
  for (const auto& id : result.commentIds) line += SyncText(id) + " ";
  return line + "flags " + std::to_string(result.flags) + " A " + SyncText(result.boundaryIdA) +
         " B " + SyncText(result.boundaryIdB);
}

// Reads the records while the call lasts: they are the service's own and die with it.
class SyncRecorder : public ns_kavo_messager::ThreadDataUI {
 public:
  std::vector<std::string> calls;
  int OnThreadsSynced(INT_PTR request, INT_PTR result) override {
    const auto* query = reinterpret_cast<const tagMsgLoadParam*>(request);
    calls.push_back("threads " + std::to_string(query->Count) + ": " +
                    SyncPage(*reinterpret_cast<const tagMsgLoadResult*>(result)));
    return 0;
  }
  int OnCommentsSynced(INT_PTR request, INT_PTR result) override {
    const auto* query = reinterpret_cast<const CommentQueryParam*>(request);
    calls.push_back("comments " + std::to_string(query->count) + ": " +
                    SyncPage(*reinterpret_cast<const CommentQueryResult*>(result)));
    return 0;
  }
  int OnThreadInfoChanged(const WCHAR* first, const WCHAR* second, const WCHAR*, const WCHAR*,
                          int changed) override {
    calls.push_back("info " + pt::Utf16ToUtf8(pt::WideView(first)) + " " +
                    pt::Utf16ToUtf8(pt::WideView(second)) + " " + std::to_string(changed));
    return 0;
  }
};

class ThreadDataSyncTest : public SimHostTest {
 protected:
  const char* DataText() const override { return kSyncData; }
  void SetUp() override {
    SimHostTest::SetUp();
    if (HasFatalFailure()) return;
    Threads().SetUICallback(&recorder);
  }
  void TearDown() override {
    Threads().SetUICallback(nullptr);
    SimHostTest::TearDown();
  }
  sim::SimThreadDataService& Threads() { return host_->Messenger().Threads(); }
  ns_kavo_messager::IMessengerMessage* Message(const WCHAR* id) {
    return host_->Messenger().GetSessionById(u"ann@x")->GetMessageById(id);
  }
  static tagMsgLoadParam Newest(UINT count) {
    tagMsgLoadParam query;
    query.SessionId = u"ann@x";
    query.Count = count;
    query.Direction = 1;
    return query;
  }
  std::string Load(const tagMsgLoadParam& query) {
    tagMsgLoadResult result;
    if (!Threads().LoadMessages(query, result)) return "refused";
    return SyncPage(result);
  }

  SyncRecorder recorder;
};

TEST_F(ThreadDataSyncTest, AServerMessageIsLocalOnlyOnceASyncFetchedIt) {
  EXPECT_EQ(Message(u"a2"), nullptr);
  EXPECT_TRUE(Threads().IsOnServer(u"a2"));
  EXPECT_EQ(Load(Newest(5)), "a3 a4 a5 a6 flags 4 A a2 B ") << "the page's own, at once";
  EXPECT_TRUE(recorder.calls.empty()) << "answered inside the query";
  Pump();
  EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"threads 5: a2 a3 a4 a5 a6 flags 0 A a2 B "}));
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("threads.LoadMessages.server"));
  ASSERT_NE(Message(u"a2"), nullptr) << "fetched";
  EXPECT_EQ(Message(u"a1"), nullptr) << "outside the page";
  EXPECT_EQ(Load(Newest(5)), "a2 a3 a4 a5 a6 flags 0 A  B ") << "local now";

  // A page toward newer messages reaches the server's store on its other side.
  tagMsgLoadParam newer = Newest(2);
  newer.Direction = 2;
  newer.AnchorTime = 1;
  EXPECT_EQ(Load(newer), "a2 flags 8 A  B a1");
  Pump();
  EXPECT_EQ(recorder.calls.back(), "threads 2: a1 a2 flags 0 A  B a1");
  EXPECT_FALSE(Threads().IsOnServer(u"a1"));
  EXPECT_EQ(Threads().Calls().Lines().front(), "LoadMessages(ann@x,5,,0,0,1)");
}

TEST_F(ThreadDataSyncTest, APartialSyncAnswersHalfNowAndTheRestOneTimerTurnLater) {
  Threads().PartialSync();
  EXPECT_EQ(Load(Newest(6)), "a3 a4 a5 a6 flags 4 A a2 B ");
  Pump();
  // The half nearest the boundary came first.
  EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"threads 6: a2 a3 a4 a5 a6 flags 16 A a2 B "}));
  EXPECT_TRUE(Threads().IsOnServer(u"a1"));
  pt::testing::AdvanceClock(10);
  EXPECT_EQ(recorder.calls.back(), "threads 6: a1 a2 a3 a4 a5 a6 flags 0 A a2 B ");
  EXPECT_EQ(recorder.calls.size(), 2u);
  // The mark holds for one sync only.
  EXPECT_EQ(Load(Newest(6)), "a1 a2 a3 a4 a5 a6 flags 0 A  B ");
}

TEST_F(ThreadDataSyncTest, AHeldSyncIsNeverAnsweredAndOnlyTheNextOneIsHeld) {
  Threads().HoldSync();
  EXPECT_EQ(Load(Newest(5)), "a3 a4 a5 a6 flags 4 A a2 B ");
  pt::testing::AdvanceClock(600000);
  EXPECT_TRUE(recorder.calls.empty());
  EXPECT_TRUE(Threads().IsOnServer(u"a2"));
  EXPECT_EQ(Load(Newest(5)), "a3 a4 a5 a6 flags 4 A a2 B ");
  Pump();
  EXPECT_EQ(recorder.calls.size(), 1u);
  EXPECT_FALSE(Threads().IsOnServer(u"a2"));
}

TEST_F(ThreadDataSyncTest, CommentPagesSyncTheSameWayOverTheirThread) {
  CommentQueryParam query;
  query.threadId = u"a3";
  query.count = 3;
  query.direction = 1;
  CommentQueryResult result;
  ASSERT_TRUE(Threads().LoadComments(query, result));
  EXPECT_EQ(SyncPage(result), "c3 c4 flags 4 A c2 B ");
  Pump();
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"comments 3: c2 c3 c4 flags 0 A c2 B "}));
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("threads.LoadComments.server"));

  query.direction = 2;
  query.commentAnchorId = u"c1";
  ASSERT_TRUE(Threads().LoadComments(query, result));
  EXPECT_EQ(SyncPage(result), "c2 c3 flags 8 A  B c1");

  struct Refused {
    const char* name;
    const char16_t* thread;
    const char16_t* anchor;
    UINT count;
    UINT direction;
  };
  for (const Refused& row :
       {Refused{"a message without comments", u"a4", u"", 3, 1},
        Refused{"an unknown anchor", u"a3", u"zz", 3, 1}, Refused{"no count", u"a3", u"", 0, 1},
        Refused{"no direction", u"a3", u"", 3, 0}}) {
    SCOPED_TRACE(row.name);
    CommentQueryParam bad;
    bad.threadId = row.thread;
    bad.commentAnchorId = row.anchor;
    bad.count = row.count;
    bad.direction = row.direction;
    EXPECT_FALSE(Threads().LoadComments(bad, result));
    EXPECT_TRUE(result.commentIds.empty());
  }
  EXPECT_EQ(Threads().Calls().Lines().front(), "LoadComments(a3,3,,0,0,1)");
}

TEST_F(ThreadDataSyncTest, FetchedMessagesLackThreadInformationUntilItIsAsked) {
  const LONGLONG a3 = 3000000;
  const LONGLONG a2 = 2000000;
  EXPECT_TRUE(Threads().HasThreadInfo(u"ann@x", a3));
  EXPECT_FALSE(Threads().HasThreadInfo(u"ann@x", a2)) << "not in the session yet";
  EXPECT_FALSE(Threads().HasThreadInfo(u"ann@x", 3000001)) << "no message of that time";
  EXPECT_FALSE(Threads().HasThreadInfo(u"nobody@x", a3));
  Load(Newest(5));
  Pump();
  EXPECT_FALSE(Threads().HasThreadInfo(u"ann@x", a2)) << "fetched without it";

  std::u16string requestId;
  EXPECT_FALSE(Threads().RequestThreadInfo(u"ann@x", {}, requestId));
  EXPECT_FALSE(Threads().RequestThreadInfo(u"nobody@x", {a2}, requestId));
  EXPECT_TRUE(requestId.empty());
  recorder.calls.clear();
  ASSERT_TRUE(Threads().RequestThreadInfo(u"ann@x", {a2}, requestId));
  EXPECT_FALSE(requestId.empty());
  EXPECT_EQ(Threads().Calls().Lines().back(), "RequestThreadInfo(ann@x,[2000000])");
  EXPECT_FALSE(Threads().HasThreadInfo(u"ann@x", a2)) << "answered on the next pump";
  sim::SimHost::ClearSinkCalls();
  Pump();
  EXPECT_TRUE(Threads().HasThreadInfo(u"ann@x", a2));
  EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"info ann@x " + pt::Utf16ToUtf8(requestId) + " 1"}));
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("threads.RequestThreadInfo"));
}

TEST_F(ThreadDataSyncTest, TheServiceTimeIsTheServerTimeInMillisecondsAndMarksAreTheDataSets) {
  ns_kavo_messager::IMessengerMessage* notice = Message(u"a5");
  ns_kavo_messager::IMessengerMessage* placed = Message(u"a6");
  ASSERT_NE(notice, nullptr);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(Threads().GetMessageTime(notice), 5000);
  EXPECT_EQ(Threads().GetMessageTime(nullptr), 0);
  EXPECT_EQ(notice->GetMessageType(), 88);
  EXPECT_FALSE(notice->UsesTimeAnchor());
  EXPECT_TRUE(placed->UsesTimeAnchor());
}

}  // namespace

TEST_F(ThreadDataSyncTest, ACommentStateIsKnownOncePagedAndTheOrderAnswersBeforeAndAfter) {
  ns_kavo_messager::IThreadDataService& threads = Threads();
  EXPECT_EQ(threads.GetCommentState(Message(u"a3")), 0) << "not paged yet";
  EXPECT_EQ(threads.GetCommentState(Message(u"a4")), 0);
  CommentQueryParam query;
  query.count = 2;
  query.direction = 1;
  CommentQueryResult result;
  for (const char16_t* thread : {u"a3", u"a4"}) {
    query.threadId = thread;
    threads.LoadComments(query, result);
  }
  EXPECT_EQ(threads.GetCommentState(Message(u"a3")), 1);
  EXPECT_EQ(threads.GetCommentState(Message(u"a4")), 2) << "refused, but known: no comments";

  struct Order {
    const char* name;
    const char16_t* comment;
    bool before;
    bool after;
  };
  for (const Order& row :
       {Order{"the oldest", u"c1", false, true}, Order{"between", u"c3", true, true},
        Order{"the newest", u"c4", true, false},
        Order{"not a comment of the thread", u"a4", false, false}}) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(threads.HasCommentsBefore(u"ann@x", u"a3", row.comment), row.before);
    EXPECT_EQ(threads.HasCommentsAfter(u"ann@x", u"a3", row.comment), row.after);
  }
  // A comment only the server keeps is not local; a kept one is, found by id.
  EXPECT_EQ(threads.HasLocalMessage(u"ann@x", u"c1"), nullptr);
  ASSERT_NE(threads.HasLocalMessage(u"ann@x", u"c3"), nullptr);
  EXPECT_EQ(std::u16string(threads.HasLocalMessage(u"ann@x", u"c3")->GetThreadId()), u"a3");
  EXPECT_EQ(threads.HasLocalMessage(u"nobody@x", u"c3"), nullptr);
  EXPECT_EQ(threads.GetUnreadLevel(), 1) << "the default";
}

TEST_F(ThreadDataSyncTest, AReplyDraftIsKeptPerThreadUntilAnEmptyOneClearsIt) {
  ns_kavo_messager::IThreadDataService& threads = Threads();
  ns_kavo_messager::ThreadReplyDraft draft;
  draft.threadId = u"a3";
  draft.text = u"half a reply";
  draft.styles[1].push_back({0, 4});
  threads.SetReplyDraft(u"ann@x", draft);
  ns_kavo_messager::ThreadReplyDraft read;
  ASSERT_TRUE(threads.GetReplyDraft(u"ann@x", u"a3", read));
  EXPECT_EQ(read.text, u"half a reply");
  EXPECT_EQ(read.styles[1].size(), 1u);
  EXPECT_FALSE(threads.GetReplyDraft(u"ann@x", u"a4", read)) << "another thread";
  ns_kavo_messager::ThreadReplyDraft cleared;
  cleared.threadId = u"a3";
  threads.SetReplyDraft(u"ann@x", cleared);
  EXPECT_FALSE(threads.GetReplyDraft(u"ann@x", u"a3", read));
}

TEST_F(ThreadDataSyncTest, ADeliveredReplyIsTheNewestCommentOfItsThreadsPages) {
  const std::u16string reply = host_->Script().DeliverThreadReply(u"ann@x", u"ann@x", u"a3", u"re");
  Pump();
  CommentQueryParam query;
  query.threadId = u"a3";
  query.count = 1;
  query.direction = 1;
  CommentQueryResult result;
  ASSERT_TRUE(Threads().LoadComments(query, result));
  ASSERT_EQ(result.commentIds.size(), 1u);
  EXPECT_EQ(std::u16string(result.commentIds[0].GetString()), reply);
  EXPECT_EQ(Message(u"a3")->GetCommentCount(), 5);
  EXPECT_TRUE(Threads().HasCommentsAfter(u"ann@x", u"a3", u"c4"));
}
