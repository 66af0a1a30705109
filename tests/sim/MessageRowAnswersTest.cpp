#include "MessengerTestSupport.h"

#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IThreadDataService.h"
#include "sim/SinkTable.h"
#include "sim/messenger/SimMessenger.h"

#include <gtest/gtest.h>

namespace {

using ns_kavo_messager::ContentPolicyReport;
using ns_kavo_messager::ContentPolicyResult;
using ns_kavo_messager::IMessengerMessage;
using ns_kavo_messager::IMessengerSession;

// A thread root with a comment and a later thread reply, a plain message marked rich, a
// failed own message and one with a second id.
constexpr const char* kMessageRowData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x", "name": "Ann"}],
  "sessions": [{"id": "ann@x"}],
  "messages": [
    {"session": "ann@x", "id": "root", "sender": "ann@x", "body": "plan?", "time": 1600000000000000},
    {"session": "ann@x", "id": "c-1", "sender": "me@x", "body": "yes", "time": 1600000060000000, "thread": "root"},
    {"session": "ann@x", "id": "r-1", "sender": "ann@x", "body": "ok", "time": 1600000120000000,
     "thread": "root", "threadReply": true},
    {"session": "ann@x", "id": "rich", "sender": "ann@x", "body": "*b*", "time": 1600000200000000, "allowsRichText": true,
     "retryDecrypt": 0},
    {"session": "ann@x", "id": "failed", "sender": "me@x", "body": "lost", "time": 1600000300000000, "state": 4},
    {"session": "ann@x", "id": "linked", "sender": "me@x", "body": "kept", "time": 1600000400000000, "linkedId": "second-1"}
  ]
})";

class MessageRowAnswersTest : public simtest::MessengerTest {
 protected:
  const char* DataText() const override { return kMessageRowData; }
  IMessengerSession* Session() { return messenger->GetSessionById(u"ann@x"); }
  IMessengerMessage* Message(const char16_t* id) {
    IMessengerSession* s = Session();
    return s ? s->GetMessageById(id) : nullptr;
  }
};

TEST_F(MessageRowAnswersTest, SortTimeAndCommentCountFollowTheThread) {
  auto* threads = messenger->GetThreadDataService();
  ASSERT_NE(nullptr, threads);
  struct Row {
    const char* name;
    const char16_t* id;
    LONGLONG sortMs;
    int comments;
    BOOL rich;
  } rows[] = {
      {"root sorts by its latest reply", u"root", 1600000120000, 2, FALSE},
      {"plain message by its server time", u"rich", 1600000200000, 0, TRUE},
      {"unknown message", u"nope", 0, -1, FALSE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.sortMs, threads->GetSortTime(u"ann@x", row.id));
    IMessengerMessage* m = Message(row.id);
    if (row.comments < 0) {
      EXPECT_EQ(nullptr, m);
      continue;
    }
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(row.comments, m->GetCommentCount());
    EXPECT_EQ(row.rich, m->AllowsRichText());
  }
  EXPECT_EQ(0, threads->GetSortTime(u"nobody@x", u"root"));
}

TEST_F(MessageRowAnswersTest, RetryDecryptAnswersWhatTheDataSetSays) {
  struct Row {
    const char* name;
    const char16_t* session;
    const char16_t* id;
    int answer;
  } rows[] = {
      {"decrypted at the retry", u"ann@x", u"rich", 0},
      {"its key still missing", u"ann@x", u"root", 37},
      {"a message the session does not hold", u"ann@x", u"nope", 37},
      {"a session that does not exist", u"nobody@x", u"rich", 37},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(messenger->RetryDecrypt(row.session, row.id), row.answer);
  }
}

TEST_F(MessageRowAnswersTest, FailedSendEndsInStateFourAndAResendIsSendingAgain) {
  host_->Script().FailNextSend();
  ns_kavo_messager::SendMessageRequest request;
  request.sessionId = u"ann@x";
  request.bodyText = u"again";
  ns_kavo_messager::SendMessageResult result;
  ASSERT_EQ(ns_kavo_messager::SendChat_Accepted, messenger->SendChatMessage(request, result));
  Pump();
  IMessengerMessage* sent = Message(result.messageId.c_str());
  ASSERT_NE(nullptr, sent);
  EXPECT_EQ(4, sent->GetSendState());

  EXPECT_EQ(1, Session()->ResendMessage(result.messageId.c_str(), u"", 0));
  EXPECT_EQ(ns_kavo_messager::MessageSend_Sending, sent->GetSendState());
  EXPECT_TRUE(sent->IsSending());
  EXPECT_EQ(0, Session()->ResendMessage(u"nope", u"", 0));
}

TEST_F(MessageRowAnswersTest, DeletionsRemoveTheMessageWithTheServersReport) {
  struct Row {
    const char* name;
    bool bySecondId;
    const char16_t* key;
    const char16_t* removed;  // null: refused
  } rows[] = {
      {"a failed local message", false, u"failed", u"failed"},
      {"a sent message is no failed local one", false, u"linked", nullptr},
      {"by second id", true, u"second-1", u"linked"},
      {"unknown second id", true, u"second-9", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sim::SimHost::ClearSinkCalls();
    const bool done = row.bySecondId ? Session()->DeleteMessageBySecondId(row.key)
                                     : Session()->DeleteFailedLocalMessage(row.key);
    EXPECT_EQ(row.removed != nullptr, done);
    if (!row.removed) {
      Pump();
      EXPECT_TRUE(sim::SimHost::SinkCalls().empty());
      continue;
    }
    // The message stays until the report is delivered, as a server's deletion does.
    EXPECT_NE(nullptr, Message(row.removed));
    Pump();
    EXPECT_EQ(sim::SinkOpsFor(row.bySecondId ? "messenger.DeleteMessageBySecondId"
                                             : "messenger.DeleteFailedLocalMessage"),
              sim::SimHost::SinkCalls());
    EXPECT_EQ(nullptr, Message(row.removed));
  }
}

TEST_F(MessageRowAnswersTest, ContentPolicyAnswersWhatTheScriptSetAndKeepsReports) {
  ContentPolicyResult result;
  EXPECT_EQ(0, messenger->CheckContentPolicy(u"ann@x", u"hello", result));
  EXPECT_TRUE(result.details.empty());

  RunScript("messenger.SetContentPolicy 2 \"Looks like a card number\"\n");
  EXPECT_EQ(2, messenger->CheckContentPolicy(u"ann@x", u"4111 1111", result));
  EXPECT_EQ(2, result.code);
  EXPECT_EQ(u"Looks like a card number", result.details);

  ContentPolicyReport report;
  report.sessionId = u"ann@x";
  report.result = result;
  report.answer = 3;
  EXPECT_FALSE(messenger->ReportContentPolicy(report));  // names no message
  report.messageId = u"rich";
  EXPECT_TRUE(messenger->ReportContentPolicy(report));
  auto* sim = static_cast<sim::SimMessenger*>(messenger);
  ASSERT_EQ(1u, sim->ContentReports().size());
  EXPECT_EQ(u"rich", sim->ContentReports()[0].messageId);
  EXPECT_EQ(3, sim->ContentReports()[0].answer);
}

TEST_F(MessageRowAnswersTest, SnippetEditIsAnsweredOnTheNextPump) {
  ns_kavo_messager::SnippetEditRequest request;
  request.sessionId = u"ann@x";
  request.messageId = u"nope";
  std::u16string requestId = u"stale";
  EXPECT_FALSE(messenger->EditFileMessage(request, requestId));
  EXPECT_TRUE(requestId.empty());
  request.messageId = u"rich";
  request.fileName = u"run.sh";
  ASSERT_TRUE(messenger->EditFileMessage(request, requestId));
  EXPECT_FALSE(requestId.empty());
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty());
  Pump();
  EXPECT_EQ(sim::SinkOpsFor("messenger.EditFileMessage"), sim::SimHost::SinkCalls());
}

}  // namespace
