// What the simulated backend answers about the user's attention: the sound and notification
// wishes of arriving messages, availability alerts kept per buddy, a watched buddy becoming
// available, unblocking, and the targets of pending requests.

#include "MessengerTestSupport.h"

#include "host/AppEventRecords.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IYLPTAppSink.h"
#include "sim/ScriptFile.h"
#include "sim/SimScript.h"
#include "sim/SinkTable.h"
#include "sim/UiPoster.h"
#include "sim/messenger/SimMessenger.h"

#include <gtest/gtest.h>

using namespace ns_kavo_messager;

namespace {

constexpr const char* kAttentionData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [
    {"jid": "me@x", "name": "Me", "presence": 1},
    {"jid": "ann@x", "name": "Ann", "presence": 1},
    {"jid": "bob@x", "name": "Bob", "presence": 0, "blocked": true},
    {"jid": "cy@x", "name": "Cy", "presence": 0, "contact": false}
  ],
  "sessions": [{"id": "ann@x"}, {"id": "me@x"}],
  "messages": [
    {"session": "ann@x", "id": "m1", "sender": "ann@x", "text": "hello"},
    {"session": "ann@x", "id": "m2", "sender": "ann@x", "text": "shh", "silent": true}
  ]
})";

class AttentionSimTest : public simtest::MessengerTest {
 protected:
  const char* DataText() const override { return kAttentionData; }
  sim::SimMessenger& Sim() { return host_->Messenger(); }
  IMessengerBuddy* Buddy(const char16_t* jid) { return messenger->GetBuddyWithJid(jid, 0, 0); }
  IdList WatchList() {
    IdSet set;
    EXPECT_TRUE(messenger->GetAlertWatchList(set));
    return IdList(set.begin(), set.end());
  }
};

TEST_F(AttentionSimTest, MessagesAskForTheSoundAndSilentOnesForNoNotification) {
  IMessengerSession* session = messenger->GetSessionById(u"ann@x");
  ASSERT_NE(nullptr, session);
  const struct {
    const char16_t* id;
    bool suppressed;
  } rows[] = {{u"m1", false}, {u"m2", true}};
  for (const auto& row : rows) {
    IMessengerMessage* message = session->GetMessageById(row.id);
    ASSERT_NE(nullptr, message);
    EXPECT_TRUE(message->ShouldPlaySound());
    EXPECT_EQ(row.suppressed, message->IsNotificationSuppressed());
  }
  // One delivered by the script arrives as an ordinary message.
  std::u16string id = host_->Script().DeliverMessage(u"ann@x", u"new");
  Pump();
  IMessengerMessage* delivered = session->GetMessageById(id.c_str());
  ASSERT_NE(nullptr, delivered);
  EXPECT_TRUE(delivered->ShouldPlaySound());
  EXPECT_FALSE(delivered->IsNotificationSuppressed());
}

TEST_F(AttentionSimTest, AlertsAreKeptPerBuddyInTheWatchListAndLogged) {
  EXPECT_TRUE(messenger->SetBuddyAlert(u"bob@x"));
  EXPECT_TRUE(messenger->SetBuddyAlert(u"ann@x"));
  EXPECT_TRUE(messenger->SetBuddyAlert(u"bob@x")) << "setting twice keeps one entry";
  EXPECT_FALSE(messenger->SetBuddyAlert(u"nobody@x"));
  EXPECT_TRUE(Buddy(u"bob@x")->IsAlertOn());
  EXPECT_TRUE(Buddy(u"ann@x")->IsAlertOn());
  EXPECT_EQ((IdList{u"ann@x", u"bob@x"}), WatchList());

  EXPECT_TRUE(messenger->ClearBuddyAlert(u"bob@x"));
  EXPECT_FALSE(messenger->ClearBuddyAlert(nullptr));
  EXPECT_FALSE(Buddy(u"bob@x")->IsAlertOn());
  EXPECT_EQ((IdList{u"ann@x"}), WatchList());
  EXPECT_EQ((std::vector<std::string>{"SetBuddyAlert(bob@x)", "SetBuddyAlert(ann@x)",
                                      "SetBuddyAlert(bob@x)", "SetBuddyAlert(nobody@x)",
                                      "ClearBuddyAlert(bob@x)", "ClearBuddyAlert()"}),
            Sim().Calls().Lines());
}

TEST_F(AttentionSimTest, AWatchedBuddyBecomesAvailable) {
  IMessengerBuddy* bob = Buddy(u"bob@x");
  ASSERT_NE(nullptr, bob);
  EXPECT_FALSE(bob->IsAvailableForAlert());
  ASSERT_TRUE(messenger->SetBuddyAlert(u"bob@x"));
  sim::SimHost::ClearSinkCalls();
  ASSERT_TRUE(host_->Script().BuddyAvailable(u"bob@x"));
  Pump();
  EXPECT_EQ(3, bob->GetPresenceState());
  EXPECT_TRUE(bob->IsAvailableForAlert());
  EXPECT_EQ(sim::SinkOpsFor("messenger.BuddyAvailable"), sim::SimHost::SinkCalls());
  EXPECT_EQ((IdList{u"bob@x"}), WatchList()) << "the alert stays until the module clears it";

  sim::SimHost::ClearSinkCalls();
  EXPECT_FALSE(host_->Script().BuddyAvailable(u"nobody@x"));
  EXPECT_EQ(0u, sim::UiPoster::PendingCount());
}

TEST_F(AttentionSimTest, ContactFlagUnblockingAndRequestTargets) {
  EXPECT_EQ(1, Buddy(u"ann@x")->GetContactFlag());
  EXPECT_EQ(0, Buddy(u"cy@x")->GetContactFlag());
  EXPECT_EQ(1, messenger->GetAddContactMode());

  EXPECT_FALSE(messenger->UnblockBuddies(IdList{u"ann@x", u"nobody@x"})) << "none was blocked";
  EXPECT_EQ(0u, sim::UiPoster::PendingCount());
  sim::SimHost::ClearSinkCalls();
  EXPECT_TRUE(messenger->UnblockBuddies(IdList{u"ann@x", u"bob@x"}));
  EXPECT_FALSE(messenger->UnblockBuddies(IdList{u"bob@x"})) << "no longer blocked";
  Pump();
  EXPECT_EQ((std::vector<std::string>{"IKavoMessengerUI::OnBuddiesUnblocked"}),
            sim::SimHost::SinkCalls());

  Sim().AddPendingRequest(u"gif-1", PendingRequestRecord{u"gif-1", u"gif-1-ready"}, 1);
  std::u16string second = u"stale";
  EXPECT_TRUE(messenger->DescribeRequestTarget(u"gif-1", second));
  EXPECT_EQ(u"gif-1-ready", second);
  EXPECT_FALSE(messenger->DescribeRequestTarget(u"gif-2", second));
  EXPECT_EQ(u"", second);
  EXPECT_FALSE(messenger->DescribeRequestTarget(nullptr, second));
}

// Reads the notice toast record of data event 24 while the call lasts.
class ToastSink : public IYLPTAppSink {
 public:
  void OnAppDataEvent(int event, int, void* data) override {
    if (event != 24 || !data) return;
    const auto* record = static_cast<const tagNoticeToastRecord*>(data);
    states.push_back(record->state);
    ids.push_back(record->id.GetString());
  }
  std::vector<int> states;
  std::vector<std::u16string> ids;
};

TEST_F(AttentionSimTest, AToastRecordArrivesAsDataEvent24WithItsState) {
  ToastSink app;
  host_->App().SetSink(&app);
  sim::SimHost::ClearSinkCalls();
  host_->Script().ToastRecord(0);
  host_->Script().ToastRecord(1);
  EXPECT_TRUE(app.states.empty()) << "reported on the next pump";
  Pump();
  host_->App().SetSink(nullptr);
  EXPECT_EQ((std::vector<int>{0, 1}), app.states);
  EXPECT_EQ((std::vector<std::u16string>{u"sim-toast", u"sim-toast"}), app.ids);
  EXPECT_EQ(sim::SinkOpsForAll({"app.ToastRecord", "app.ToastRecord"}), sim::SimHost::SinkCalls());
}

// Keeps a copy of each meeting reminder record of data event 24, and the app events before.
class ReminderSink : public IYLPTAppSink {
 public:
  void OnAppDataEvent(int event, int, void* data) override {
    if (event == 24 && data) records.push_back(*static_cast<const tagNoticeToastRecord*>(data));
  }
  void OnAppEvent(int event, LPARAM) override { order.push_back("event " + std::to_string(event)); }
  void OnSignInResult(int result) override { order.push_back("result " + std::to_string(result)); }
  std::vector<tagNoticeToastRecord> records;
  std::vector<std::string> order;
};

TEST_F(AttentionSimTest, AMeetingReminderArrivesWholeAndItsSnoozeIsLogged) {
  ReminderSink app;
  host_->App().SetSink(&app);
  sim::ScriptFile file;
  std::string error;
  ASSERT_TRUE(
      file.Parse("app.MeetingReminder {reminderId=\"rem-1\" joinFlag=1 "
                 "linePrefix=\"Today 10:00\" meetingNumber=\"81234567890\" "
                 "topic=\"Design review\" minutesLeft=-5 action=1 personalLink=\"ada\" "
                 "password=\"pw\" directJoinAddress=\"https://e.sim.local/j\"}\n"
                 "app.MeetingReminder {reminderId=\"rem-2\"}\n",
                 &error))
      << error;
  sim::SimHost::ClearSinkCalls();
  EXPECT_EQ(file.Run(host_->Script(), {}), 2u);
  Pump();
  host_->App().SetSink(nullptr);
  ASSERT_EQ(app.records.size(), 2u);
  const tagNoticeToastRecord& full = app.records[0];
  EXPECT_EQ(std::u16string(full.id.GetString()), u"rem-1");
  EXPECT_EQ(full.joinFlag, 1);
  EXPECT_EQ(std::u16string(full.text.GetString()), u"Today 10:00");
  EXPECT_EQ(std::u16string(full.meetingNumber.GetString()), u"81234567890");
  EXPECT_EQ(std::u16string(full.title.GetString()), u"Design review");
  EXPECT_EQ(full.minutesLeft, -5);
  EXPECT_EQ(full.state, 1);
  EXPECT_EQ(std::u16string(full.personalLink.GetString()), u"ada");
  EXPECT_EQ(std::u16string(full.password.GetString()), u"pw");
  EXPECT_EQ(std::u16string(full.directJoinAddress.GetString()), u"https://e.sim.local/j");
  // Fields left out stay empty.
  EXPECT_EQ(app.records[1].minutesLeft, 0);
  EXPECT_TRUE(app.records[1].title.IsEmpty());
  EXPECT_EQ(sim::SinkOpsForAll({"app.MeetingReminder", "app.MeetingReminder"}),
            sim::SimHost::SinkCalls());

  host_->App().GetMeetingItemMgr()->SnoozeReminder(u"rem-1");
  EXPECT_EQ(host_->App().Calls().Lines().back(), "meeting.SnoozeReminder(rem-1)");
}

TEST_F(AttentionSimTest, SignInReportsProgressFirstAndAnAvailableBuddyIsAtItsDesk) {
  ReminderSink app;
  host_->App().SetSink(&app);
  host_->Script().SignIn(0);
  Pump();
  host_->App().SignIn();
  Pump();
  host_->App().SetSink(nullptr);
  EXPECT_EQ(app.order,
            (std::vector<std::string>{"event 7", "event 10", "result 0", "event 10", "result 0"}));
  ASSERT_TRUE(host_->Script().BuddyAvailable(u"ann@x"));
  EXPECT_EQ(Buddy(u"ann@x")->GetPresenceState(), 3);
  EXPECT_TRUE(Buddy(u"ann@x")->GetDeviceFlagB());
}

}  // namespace

// The script steps of files that did not go and of the GIF answers, each raising its
// sink-table row with the values written.
TEST_F(AttentionSimTest, FileFailuresAndGifAnswersRaiseTheirRows) {
  struct Row {
    const char* text;
    const char* request;
  };
  const Row rows[] = {
      {"messenger.FileSendError 11 \"a.pdf\"", "messenger.FileSendError"},
      {"messenger.FileTransferFailed 4 1 \"ann@x\" \"file-2\"", "messenger.FileTransferFailed 4"},
      {"messenger.FileTransferFailed 6 4306 \"ann@x\" \"file-2\"",
       "messenger.FileTransferFailed 6"},
      {"messenger.FileTransferFailed 7 1 \"ann@x\" \"file-2\"", "messenger.FileTransferFailed 7"},
      {"messenger.GifDownloaded 0 \"gif-a\" \"ann@x\"", "messenger.GifDownloaded"},
      {"messenger.GifSearchResult 0 \"\" \"gif-a\" \"gif-b\"", "messenger.GifSearchResult"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    sim::ScriptFile file;
    std::string error;
    ASSERT_TRUE(file.Parse(row.text, &error)) << error;
    sim::SimHost::ClearSinkCalls();
    EXPECT_EQ(file.Run(host_->Script(), {}), 1u);
    Pump();
    EXPECT_EQ(sim::SinkOpsFor(row.request), sim::SimHost::SinkCalls());
  }
  // The failed send left a message with its file in the user's own session.
  IMessengerSession* own = messenger->GetSessionById(u"me@x");
  ASSERT_NE(nullptr, own);
  ASSERT_GT(own->GetMessageCount(), 0);
  IMessengerMessage* sent = own->GetMessageAt(own->GetMessageCount() - 1);
  ASSERT_NE(nullptr, sent);
  EXPECT_EQ(u"a.pdf", sent->GetFileName(0, 0));
  EXPECT_EQ(1, sent->GetFileState(0).hasFile);
  sim::SimHost::ClearSinkCalls();
  EXPECT_FALSE(host_->Script().FileTransferFailed(12, 1, u"ann@x", u"file-2"));
  EXPECT_EQ(0u, sim::UiPoster::PendingCount());
  host_->Script().SetMessageSound(1);
  EXPECT_EQ(1, messenger->QueryChatOptionC(1));
}

TEST_F(AttentionSimTest, APendingRequestAnswersItsLaterRunApart) {
  PendingRequestRecord record;
  record.laterText = u"later";
  Sim().AddPendingRequest(u"gif-x", record, 1, 0);
  Sim().AddPendingRequest(u"gif-y", record, 1);
  int now = 0;
  int later = 1;
  EXPECT_EQ(1, messenger->RunPendingRequest(u"gif-x", now));
  EXPECT_EQ(0, messenger->RunPendingRequest(u"gif-x", later));
  EXPECT_EQ(1, messenger->RunPendingRequest(u"gif-y", later));
}
