// A session's threads with replies the UI has not acknowledged: the data set's entries by
// their roots' server times, replies raising them, the acknowledgement clearing them; the
// mentions a message answers for; the thread-data service's thread time by root id and its
// state; and the data set's refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IThreadDataService.h"
#include "sim/DataSet.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimThreadDataService.h"
#include "SimHostFixture.h"

namespace {

constexpr const char* kUnreadThreadsData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x", "name": "Ann"}],
  "sessions": [
    {"id": "ann@x", "unreadThreads": [{"root": "a-2", "count": -5, "readTime": 7},
                                      {"root": "a-1", "count": 1099511627776}]},
    {"id": "g@x", "group": true, "name": "G", "members": ["me@x", "ann@x"]}
  ],
  "messages": [
    {"session": "ann@x", "id": "a-1", "sender": "ann@x", "body": "one", "time": 1000000,
     "threadTime": 1500000},
    {"session": "ann@x", "id": "a-2", "sender": "ann@x", "body": "two", "time": 2000000},
    {"session": "g@x", "id": "g-1", "sender": "ann@x", "body": "hi", "time": 1000000,
     "mentions": [{"jid": "me@x", "start": 0, "end": 2}]},
    {"session": "g@x", "id": "g-2", "sender": "ann@x", "body": "all", "time": 2000000,
     "mentions": [{"jid": "g@x", "start": 0, "end": 3, "type": 2}]},
    {"session": "g@x", "id": "g-3", "sender": "ann@x", "body": "not all", "time": 3000000,
     "mentions": [{"jid": "g@x", "start": 0, "end": 3, "type": 1}]}
  ],
  "messenger": {"threads": {"state": 0}}
})";

class UnreadThreadsTest : public SimHostTest {
 protected:
  const char* DataText() const override { return kUnreadThreadsData; }
  ns_kavo_messager::IMessengerSession* Session(const char16_t* id) {
    return host_->Messenger().GetSessionById(id);
  }
};

TEST_F(UnreadThreadsTest, RepliesRaiseTheRootsEntryUntilTheThreadIsAcknowledged) {
  ns_kavo_messager::IMessengerSession* ann = Session(u"ann@x");
  ASSERT_NE(ann, nullptr);
  ns_kavo_messager::ThreadUnreadMap threads{{42, {}}};
  ann->GetUnreadThreads(threads);
  ASSERT_EQ(threads.size(), 2u);
  // Keyed by the roots' server times, the counts as the data set gave them.
  EXPECT_EQ(threads.at(1000000).unreadCount, 1099511627776);
  EXPECT_EQ(threads.at(2000000).unreadCount, -5);
  EXPECT_EQ(threads.at(2000000).readTime, 7);
  ns_kavo_messager::IMessengerSession* group = Session(u"g@x");
  group->GetUnreadThreads(threads);
  EXPECT_TRUE(threads.empty());

  ann->SetThreadRead(1000000);
  ann->SetThreadRead(2000000);
  ann->GetUnreadThreads(threads);
  EXPECT_TRUE(threads.empty());
  // Only what comes after the acknowledgement is reported, from the first new reply on.
  const std::u16string one = host_->Script().DeliverThreadReply(u"ann@x", u"ann@x", u"a-2", u"r1");
  const std::u16string two = host_->Script().DeliverThreadReply(u"ann@x", u"ann@x", u"a-2", u"r2");
  ASSERT_FALSE(one.empty());
  Pump();
  ann->GetUnreadThreads(threads);
  ASSERT_EQ(threads.size(), 1u);
  const LONGLONG firstReply = ann->GetMessageById(one.c_str())->GetServerTime();
  EXPECT_EQ(threads.at(2000000).unreadCount, 2);
  EXPECT_EQ(threads.at(2000000).readTime, firstReply - 1);
  EXPECT_EQ(ann->GetMessageById(u"a-2")->HasThreadPosition(),
            ann->GetMessageById(two.c_str())->GetServerTime())
      << "a root takes its latest reply's place";
  EXPECT_EQ(ann->GetMessageById(u"a-1")->HasThreadPosition(), 0);
  EXPECT_EQ(ann->GetMessageByTime(2000000), ann->GetMessageById(u"a-2"));

  const auto& lines = host_->Messenger().Calls().Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "SetThreadRead(ann@x,1000000)"), lines.end());
}

TEST_F(UnreadThreadsTest, MentionsOfTheUserAndOfEveryone) {
  ns_kavo_messager::IMessengerSession* group = Session(u"g@x");
  ASSERT_NE(group, nullptr);
  struct Row {
    const char16_t* id;
    bool me;
    bool all;
  };
  for (const Row& row :
       {Row{u"g-1", true, false}, Row{u"g-2", false, true}, Row{u"g-3", false, false}}) {
    ns_kavo_messager::IMessengerMessage* message = group->GetMessageById(row.id);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->MentionsMe(), row.me);
    EXPECT_EQ(message->MentionsAll(), row.all);
  }
}

TEST_F(UnreadThreadsTest, TheThreadDataServiceAnswersThreadTimesByRootAndItsState) {
  ns_kavo_messager::IThreadDataService& threads = host_->Messenger().Threads();
  EXPECT_EQ(threads.GetThreadDataState(), 0) << "the data set's state";
  host_->Messenger().Threads().SetThreadDataState(2);
  EXPECT_EQ(threads.GetThreadDataState(), 2);
  EXPECT_EQ(threads.GetThreadTimeById(u"ann@x", u"a-1"), 1500000);
  EXPECT_EQ(threads.GetThreadTimeById(u"ann@x", u"a-2"), 0);
  EXPECT_EQ(threads.GetThreadTimeById(u"ann@x", u"nope"), 0);
  EXPECT_EQ(threads.GetThreadTimeById(u"nobody@x", u"a-1"), 0);
}

TEST(UnreadThreadsData, TheStateIsReadyWithoutTheKeyAndRootsMustBeTheSessionsOwn) {
  auto host = sim::SimHost::CreateDefault(nullptr);
  ASSERT_TRUE(host);
  EXPECT_GT(host->Messenger().Threads().GetThreadDataState(), 0);

  struct Row {
    const char* name;
    const char* unreadThreads;
    const char* error;
  };
  const Row rows[] = {
      {"an unknown root", R"([{"root": "zz"}])", "sessions[0].unreadThreads[0].root"},
      {"a root of another session", R"([{"root": "g-1"}])", "sessions[0].unreadThreads[0].root"},
      {"a count that is no number", R"([{"root": "a-1", "count": "x"}])",
       "sessions[0].unreadThreads[0].count"},
      {"no root", R"([{"count": 1}])", "sessions[0].unreadThreads[0].root"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string text = std::string(R"({"user": {"id": "u1", "jid": "me@x"},
      "buddies": [{"jid": "me@x"}, {"jid": "ann@x"}],
      "sessions": [{"id": "ann@x", "unreadThreads": )") +
                             row.unreadThreads + R"(},
                   {"id": "g@x", "group": true}],
      "messages": [{"session": "ann@x", "id": "a-1", "sender": "ann@x", "time": 1},
                   {"session": "g@x", "id": "g-1", "sender": "ann@x", "time": 1}]})";
    sim::DataSet data;
    std::string error;
    EXPECT_FALSE(data.LoadText(text.c_str(), "threads", &error));
    EXPECT_NE(error.find(row.error), std::string::npos) << error;
  }
}

}  // namespace
