/*
 * Drives the simulated messenger through host_->Script() and its session calls, then checks what
 * reaches the registered sinks and in what order. Reports are queued and delivered by the next
 * Pump(), so the tests look once before it, where the sink must still be silent, and once after
 * it. The calls are compared with the named rows that sim::SinkOpsFor returns, in several tests
 * both as the test's own sink saw them and as SimHost recorded them. A queued report belongs to
 * the sink registration it was posted under, so changing the sink discards it, while the change to
 * the messenger's data still happens.
 */
#include "MessengerTestSupport.h"

#include "host/IMessengerBuddy.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IYLPTAppSink.h"
#include "sim/SinkTable.h"
#include "sim/messenger/SimSession.h"

#include <gtest/gtest.h>

using namespace ns_kavo_messager;

namespace {

using MessengerEventsTest = simtest::MessengerTest;

TEST_F(MessengerEventsTest, BuddyMessageArrivesOnNextPumpWithSessionSecondAndMessageIds) {
  // bob has no session yet: the first message opens one.
  const std::u16string id = host_->Script().DeliverMessage(u"bob@x", u"ping");
  ASSERT_FALSE(id.empty());
  EXPECT_TRUE(sink.calls.empty());
  // Even the session is created by the Pump and not by the script call, so code that looks it up
  // straight after delivering a message gets null.
  EXPECT_EQ(nullptr, messenger->GetSessionById(u"bob@x"));

  Pump();
  EXPECT_EQ(sim::SinkOpsFor("messenger.DeliverMessage"), sink.Ops());
  EXPECT_EQ(sim::SinkOpsFor("messenger.DeliverMessage"), sim::SimHost::SinkCalls());
  ASSERT_EQ(2u, sink.calls.size());
  // The first call carries bob@x twice, followed by the id that DeliverMessage returned, which is
  // how a sink can find the new message.
  EXPECT_EQ((std::vector<std::u16string>{u"bob@x", u"bob@x", id}), sink.calls[0].texts);
  // Then the session's unread count went up, reported as an update of the session.
  EXPECT_EQ((std::vector<std::u16string>{u"bob@x"}), sink.calls[1].texts);

  IMessengerSession* session = messenger->GetSessionById(u"bob@x");
  ASSERT_NE(nullptr, session);
  IMessengerMessage* message = session->GetMessageById(id.c_str());
  ASSERT_NE(nullptr, message);
  EXPECT_EQ(u"ping", std::u16string(message->GetBody()));
  EXPECT_EQ(u"bob@x", std::u16string(message->GetSenderId()));
  EXPECT_TRUE(message->HasUnreadState());
  EXPECT_EQ(1, session->GetUnreadCount());
  // The server gives it a second id, by which rows find it.
  ASSERT_NE(u"", std::u16string(message->GetLinkedId()));
  // This compares pointers: both lookups must lead to the same message object, not to two objects
  // with equal content.
  EXPECT_EQ(message, session->FindMessageBySecondId(message->GetLinkedId()));
}

TEST_F(MessengerEventsTest, SessionMessagesArriveWithASecondId) {
  const std::u16string id = host_->Script().DeliverSessionMessage(u"ann@x", u"ann@x", u"hey");
  ASSERT_FALSE(id.empty());
  Pump();
  IMessengerSession* session = messenger->GetSessionById(u"ann@x");
  ASSERT_NE(nullptr, session);
  IMessengerMessage* message = session->GetMessageById(id.c_str());
  ASSERT_NE(nullptr, message);
  ASSERT_NE(u"", std::u16string(message->GetLinkedId()));
  EXPECT_EQ(message, session->FindMessageBySecondId(message->GetLinkedId()));
}

TEST_F(MessengerEventsTest, UnknownBuddyOrTheUserDeliversNothing) {
  EXPECT_TRUE(host_->Script().DeliverMessage(u"ghost@x", u"boo").empty());
  EXPECT_TRUE(host_->Script().DeliverMessage(u"me@x", u"to myself").empty());
  // With nothing queued there is nothing a later Pump could raise, so the test needs no Pump to
  // prove silence.
  EXPECT_EQ(0u, sim::UiPoster::PendingCount());
}

// Both ways of reading a session clear its unread messages and report the session; the
// user's reading clears the second counter too.
TEST_F(MessengerEventsTest, MarkingReadClearsUnreadAndReportsTheSession) {
  struct Row {
    const char* name;
    const char* op;
    void (*read)(IMessengerSession*);
    int secondUnreadAfter;
  };
  const Row rows[] = {
      {"every message read", "messenger.MarkAllRead",
       [](IMessengerSession* s) { EXPECT_TRUE(s->MarkAllRead()); }, 3},
      {"read by the user", "messenger.SetReadByUser",
       [](IMessengerSession* s) { s->SetReadByUser(); }, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row delivers two new messages. The first row leaves the unread count at 0, so the
    // second again reaches exactly 2, but its session then holds four messages, and the loop below
    // checks the older ones too.
    host_->Script().DeliverMessage(u"ann@x", u"a");
    host_->Script().DeliverMessage(u"ann@x", u"b");
    Pump();
    sink.calls.clear();
    sim::SimHost::ClearSinkCalls();
    // The cast reaches the secondUnread field of the simulated session. Setting it to 3 by hand
    // tells the two ways of reading apart: MarkAllRead must leave the 3 alone, and SetReadByUser
    // must bring it to 0.
    auto* session = dynamic_cast<sim::SimSession*>(messenger->GetSessionById(u"ann@x"));
    ASSERT_NE(session, nullptr);
    session->secondUnread = 3;
    ASSERT_EQ(2, session->GetUnreadCount());

    row.read(session);
    EXPECT_EQ(0, session->GetUnreadCount());
    EXPECT_EQ(row.secondUnreadAfter, session->GetSecondUnreadCount());
    for (int i = 0; i < session->GetMessageCount(); ++i)
      EXPECT_FALSE(session->GetMessageAt(i)->HasUnreadState());
    EXPECT_TRUE(sink.calls.empty()) << "reported on the next pump";
    Pump();
    EXPECT_EQ(sim::SinkOpsFor(row.op), sink.Ops());
    EXPECT_EQ(sim::SinkOpsFor(row.op), sim::SimHost::SinkCalls());
    ASSERT_FALSE(sink.calls.empty());
    EXPECT_EQ(u"ann@x", sink.calls[0].texts[0]);
  }
}

class AppSink : public IYLPTAppSink {
 public:
  void OnSignedOut(LPARAM value) override { signedOut.push_back(static_cast<int>(value)); }
  std::vector<int> signedOut;
};

TEST_F(MessengerEventsTest, PresenceAndConnectionScriptsRaiseTheirRowsInOrder) {
  AppSink app;
  host_->App().SetSink(&app);
  EXPECT_TRUE(host_->Script().SetPresence(u"bob@x", BuddyPresence_Busy));
  EXPECT_FALSE(host_->Script().SetPresence(u"ghost@x", BuddyPresence_Busy));
  EXPECT_EQ(BuddyPresence_Offline, messenger->GetBuddyWithJid(u"bob@x", 0, 0)->GetPresenceState());
  // Dropping the connection shows in IsConnected() at once, unlike the presence change above,
  // which still reads as offline until the Pump. The reports of both wait.
  host_->Script().DropConnection();
  EXPECT_FALSE(messenger->IsConnected());
  host_->Script().RestoreConnection();
  EXPECT_TRUE(sink.calls.empty());
  EXPECT_TRUE(app.signedOut.empty());
  Pump();

  EXPECT_EQ(BuddyPresence_Busy, messenger->GetBuddyWithJid(u"bob@x", 0, 0)->GetPresenceState());
  EXPECT_EQ(sim::SinkOpsForAll({"messenger.SetBuddyPresence", "script.DropConnection",
                                "messenger.RestoreConnection"}),
            sim::SimHost::SinkCalls());
  // The messenger's sink hears three calls: the presence, the loss with its reason, and the
  // restored connection with 0. The sign-out caused by the loss goes to the app's sink instead, so
  // it is checked separately through app.signedOut.
  ASSERT_EQ(3u, sink.calls.size());
  EXPECT_EQ(u"bob@x", sink.calls[0].texts[0]);
  EXPECT_EQ(sim::SimMessenger::kConnectionLost, sink.calls[1].value);
  EXPECT_EQ(0, sink.calls[2].value);
  EXPECT_EQ((std::vector<int>{sim::SimAppModule::kSignedOutConnectionLost}), app.signedOut);
  EXPECT_TRUE(messenger->IsConnected());
  // The sink is a local variable, so it must be unregistered before the test returns, or the app
  // would keep a pointer to a destroyed object.
  host_->App().SetSink(nullptr);
}

TEST_F(MessengerEventsTest, EventsPendingWhenTheSinkIsUnregisteredAreDropped) {
  host_->Script().DeliverMessage(u"ann@x", u"queued before unregistering");
  messenger->SetUISink(nullptr);
  Pump();
  // Registered again: what was posted for the old registration stays dropped.
  host_->Script().DeliverMessage(u"ann@x", u"queued for the old registration");
  // A sink is registered again by the time of the next Pump, yet it must stay silent, because the
  // message was posted before that registration.
  messenger->SetUISink(nullptr);
  messenger->SetUISink(&sink);
  Pump();
  EXPECT_TRUE(sink.calls.empty());
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty());
  // The messages still land; only the sink hears nothing.
  EXPECT_EQ(2, messenger->GetSessionById(u"ann@x")->GetMessageCount());
}

}  // namespace

namespace {

TEST_F(MessengerEventsTest, ServerNoticesArriveOnTheNextPumpInOrder) {
  host_->Script().BuddyNotice(u"ann@x", 4);
  host_->Script().ChatServiceState(3);
  host_->Script().LeaveNotice(20, 1);
  EXPECT_TRUE(sink.calls.empty()) << "never inside the script's call";
  Pump();
  EXPECT_EQ(sim::SinkOpsForAll(
                {"messenger.BuddyNotice", "messenger.ChatServiceState", "messenger.LeaveNotice"}),
            sim::SimHost::SinkCalls());
  ASSERT_EQ(sink.calls.size(), 3u);
  EXPECT_EQ(sink.calls[0].texts, (std::vector<std::u16string>{u"ann@x"}));
  EXPECT_EQ(sink.calls[0].value, 4);
  EXPECT_EQ(sink.calls[1].value, 3);
  // The recorder keeps both arguments in one number, the countdown times 1000 plus the value:
  // LeaveNotice(20, 1) gives 20001.
  EXPECT_EQ(sink.calls[2].value, 20 * 1000 + 1) << "the countdown and the value";
}

}  // namespace
