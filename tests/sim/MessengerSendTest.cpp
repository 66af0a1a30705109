#include "MessengerTestSupport.h"

#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "sim/SinkTable.h"
#include "win32/Utf.h"

#include <gtest/gtest.h>

using namespace ns_kavo_messager;

namespace {

SendMessageRequest TextTo(const std::u16string& session, const std::u16string& text) {
  SendMessageRequest r;
  r.sessionId = session;
  r.bodyText = text;
  return r;
}

using MessengerSendTest = simtest::MessengerTest;

struct SendCase {
  const char* name;
  bool failNext;
  const char* tableRow;
  const char* otherRow;  // none of its operations may appear
  int finalState;
};

TEST_F(MessengerSendTest, OutcomeArrivesOnNextPumpAsTheTableSays) {
  const SendCase cases[] = {
      {.name = "sent",
       .failNext = false,
       .tableRow = "messenger.SendChatMessage.sent",
       .otherRow = "messenger.SendChatMessage.failed",
       .finalState = MessageSend_Sent},
      {.name = "failed",
       .failNext = true,
       .tableRow = "messenger.SendChatMessage.failed",
       .otherRow = "messenger.SendChatMessage.sent",
       .finalState = MessageSend_Failed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sink.calls.clear();
    sim::SimHost::ClearSinkCalls();
    if (c.failNext) host_->Script().FailNextSend();

    SendMessageResult result;
    ASSERT_EQ(SendChat_Accepted, messenger->SendChatMessage(TextTo(u"ann@x", u"hello"), result));
    // Nothing reaches the sink inside the request; the message waits in its session.
    EXPECT_TRUE(sink.calls.empty());
    IMessengerSession* session = messenger->GetSessionById(u"ann@x");
    ASSERT_NE(nullptr, session);
    IMessengerMessage* message = session->GetMessageById(result.messageId.c_str());
    ASSERT_NE(nullptr, message);
    EXPECT_EQ(MessageSend_Sending, message->GetSendState());
    EXPECT_EQ(message, session->GetLastMessage());
    EXPECT_EQ(u"hello", std::u16string(message->GetBody()));
    EXPECT_EQ(u"me@x", std::u16string(message->GetSenderId()));

    EXPECT_EQ(1u, Pump());
    const std::vector<std::string> expected = sim::SinkOpsFor(c.tableRow);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected, sink.Ops());
    EXPECT_EQ(expected, sim::SimHost::SinkCalls());
    for (const auto& op : sim::SinkOpsFor(c.otherRow)) {
      for (const auto& got : sink.Ops()) EXPECT_NE(op, got);
    }
    for (const auto& call : sink.calls) {
      ASSERT_GE(call.texts.size(), 2u);
      EXPECT_EQ(u"ann@x", call.texts[0]);
      EXPECT_EQ(result.messageId, call.texts[1]);
    }
    EXPECT_EQ(c.finalState, message->GetSendState());
  }
}

TEST_F(MessengerSendTest, OnlyTheNextSendFails) {
  host_->Script().FailNextSend();
  SendMessageResult first, second;
  messenger->SendChatMessage(TextTo(u"ann@x", u"one"), first);
  messenger->SendChatMessage(TextTo(u"ann@x", u"two"), second);
  Pump();
  IMessengerSession* s = messenger->GetSessionById(u"ann@x");
  EXPECT_EQ(MessageSend_Failed, s->GetMessageById(first.messageId.c_str())->GetSendState());
  EXPECT_EQ(MessageSend_Sent, s->GetMessageById(second.messageId.c_str())->GetSendState());
  EXPECT_EQ(
      sim::SinkOpsForAll({"messenger.SendChatMessage.failed", "messenger.SendChatMessage.sent"}),
      sim::SimHost::SinkCalls());
}

TEST_F(MessengerSendTest, RefusedSendsChangeNothingAndRaiseNothing) {
  struct Case {
    const char* name;
    SendMessageRequest request;
    bool dropConnection;
    int expected;
  };
  const Case cases[] = {
      {"unknown session", TextTo(u"nobody@x", u"hi"), false, SendChat_NoSession},
      {"empty text", TextTo(u"ann@x", u""), false, SendChat_Empty},
      {"connection dropped", TextTo(u"ann@x", u"hi"), true, SendChat_NotConnected},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.dropConnection) {
      host_->Script().DropConnection();
      Pump();
    }
    sink.calls.clear();
    const int before = messenger->GetSessionById(u"ann@x")->GetMessageCount();
    SendMessageResult result;
    EXPECT_EQ(c.expected, messenger->SendChatMessage(c.request, result));
    EXPECT_TRUE(result.messageId.empty());
    EXPECT_EQ(0u, Pump());
    EXPECT_TRUE(sink.calls.empty());
    EXPECT_EQ(before, messenger->GetSessionById(u"ann@x")->GetMessageCount());
  }
}

TEST_F(MessengerSendTest, ASinkThatUnregistersInsideTheFirstOperationGetsNoMore) {
  sink.onNextCall = [this] { messenger->SetUISink(nullptr); };
  SendMessageResult result;
  ASSERT_EQ(SendChat_Accepted, messenger->SendChatMessage(TextTo(u"ann@x", u"bye"), result));
  Pump();
  EXPECT_EQ((std::vector<std::string>{"IKavoMessengerUI::OnMessageSendResult"}), sink.Ops());
  // The message is sent all the same; only the sink hears no more of it.
  EXPECT_EQ(MessageSend_Sent, messenger->GetSessionById(u"ann@x")
                                  ->GetMessageById(result.messageId.c_str())
                                  ->GetSendState());
}

// Bob's chat is prepared: only FindSession knows it until the user's first message in it.
class MessengerFirstSendTest : public simtest::MessengerTest {
 protected:
  const char* DataText() const override {
    return R"({
      "user": {"id": "u1", "jid": "me@x"},
      "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "bob@x", "name": "Bob"},
                  {"jid": "cy@x", "name": "Cy"}],
      "sessions": [{"id": "bob@x", "prepared": true}]
    })";
  }
};

TEST_F(MessengerFirstSendTest, TheFirstMessageOfANewChatRaisesTheSessionUpdateOnce) {
  // Bob's chat is prepared; Cy is a buddy without a session; the user's notes always exist.
  for (const char16_t* id : {u"bob@x", u"cy@x"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(id));
    sim::SimHost::ClearSinkCalls();
    ASSERT_EQ(nullptr, messenger->GetSessionById(id));
    SendMessageResult result;
    ASSERT_EQ(SendChat_Accepted, messenger->SendChatMessage(TextTo(id, u"Hi there"), result));
    EXPECT_NE(nullptr, messenger->GetSessionById(id));
    EXPECT_EQ(1u, Pump());
    EXPECT_EQ(sim::SinkOpsFor("messenger.SendChatMessage.first"), sim::SimHost::SinkCalls());
    // The chat is the user's now: a second message is an ordinary send.
    sim::SimHost::ClearSinkCalls();
    ASSERT_EQ(SendChat_Accepted, messenger->SendChatMessage(TextTo(id, u"again"), result));
    Pump();
    EXPECT_EQ(sim::SinkOpsFor("messenger.SendChatMessage.sent"), sim::SimHost::SinkCalls());
  }
  EXPECT_NE(nullptr, messenger->FindSession(u"me@x"));
  EXPECT_EQ(nullptr, messenger->GetSessionById(u"me@x"));
}

}  // namespace
