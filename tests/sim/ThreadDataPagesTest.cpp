// Pages of a session's messages from the thread-data service: the records as built, pages
// toward older and newer messages from an anchor message, an anchor time or the newest end,
// the far time bound, refused queries, and whether older messages exist.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/IKavoMessenger.h"
#include "host/IThreadDataService.h"
#include "host/MsgLoadRecords.h"
#include "tests/sim/SimHostFixture.h"
#include "win32/Utf.h"

namespace {

using ns_kavo_messager::tagMsgLoadParam;
using ns_kavo_messager::tagMsgLoadResult;

// Server times in µs; a3 and a4 share one, a4 came second. c1 is a comment in a2's thread
// and stays out of the session's messages.
constexpr const char* kPagesData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x"}, {"jid": "bob@x"}],
  "sessions": [{"id": "ann@x"}, {"id": "bob@x"}],
  "messages": [
    {"session": "ann@x", "id": "a5", "sender": "ann@x", "time": 5000000},
    {"session": "ann@x", "id": "a1", "sender": "ann@x", "time": 1000000},
    {"session": "ann@x", "id": "a2", "sender": "me@x", "time": 2000000},
    {"session": "ann@x", "id": "a3", "sender": "ann@x", "time": 3000000},
    {"session": "ann@x", "id": "a4", "sender": "ann@x", "time": 3000000},
    {"session": "ann@x", "id": "c1", "sender": "ann@x", "time": 2500000, "thread": "a2"},
    {"session": "ann@x", "id": "a6", "sender": "me@x", "time": 8000999}
  ]
})";

class ThreadDataPagesTest : public SimHostTest {
 protected:
  const char* DataText() const override { return kPagesData; }
  ns_kavo_messager::IThreadDataService& Service() {
    return *host_->Messenger().GetThreadDataService();
  }
  static tagMsgLoadParam Query(const WCHAR* session, const WCHAR* anchorId, UINT direction,
                               UINT count) {
    tagMsgLoadParam query;
    query.SessionId = session;
    query.AnchorMsgId = anchorId;
    query.Direction = direction;
    query.Count = count;
    return query;
  }
  static std::vector<std::string> Ids(const tagMsgLoadResult& result) {
    std::vector<std::string> ids;
    for (const auto& entry : result.Messages)
      ids.push_back(pt::Utf16ToUtf8(entry.MessageId.GetString()));
    return ids;
  }
};

TEST(MsgLoadRecords, AFreshQueryAsksForNothingAndAFreshPageIsEmptyAndComplete) {
  const tagMsgLoadParam query;
  EXPECT_TRUE(query.SessionId.IsEmpty());
  EXPECT_EQ(query.Count, 0u);
  EXPECT_TRUE(query.AnchorMsgId.IsEmpty());
  EXPECT_EQ(query.AnchorTime, 0);
  EXPECT_EQ(query.AnchorTimeEx, 0);
  EXPECT_EQ(query.Direction, 0u);
  EXPECT_EQ(query.Flag84, 0u);
  EXPECT_EQ(query.LocalOnly, 0u);
  EXPECT_EQ(query.FastReload, 0u);
  EXPECT_EQ(query.Option, 1u);

  const tagMsgLoadResult page;
  EXPECT_EQ(page.Header, 0u);
  EXPECT_TRUE(page.Messages.empty());
  EXPECT_TRUE(page.MessageIdSet.empty());
  EXPECT_EQ(page.Flags, 0u);
  EXPECT_EQ(page.Extra, 0u);
  EXPECT_TRUE(page.PendingSyncMsgId.IsEmpty());
  EXPECT_TRUE(page.PendingSyncMsgId2.IsEmpty());
  EXPECT_EQ(page.Extra2, 0u);
  EXPECT_TRUE(page.Extra3.IsEmpty());
  EXPECT_TRUE(page.IsComplete());
}

TEST(MsgLoadRecords, OnlyAnOwedServerSyncMakesAPageIncomplete) {
  struct Row {
    const char* name;
    UINT flags;
    bool complete;
  };
  const Row rows[] = {
      {"none", 0, true},
      {"sync from the first id", 4, false},
      {"sync from the second id", 8, false},
      {"both", 12, false},
      {"partial only", 16, true},
      {"partial with a sync", 20, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    tagMsgLoadResult page;
    page.Flags = row.flags;
    EXPECT_EQ(page.IsComplete(), row.complete);
  }
}

TEST_F(ThreadDataPagesTest, PagesRunFromTheirAnchorInServerTimeOrder) {
  struct Row {
    const char* name;
    const WCHAR* session;
    const WCHAR* anchorId;
    LONGLONG anchorTime;
    LONGLONG farBound;
    UINT direction;
    UINT count;
    std::vector<std::string> ids;
  };
  const Row rows[] = {
      {"the newest, toward older", u"ann@x", u"", 0, 0, 1, 3, {"a4", "a5", "a6"}},
      {"the newest, toward newer", u"ann@x", u"", 0, 0, 2, 3, {"a4", "a5", "a6"}},
      {"fewer than asked", u"ann@x", u"", 0, 0, 1, 10, {"a1", "a2", "a3", "a4", "a5", "a6"}},
      {"older, ending at the anchor", u"ann@x", u"a4", 0, 0, 1, 3, {"a2", "a3", "a4"}},
      {"newer, starting at the anchor", u"ann@x", u"a3", 0, 0, 2, 2, {"a3", "a4"}},
      {"older from the oldest", u"ann@x", u"a1", 0, 0, 1, 5, {"a1"}},
      {"newer from the newest", u"ann@x", u"a6", 0, 0, 2, 5, {"a6"}},
      {"older from a time keeps that time",
       u"ann@x",
       u"",
       3000,
       0,
       1,
       10,
       {"a1", "a2", "a3", "a4"}},
      {"newer from a time keeps that time", u"ann@x", u"", 3000, 0, 2, 2, {"a3", "a4"}},
      {"newer from between two messages", u"ann@x", u"", 4000, 0, 2, 5, {"a5", "a6"}},
      {"older from before the first", u"ann@x", u"", 500, 0, 1, 5, {}},
      {"the far bound of an older page", u"ann@x", u"a6", 0, 3000, 1, 10, {"a3", "a4", "a5", "a6"}},
      {"the far bound of a newer page", u"ann@x", u"a2", 0, 5000, 2, 10, {"a2", "a3", "a4", "a5"}},
      {"the anchor message before its time", u"ann@x", u"a5", 1000, 0, 1, 2, {"a4", "a5"}},
      {"a session without messages", u"bob@x", u"", 0, 0, 1, 5, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    tagMsgLoadParam query = Query(row.session, row.anchorId, row.direction, row.count);
    query.AnchorTime = row.anchorTime;
    query.AnchorTimeEx = row.farBound;
    tagMsgLoadResult page;
    ASSERT_TRUE(Service().LoadMessages(query, page));
    EXPECT_EQ(Ids(page), row.ids);
    EXPECT_TRUE(page.IsComplete());
    EXPECT_EQ(page.MessageIdSet.size(), page.Messages.size());
    for (const auto& entry : page.Messages) EXPECT_EQ(page.MessageIdSet.count(entry.MessageId), 1u);
  }
}

TEST_F(ThreadDataPagesTest, EntriesCarryTheServerTimeInMilliseconds) {
  tagMsgLoadResult page;
  ASSERT_TRUE(Service().LoadMessages(Query(u"ann@x", u"a3", 2, 10), page));
  ASSERT_EQ(Ids(page), (std::vector<std::string>{"a3", "a4", "a5", "a6"}));
  const LONGLONG expected[] = {3000, 3000, 5000, 8000};
  for (size_t i = 0; i < page.Messages.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(page.Messages[i].SortTime, expected[i]);
    EXPECT_EQ(page.Messages[i].SortTimeEx, expected[i]);
  }
}

TEST_F(ThreadDataPagesTest, AQueryTheServiceCannotAnswerIsRefusedWithAnEmptyPage) {
  struct Row {
    const char* name;
    const WCHAR* session;
    const WCHAR* anchorId;
    UINT direction;
    UINT count;
  };
  const Row rows[] = {
      {"an unknown session", u"zed@x", u"", 1, 5},
      {"an unknown anchor", u"ann@x", u"gone", 1, 5},
      {"no count", u"ann@x", u"", 1, 0},
      {"no direction", u"ann@x", u"", 0, 5},
      {"an unknown direction", u"ann@x", u"", 3, 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // What a caller's record held before is not taken for an answer.
    tagMsgLoadResult page;
    page.Messages.push_back({u"stale", 1, 1});
    page.MessageIdSet.insert(u"stale");
    page.Flags = 4;
    page.PendingSyncMsgId = u"stale";
    EXPECT_FALSE(
        Service().LoadMessages(Query(row.session, row.anchorId, row.direction, row.count), page));
    EXPECT_TRUE(page.Messages.empty());
    EXPECT_TRUE(page.MessageIdSet.empty());
    EXPECT_EQ(page.Flags, 0u);
    EXPECT_TRUE(page.PendingSyncMsgId.IsEmpty());
  }
}

// A page asked around a reply is its thread's to answer: an empty page that names the thread.
TEST_F(ThreadDataPagesTest, AReplyAsAnchorAnswersWithItsThread) {
  tagMsgLoadResult page;
  page.Messages.push_back({u"stale", 1, 1});
  ASSERT_TRUE(Service().LoadMessages(Query(u"ann@x", u"c1", 2, 5), page));
  EXPECT_TRUE(page.Messages.empty());
  EXPECT_EQ(page.ThreadFlag, 1u);
  EXPECT_EQ(page.ThreadId, Vrel::CStringW(u"a2"));
  EXPECT_TRUE(page.IsComplete());
}

TEST_F(ThreadDataPagesTest, OlderMessagesExistBeforeAllButTheFirst) {
  struct Row {
    const char* name;
    const WCHAR* session;
    const WCHAR* message;
    bool older;
  };
  const Row rows[] = {
      {"the oldest", u"ann@x", u"a1", false},
      {"the second", u"ann@x", u"a2", true},
      {"the first of one time", u"ann@x", u"a3", true},
      {"the second of one time", u"ann@x", u"a4", true},
      {"the newest", u"ann@x", u"a6", true},
      {"a comment", u"ann@x", u"c1", false},
      {"an unknown message", u"ann@x", u"gone", false},
      {"an unknown session", u"zed@x", u"a2", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Service().HasMessagesBefore(row.session, row.message), row.older);
  }
}

}  // namespace
