#include "MessengerTestSupport.h"

#include <gtest/gtest.h>

using namespace ns_kavo_messager;
using simtest::ManualUiQueue;
using simtest::RecordingSink;

namespace {

class MessengerEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim::SimMessengerData d;
        d.buddies = {{u"me@x", u"Me", u"", u"", 1, 0, true},
                     {u"ann@x", u"Ann", u"", u"", 1, 0, false},
                     {u"bob@x", u"Bob", u"", u"", 0, 0, false}};
        d.sessions = {{u"ann@x", false}};
        messenger = sim::CreateSimMessenger(d, ui.Poster());
        messenger->SetUISink(&sink);
    }
    ManualUiQueue ui;
    RecordingSink sink;
    std::unique_ptr<sim::SimMessenger> messenger;
};

TEST_F(MessengerEventsTest, BuddyMessageArrivesOnNextPumpWithSessionSecondAndMessageIds) {
    // bob has no session yet: the first message opens one.
    const std::u16string id = messenger->DeliverMessage(u"bob@x", u"ping");
    ASSERT_FALSE(id.empty());
    EXPECT_TRUE(sink.calls.empty());
    EXPECT_EQ(nullptr, messenger->GetSessionById(u"bob@x"));

    ui.Pump();
    ASSERT_EQ(1u, sink.calls.size());
    EXPECT_EQ("OnMessageArrived", sink.calls[0].op);
    EXPECT_EQ((std::vector<std::u16string>{u"bob@x", u"bob@x", id}), sink.calls[0].texts);

    IMessengerSession* session = messenger->GetSessionById(u"bob@x");
    ASSERT_NE(nullptr, session);
    IMessengerMessage* message = session->GetMessageById(id.c_str());
    ASSERT_NE(nullptr, message);
    EXPECT_EQ(u"ping", std::u16string(message->GetBody()));
    EXPECT_EQ(u"bob@x", std::u16string(message->GetSenderId()));
    EXPECT_TRUE(message->HasUnreadState());
    EXPECT_EQ(1, session->GetUnreadCount());
}

TEST_F(MessengerEventsTest, UnknownBuddyDeliversNothing) {
    EXPECT_TRUE(messenger->DeliverMessage(u"ghost@x", u"boo").empty());
    EXPECT_TRUE(messenger->DeliverMessage(u"me@x", u"to myself").empty());
    EXPECT_EQ(0u, ui.Pending());
}

TEST_F(MessengerEventsTest, MarkingReadClearsUnreadAndReportsTheSession) {
    messenger->DeliverMessage(u"ann@x", u"a");
    messenger->DeliverMessage(u"ann@x", u"b");
    ui.Pump();
    sink.calls.clear();
    IMessengerSession* session = messenger->GetSessionById(u"ann@x");
    ASSERT_EQ(2, session->GetUnreadCount());

    EXPECT_TRUE(session->MarkAllRead());
    EXPECT_EQ(0, session->GetUnreadCount());
    EXPECT_TRUE(sink.calls.empty());
    ui.Pump();
    ASSERT_EQ((std::vector<std::string>{"OnSessionUpdated"}), sink.Ops());
    EXPECT_EQ(u"ann@x", sink.calls[0].texts[0]);
}

TEST_F(MessengerEventsTest, PresenceChangeAndConnectionEvents) {
    EXPECT_TRUE(messenger->SetBuddyPresence(u"bob@x", BuddyPresence_Busy));
    EXPECT_FALSE(messenger->SetBuddyPresence(u"ghost@x", BuddyPresence_Busy));
    EXPECT_EQ(BuddyPresence_Offline, messenger->GetBuddyWithJid(u"bob@x", 0, 0)->GetPresenceState());
    messenger->DropConnection();
    EXPECT_FALSE(messenger->IsConnected());
    messenger->RestoreConnection();
    ui.Pump();

    EXPECT_EQ(BuddyPresence_Busy, messenger->GetBuddyWithJid(u"bob@x", 0, 0)->GetPresenceState());
    ASSERT_EQ((std::vector<std::string>{"OnBuddyPresenceChanged", "OnConnectionStateChanged", "OnConnectionStateChanged"}),
              sink.Ops());
    EXPECT_EQ(u"bob@x", sink.calls[0].texts[0]);
    EXPECT_EQ(sim::SimMessenger::kConnectionLost, sink.calls[1].value);
    EXPECT_EQ(0, sink.calls[2].value);
    EXPECT_TRUE(messenger->IsConnected());
}

TEST_F(MessengerEventsTest, UnregisteredSinkIsNeverCalled) {
    messenger->DeliverMessage(u"ann@x", u"queued before unregistering");
    messenger->SetUISink(nullptr);
    ui.Pump();
    messenger->DeliverMessage(u"ann@x", u"after unregistering");
    ui.Pump();
    EXPECT_TRUE(sink.calls.empty());
    EXPECT_EQ(0, messenger->ViolationCount());
    // The messages still land; only the sink hears nothing.
    EXPECT_EQ(2, messenger->GetSessionById(u"ann@x")->GetMessageCount());
}

TEST_F(MessengerEventsTest, GuardReportsAMessengerThatCallsAnUnregisteredSink) {
    std::vector<std::string> reported;
    messenger->SetViolationReporter([&](const char* what) { reported.emplace_back(what); });
    messenger->SetIgnoreUnregistration(true);

    messenger->DeliverMessage(u"ann@x", u"late");
    messenger->SetUISink(nullptr);
    ui.Pump();
    EXPECT_TRUE(sink.calls.empty());
    EXPECT_EQ(1, messenger->ViolationCount());
    EXPECT_EQ(1u, reported.size());

    // A newly registered sink does not receive what was meant for the old registration.
    RecordingSink other;
    messenger->DeliverMessage(u"ann@x", u"for the first sink");
    messenger->SetUISink(&other);
    ui.Pump();
    EXPECT_TRUE(other.calls.empty());
    EXPECT_EQ(1, messenger->ViolationCount());  // nothing was registered when it was posted
}

TEST_F(MessengerEventsTest, QueuedWorkOutlivingTheMessengerDoesNothing) {
    messenger->DeliverMessage(u"ann@x", u"never seen");
    messenger.reset();
    ui.Pump();
    EXPECT_TRUE(sink.calls.empty());
}

}  // namespace
