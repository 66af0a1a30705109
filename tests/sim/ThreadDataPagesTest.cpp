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
      {.name = "the newest, toward older",
       .session = u"ann@x",
       .anchorId = u"",
       .anchorTime = 0,
       .farBound = 0,
       .direction = 1,
       .count = 3,
       .ids = {"a4", "a5", "a6"}},
      {.name = "the newest, toward newer",
       .session = u"ann@x",
       .anchorId = u"",
       .anchorTime = 0,
       .farBound = 0,
       .direction = 2,
       .count = 3,
       .ids = {"a4", "a5", "a6"}},
      {.name = "fewer than asked",
       .session = u"ann@x",
       .anchorId = u"",
       .anchorTime = 0,
       .farBound = 0,
       .direction = 1,
       .count = 10,
       .ids = {"a1", "a2", "a3", "a4", "a5", "a6"}},
      {.name = "older, ending at the anchor",
       .session = u"ann@x",
       .anchorId = u"a4",
       .anchorTime = 0,
       .farBound = 0,
       .direction = 1,
       .count = 3,
       .ids = {"a2", "a3", "a4"}},
      {.name = "newer, starting at the anchor",
       .session = u"ann@x",
       .anchorId = u"a3",
       .anchorTime = 0,
       .farBound = 0,
       .direction = 2,
       .count = 2,
       .ids = {"a3", "a4"}},
      {.name = "older from the oldest",
       .session = u"ann@x",
       .anchorId = u"a1",
       .anchorTime = 0,
       .farBound = 0,
       .direction = 1,
       .count = 5,
       .ids = {"a1"}},
      {.name = "newer from the newest",
       .session = u"ann@x",
       .anchorId = u"a6",
       .anchorTime = 0,
       .farBound = 0,
       .direction = 2,
       .count = 5,
       .ids = {"a6"}},
      {.name = "older from a time keeps that time",
       .session = u"ann@x",
       .anchorId = u"",
       .anchorTime = 3000,
       .farBound = 0,
       .direction = 1,
       .count = 10,
       .ids = {"a1", "a2", "a3", "a4"}},
      {.name = "newer from a time keeps that time",
       .session = u"ann@x",
       .anchorId = u"",
       .anchorTime = 3000,
       .farBound = 0,
       .direction = 2,
       .count = 2,
       .ids = {"a3", "a4"}},
      {.name = "newer from between two messages",
       .session = u"ann@x",
       .anchorId = u"",
       .anchorTime = 4000,
       .farBound = 0,
       .direction = 2,
       .count = 5,
       .ids = {"a5", "a6"}},
      {.name = "older from before the first",
       .session = u"ann@x",
       .anchorId = u"",
       .anchorTime = 500,
       .farBound = 0,
       .direction = 1,
       .count = 5,
       .ids = {}},
      {.name = "the far bound of an older page",
       .session = u"ann@x",
       .anchorId = u"a6",
       .anchorTime = 0,
       .farBound = 3000,
       .direction = 1,
       .count = 10,
       .ids = {"a3", "a4", "a5", "a6"}},
      {.name = "the far bound of a newer page",
       .session = u"ann@x",
       .anchorId = u"a2",
       .anchorTime = 0,
       .farBound = 5000,
       .direction = 2,
       .count = 10,
       .ids = {"a2", "a3", "a4", "a5"}},
      {.name = "the anchor message before its time",
       .session = u"ann@x",
       .anchorId = u"a5",
       .anchorTime = 1000,
       .farBound = 0,
       .direction = 1,
       .count = 2,
       .ids = {"a4", "a5"}},
      {.name = "a session without messages",
       .session = u"bob@x",
       .anchorId = u"",
       .anchorTime = 0,
       .farBound = 0,
       .direction = 1,
       .count = 5,
       .ids = {}},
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
      {.name = "an unknown session",
       .session = u"zed@x",
       .anchorId = u"",
       .direction = 1,
       .count = 5},
      {.name = "an unknown anchor",
       .session = u"ann@x",
       .anchorId = u"gone",
       .direction = 1,
       .count = 5},
      {.name = "no count", .session = u"ann@x", .anchorId = u"", .direction = 1, .count = 0},
      {.name = "no direction", .session = u"ann@x", .anchorId = u"", .direction = 0, .count = 5},
      {.name = "an unknown direction",
       .session = u"ann@x",
       .anchorId = u"",
       .direction = 3,
       .count = 5},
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
