#include "MessengerTestSupport.h"

#include "sim/messenger/MessengerSinkTable.h"

#include <gtest/gtest.h>

using namespace ns_kavo_messager;
using simtest::ManualUiQueue;
using simtest::RecordingSink;

namespace {

sim::SimMessengerData SmallData() {
    sim::SimMessengerData d;
    d.buddies = {{u"me@x", u"Me", u"", u"", 1, 0, true}, {u"ann@x", u"Ann", u"", u"", 1, 0, false}};
    d.sessions = {{u"ann@x", false}};
    return d;
}

SendMessageRequest TextTo(const std::u16string& session, const std::u16string& text) {
    SendMessageRequest r;
    r.sessionId = session;
    r.bodyText = text;
    return r;
}

std::vector<std::string> TableOps(std::string_view request) {
    std::vector<std::string> out;
    const sim::MessengerSinkRow* row = sim::FindMessengerSinkRow(request);
    if (row)
        for (auto op : row->operations) out.emplace_back(op);
    return out;
}

class MessengerSendTest : public ::testing::Test {
protected:
    void SetUp() override {
        messenger = sim::CreateSimMessenger(SmallData(), ui.Poster());
        messenger->SetUISink(&sink);
    }
    ManualUiQueue ui;
    RecordingSink sink;
    std::unique_ptr<sim::SimMessenger> messenger;
};

struct SendCase {
    const char* name;
    bool failNext;
    const char* tableRow;
    const char* otherRow;  // none of its operations may appear
    int finalState;
};

TEST_F(MessengerSendTest, OutcomeArrivesOnNextPumpAsTheTableSays) {
    const SendCase cases[] = {
        {"sent", false, "SendChatMessage.sent", "SendChatMessage.failed", MessageSend_Sent},
        {"failed", true, "SendChatMessage.failed", "SendChatMessage.sent", MessageSend_Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink.calls.clear();
        if (c.failNext) messenger->FailNextSend();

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

        ui.Pump();
        ASSERT_FALSE(TableOps(c.tableRow).empty());
        EXPECT_EQ(TableOps(c.tableRow), sink.Ops());
        for (const auto& op : TableOps(c.otherRow)) {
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
    messenger->FailNextSend();
    SendMessageResult first, second;
    messenger->SendChatMessage(TextTo(u"ann@x", u"one"), first);
    messenger->SendChatMessage(TextTo(u"ann@x", u"two"), second);
    ui.Pump();
    IMessengerSession* s = messenger->GetSessionById(u"ann@x");
    EXPECT_EQ(MessageSend_Failed, s->GetMessageById(first.messageId.c_str())->GetSendState());
    EXPECT_EQ(MessageSend_Sent, s->GetMessageById(second.messageId.c_str())->GetSendState());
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
            messenger->DropConnection();
            ui.Pump();
        }
        sink.calls.clear();
        const int before = messenger->GetSessionById(u"ann@x")->GetMessageCount();
        SendMessageResult result;
        EXPECT_EQ(c.expected, messenger->SendChatMessage(c.request, result));
        EXPECT_TRUE(result.messageId.empty());
        ui.Pump();
        EXPECT_TRUE(sink.calls.empty());
        EXPECT_EQ(before, messenger->GetSessionById(u"ann@x")->GetMessageCount());
    }
}

}  // namespace
