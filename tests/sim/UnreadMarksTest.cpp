// The user's unread marks as a session keeps them (their records, times and count, a mark
// outliving its deleted message), the jump ids of the unread mentions, the session report a
// read message raises, and the data set's marks with their times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "sim/DataSet.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/SinkTable.h"
#include "sim/messenger/SimMessenger.h"
#include "MessengerTestSupport.h"
#include "SimHostFixture.h"

namespace {

constexpr const char* kUnreadMarksData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x", "name": "Ann"}],
  "sessions": [{"id": "ann@x", "markedUnread": ["ka-2", {"id": "ka-3", "time": 99}]}],
  "messages": [
    {"session": "ann@x", "id": "a-1", "linkedId": "ka-1", "sender": "ann@x", "body": "one",
     "time": 1000000, "read": true},
    {"session": "ann@x", "id": "a-2", "linkedId": "ka-2", "sender": "ann@x", "body": "two",
     "time": 2000000, "read": true},
    {"session": "ann@x", "id": "a-3", "linkedId": "ka-3", "sender": "ann@x", "body": "@Me",
     "time": 3000000, "read": false, "mentions": [{"jid": "me@x", "start": 0, "end": 3}]},
    {"session": "ann@x", "id": "a-4", "linkedId": "ka-4", "sender": "ann@x", "body": "all",
     "time": 4000000, "read": false, "mentions": [{"jid": "ann@x", "start": 0, "end": 3, "type": 2}]},
    {"session": "ann@x", "id": "a-r", "linkedId": "ka-r", "sender": "ann@x", "body": "re",
     "time": 5000000, "thread": "a-1", "threadReply": true, "read": true}
  ]
})";

class UnreadMarksTest : public SimHostTest {
 protected:
  const char* DataText() const override { return kUnreadMarksData; }
  ns_kavo_messager::IMessengerSession* Ann() { return host_->Messenger().GetSessionById(u"ann@x"); }
  std::vector<std::u16string> RecordIds() {
    std::vector<ns_kavo_messager::MarkedUnreadRecord> records;
    Ann()->GetMarkedUnreadRecords(records);
    std::vector<std::u16string> ids;
    for (const auto& record : records) ids.push_back(record.messageId);
    return ids;
  }
};

TEST_F(UnreadMarksTest, MarksKeepTheirMessagesRecordAndDropWithAnUnmark) {
  ns_kavo_messager::IMessengerSession* ann = Ann();
  ASSERT_NE(ann, nullptr);
  EXPECT_EQ(ann->GetMarkedUnreadCount(), 2);
  std::vector<LONGLONG> times;
  ASSERT_TRUE(ann->GetMarkedUnreadTimes(times));
  EXPECT_EQ(times, (std::vector<LONGLONG>{2000000, 99})) << "the data set's time stands";
  ASSERT_TRUE(ann->MarkMessageUnread(u"ka-r"));
  std::vector<ns_kavo_messager::MarkedUnreadRecord> records;
  ASSERT_TRUE(ann->GetMarkedUnreadRecords(records));
  ASSERT_EQ(records.size(), 3u);
  const ns_kavo_messager::MarkedUnreadRecord& reply = records[2];
  EXPECT_EQ(reply.sessionId, u"ann@x");
  EXPECT_EQ(reply.messageId, u"a-r");
  EXPECT_EQ(reply.threadId, u"a-1");
  EXPECT_EQ(reply.threadKey, 1000000) << "the root's server time";
  EXPECT_EQ(reply.messageTime, 5000000);
  EXPECT_EQ(reply.commentFlag, 1);
  EXPECT_EQ(records[0].commentFlag, 0);
  EXPECT_EQ(records[0].threadKey, records[0].messageTime);
  ASSERT_TRUE(ann->UnmarkMessageUnread(u"ka-2"));
  EXPECT_EQ(RecordIds(), (std::vector<std::u16string>{u"a-3", u"a-r"}));
  EXPECT_EQ(ann->GetMarkedUnreadCount(), 2);
}

TEST_F(UnreadMarksTest, AMarkOutlivesItsDeletedMessageUntilTheUserUnmarksIt) {
  ns_kavo_messager::IMessengerSession* ann = Ann();
  ASSERT_TRUE(ann->MarkMessageUnread(u"ka-1"));
  // Its reply goes first: a root that still has replies stays as its thread's placeholder.
  host_->Script().DeleteMessage(u"ann@x", u"a-r");
  host_->Script().DeleteMessage(u"ann@x", u"a-1");
  Pump();
  ASSERT_EQ(ann->GetMessageById(u"a-1"), nullptr);
  EXPECT_EQ(RecordIds(), (std::vector<std::u16string>{u"a-1", u"a-2", u"a-3"}));
  EXPECT_TRUE(ann->UnmarkMessageUnread(u"ka-1"));
  EXPECT_EQ(RecordIds(), (std::vector<std::u16string>{u"a-2", u"a-3"}));
  EXPECT_FALSE(ann->UnmarkMessageUnread(u"ka-1")) << "not marked any more";
}

TEST_F(UnreadMarksTest, JumpIdsAreTheUnreadMentionsAndAReadOneLeavesWithAReport) {
  ns_kavo_messager::IMessengerSession* ann = Ann();
  simtest::RecordingSink sink;
  ns_kavo_messager::IKavoMessenger* messenger = host_->App().GetMessenger();
  messenger->SetUISink(&sink);
  ns_kavo_messager::IdList ids;
  ASSERT_TRUE(ann->GetJumpMessageIds(ids));
  EXPECT_EQ(ids, (ns_kavo_messager::IdList{u"a-3", u"a-4"})) << "the user, then everyone";
  const int unread = ann->GetUnreadCount();
  sim::SimHost::ClearSinkCalls();
  ann->GetMessageById(u"a-3")->SetRead();
  EXPECT_EQ(ann->GetUnreadCount(), unread - 1);
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty()) << "reported on the next pump";
  Pump();
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("messenger.SetRead"));
  ASSERT_TRUE(ann->GetJumpMessageIds(ids));
  EXPECT_EQ(ids, (ns_kavo_messager::IdList{u"a-4"}));
  ann->GetMessageById(u"a-4")->SetRead();
  EXPECT_FALSE(ann->GetJumpMessageIds(ids));
  EXPECT_TRUE(ids.empty());
  Pump();
  messenger->SetUISink(nullptr);
}

TEST(UnreadMarksDataSet, AMarksTimeIsAboveZeroAndItsIdAText) {
  struct Row {
    const char* name;
    const char* mark;
    const char* error;  // null: loads
  };
  const Row rows[] = {
      {"a text", R"("ka-1")", nullptr},
      {"an id and a time", R"({"id": "ka-1", "time": 5})", nullptr},
      {"an id alone", R"({"id": "ka-1"})", nullptr},
      {"a time of 0", R"({"id": "ka-1", "time": 0})", "sessions[0].markedUnread[0].time"},
      {"no id", R"({"time": 5})", "sessions[0].markedUnread[0]"},
      {"a number", "7", "sessions[0].markedUnread[0]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string text = std::string(R"({"user": {"id": "u1", "jid": "me@x"},
      "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x", "name": "Ann"}],
      "sessions": [{"id": "ann@x", "markedUnread": [)") +
                             row.mark + R"(]}],
      "messages": [{"session": "ann@x", "id": "a-1", "linkedId": "ka-1", "sender": "ann@x",
                    "body": "one", "time": 1000000}]})";
    sim::DataSet data;
    std::string error;
    const bool loaded = data.LoadText(text, "test data", &error);
    EXPECT_EQ(loaded, row.error == nullptr) << error;
    if (row.error) {
      EXPECT_NE(error.find(row.error), std::string::npos) << error;
    }
  }
}

}  // namespace
