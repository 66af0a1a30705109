// What the simulated backend answers the main window about its status (chat switch, close
// setting, profile, messenger states, sessions' unread counts, pending requests), on the
// sample data set and as scripts change it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MessengerTestSupport.h"
#include "host/IAppClientState.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerSession.h"
#include "host/IUserProfile.h"
#include "sim/SinkTable.h"
#include "win32/Utf.h"

using namespace ns_kavo_messager;

namespace {

// Also records the contact-request rows, with the number of pending items the messenger
// holds while the sink hears of each.
class StatusSink : public simtest::RecordingSink {
 public:
  // Must be set before the sink is registered, because Note reads it without a null check.
  IKavoMessenger* messenger = nullptr;
  std::vector<std::string> requests;
  int OnContactRequestReceived(const WCHAR* jid, INT_PTR) override { return Note("received", jid); }
  int OnContactRequestRemoved(const WCHAR* jid) override { return Note("removed", jid); }

 private:
  int Note(const char* what, const WCHAR* jid) {
    requests.push_back(std::string(what) + " " + pt::Utf16ToUtf8(pt::WideView(jid)) + " with " +
                       std::to_string(messenger->GetPendingRequestCount()));
    return 0;
  }
};

// Runs each test against the simulated host with a recording sink attached. The sink is a member,
// so it has to be registered after the base set-up has made the messenger and taken off before the
// base tear-down runs.
class MainWindowStatusTest : public SimHostTest {
 protected:
  void SetUp() override {
    SimHostTest::SetUp();
    // A fatal failure in the base SetUp returns from that function only. Stopping here keeps host_
    // from being used and leaves messenger_ null, which TearDown checks for.
    if (HasFatalFailure()) return;
    messenger_ = &host_->Messenger();
    sink_.messenger = messenger_;
    messenger_->SetUISink(&sink_);
  }
  void TearDown() override {
    // The messenger holds a plain pointer to sink_, so it is cleared while the messenger still
    // exists and before the fixture's members go.
    if (messenger_) messenger_->SetUISink(nullptr);
    SimHostTest::TearDown();
  }

  // The unread messages of the sessions that show a count (false) or only a dot (true).
  int Unread(bool dotOnly) {
    // Each session falls into exactly one of the two sums, so Unread(false) plus Unread(true) is
    // the total over the sessions. A session that is muted moves its whole count from one sum to
    // the other.
    int total = 0;
    for (int i = 0; i < messenger_->GetSessionCount(); ++i) {
      IMessengerSession* session = messenger_->GetSessionAt(i);
      if (session && session->IsUnreadDotOnly() == dotOnly) total += session->GetUnreadCount();
    }
    return total;
  }
  std::vector<tagPendingRequestItem> Requests() {
    std::vector<tagPendingRequestItem> items;
    tagPendingRequestItem item;
    // The list ends at the first index the messenger refuses, so the loop needs no count. The one
    // item is reused, and push_back copies it.
    for (int i = 0; messenger_->GetPendingRequestAt(i, item); ++i) items.push_back(item);
    return items;
  }
  std::u16string Address(int index) {
    return std::u16string(pt::WideView(host_->App().GetWebAddress(index)));
  }

  // Stays null when the base set-up failed.
  sim::SimMessenger* messenger_ = nullptr;
  StatusSink sink_;
};

TEST_F(MainWindowStatusTest, TheSampleAnswersWithItsKnownValues) {
  sim::SimAppModule& app = host_->App();
  EXPECT_TRUE(app.IsChatEnabled());
  EXPECT_FALSE(app.IsNarrowLayoutForced());
  EXPECT_EQ(Address(44).rfind(u"https://", 0), 0u) << "the Information Barriers help topic";
  EXPECT_EQ(Address(12731).rfind(u"https://", 0), 0u);
  EXPECT_EQ(Address(12732).rfind(u"https://", 0), 0u);
  EXPECT_NE(Address(12731), Address(12732));
  // An index with no address gives empty text.
  EXPECT_EQ(Address(45), u"");
  EXPECT_NE(app.GetCopyService(), nullptr);
  EXPECT_TRUE(app.IsCopyToPhoneAllowed());
  ASSERT_NE(app.GetClientState(), nullptr);
  EXPECT_FALSE(app.GetClientState()->IsCloseToHide());
  EXPECT_EQ(app.GetClientState()->GetSessionLockRule(), 0);
  IUserProfile* profile = app.GetUserProfile();
  // No picture reads as empty text.
  EXPECT_EQ(pt::WideView(profile->GetPicturePath()), u"");
  EXPECT_EQ(profile->GetSessionTimeLimit(), 0);
  EXPECT_EQ(profile->GetSessionReferenceTime(), 0);
  EXPECT_EQ(profile->GetProfileOptions(), 0u);

  EXPECT_EQ(messenger_->GetMessengerState(), 1);
  EXPECT_EQ(messenger_->GetConnectionState(), 0);
  EXPECT_EQ(messenger_->GetIdleLimitMinutes(), 0);
  EXPECT_FALSE(messenger_->IsIdleCheckSuspended());
  // Five unread messages in sessions that show a count, one in the muted open studio.
  EXPECT_EQ(Unread(false), 5);
  EXPECT_EQ(Unread(true), 1);
  // The sample's sessions but the one the messenger only prepares.
  EXPECT_EQ(messenger_->GetSessionCount(), 14);
  // There are 14 sessions, so the valid indexes are 0 to 13. The index just past the end and a
  // negative one both give null.
  EXPECT_EQ(messenger_->GetSessionAt(14), nullptr);
  EXPECT_EQ(messenger_->GetSessionAt(-1), nullptr);
  // One waiting request to the user and one already accepted, which the own count leaves out.
  const std::vector<tagPendingRequestItem> items = Requests();
  // Fatal, because the lines below index items[0] and items[1].
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].firstId, u"sam@sim.local");
  EXPECT_EQ(items[0].state, PendingRequest_Waiting);
  EXPECT_FALSE(IsFinishedPendingRequestKind(items[0].kind));
  EXPECT_EQ(items[0].owner, messenger_->SelfJid());
  EXPECT_TRUE(IsFinishedPendingRequestKind(items[1].kind));
  EXPECT_EQ(messenger_->GetOwnRequestCount(), 1);
  // A refused index must leave the caller's item as it was: index 2 is one past the two requests,
  // and the marker text has to survive the call.
  tagPendingRequestItem untouched;
  untouched.firstId = u"kept";
  EXPECT_FALSE(messenger_->GetPendingRequestAt(2, untouched));
  EXPECT_EQ(untouched.firstId, u"kept");
  EXPECT_FALSE(messenger_->IsRequestTipShown());
  // None of the questions asked above may cause a call to a sink.
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty());
}

TEST_F(MainWindowStatusTest, TheModulesRequestsAreCountedAndLogged) {
  // The app module counts these requests itself, so they show up in ServiceRefreshes and not in
  // the messenger's call log checked below.
  host_->App().RequestServiceRefresh();
  host_->App().RequestServiceRefresh();
  EXPECT_EQ(host_->App().ServiceRefreshes(), 2);
  messenger_->SetRequestTipShown();
  EXPECT_TRUE(messenger_->IsRequestTipShown());
  // The whole log is compared, so asking IsRequestTipShown must not add a line of its own.
  EXPECT_EQ(messenger_->Calls().Lines(), (std::vector<std::string>{"SetRequestTipShown()"}));
  Pump();
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty()) << "neither is reported to a sink";
}

// A script line (or several), what it leaves behind once the next pump ran, and the rows of
// sim/SinkTable.h whose sink calls that pump made, in order.
struct StatusScriptRow {
  const char* name;
  const char* script;
  // Runs after the script's changes have been pumped, and is given the host so that it can
  // question the app module as well as the messenger.
  std::function<void(sim::SimHost&)> check;
  // Names of script requests, not of sink calls. An empty list states that the script must not
  // reach a sink at all.
  std::vector<const char*> requests;
};

// An unknown session gives -1, so it can't be mistaken for a known session with nothing unread,
// which gives 0.
int UnreadOf(sim::SimHost& host, const char16_t* sessionId) {
  IMessengerSession* session = host.Messenger().GetSessionById(sessionId);
  return session ? session->GetUnreadCount() : -1;
}

// False covers both a session that shows a count and an unknown one, so only a true answer proves
// that the session exists.
bool DotOnly(sim::SimHost& host, const char16_t* sessionId) {
  IMessengerSession* session = host.Messenger().GetSessionById(sessionId);
  return session && session->IsUnreadDotOnly();
}

// Each row runs as a separate test with its own fixture, so the expected numbers start from the
// sample data and not from the row above. The sample has two requests, one of them in the own
// count. A new row has to list its requests in the order its script makes them.
const StatusScriptRow kScriptRows[] = {
    {"the chat switch off",
     "app.SetChatEnabled 0",
     [](sim::SimHost& h) { EXPECT_FALSE(h.App().IsChatEnabled()); },
     {}},
    {"the narrow layout forced",
     "app.SetNarrowLayoutForced 1",
     [](sim::SimHost& h) { EXPECT_TRUE(h.App().IsNarrowLayoutForced()); },
     {}},
    {"closing hides the window",
     "app.SetCloseToHide 1",
     [](sim::SimHost& h) { EXPECT_TRUE(h.App().GetClientState()->IsCloseToHide()); },
     {}},
    {"the session-lock rule off",
     "app.SetSessionLockRule -1",
     [](sim::SimHost& h) { EXPECT_EQ(h.App().GetClientState()->GetSessionLockRule(), -1); },
     {}},
    {"no copy service",
     "app.SetCopyService 0",
     [](sim::SimHost& h) { EXPECT_EQ(h.App().GetCopyService(), nullptr); },
     {}},
    {"the copy hot key may not reach the phone",
     "app.SetCopyToPhoneAllowed 0",
     [](sim::SimHost& h) { EXPECT_FALSE(h.App().IsCopyToPhoneAllowed()); },
     {}},
    {"a notice link's address",
     "app.SetWebAddress 12732 \"https://other.example.com/p\"",
     [](sim::SimHost& h) {
       EXPECT_EQ(pt::WideView(h.App().GetWebAddress(12732)), u"https://other.example.com/p");
     },
     {}},
    {"the user's picture",
     "app.SetPicturePath \"C:\\\\Users\\\\Ada\\\\me.png\"",
     [](sim::SimHost& h) {
       // The path is unescaped twice. The C++ literal turns four backslashes into two, and the
       // script's quoted text turns those two into one, which gives C:\Users\Ada\me.png.
       EXPECT_EQ(pt::WideView(h.App().GetUserProfile()->GetPicturePath()),
                 u"C:\\Users\\Ada\\me.png");
     },
     {}},
    {"a session time limit and where it counts from",
     "app.SetSessionTimeLimit 30 1700000000123",
     [](sim::SimHost& h) {
       EXPECT_EQ(h.App().GetUserProfile()->GetSessionTimeLimit(), 30);
       // The time 1700000000123 doesn't fit in 32 bits, so this also shows that the script and the
       // profile keep the full 64-bit value.
       EXPECT_EQ(h.App().GetUserProfile()->GetSessionReferenceTime(), 1700000000123);
     },
     {}},
    {"the profile's option bits",
     "app.SetProfileOptions 0x10000000",
     [](sim::SimHost& h) { EXPECT_EQ(h.App().GetUserProfile()->GetProfileOptions(), 0x10000000u); },
     {}},
    {"a restricted messenger that keeps the chat tab",
     "messenger.SetMessengerState 2\nmessenger.SetSecondState 1",
     [](sim::SimHost& h) {
       // The line break in the script separates two commands, and both must have taken effect by
       // now.
       EXPECT_EQ(h.Messenger().GetMessengerState(), 2);
       EXPECT_EQ(h.Messenger().GetConnectionState(), 1);
     },
     {}},
    {"an idle limit while the check is suspended",
     "messenger.SetIdleLimit 10\nmessenger.SetIdleCheckSuspended 1",
     [](sim::SimHost& h) {
       EXPECT_EQ(h.Messenger().GetIdleLimitMinutes(), 10);
       EXPECT_TRUE(h.Messenger().IsIdleCheckSuspended());
     },
     {}},
    {"the own count fixed",
     "messenger.SetOwnRequestCount 5",
     [](sim::SimHost& h) { EXPECT_EQ(h.Messenger().GetOwnRequestCount(), 5); },
     {}},
    {"the own count counted again",
     "messenger.SetOwnRequestCount 5\nmessenger.SetOwnRequestCount -1",
     [](sim::SimHost& h) { EXPECT_EQ(h.Messenger().GetOwnRequestCount(), 1); },
     {}},
    {"the request tip marked as shown",
     "messenger.SetRequestTipShown 1",
     [](sim::SimHost& h) { EXPECT_TRUE(h.Messenger().IsRequestTipShown()); },
     {}},
    {"a request added at the end",
     "messenger.AddPendingRequest kind=0 state=1 firstId=\"bo@sim.local\" "
     "secondId=\"ada.quill@sim.local\" owner=\"ada.quill@sim.local\"",
     [](sim::SimHost& h) {
       tagPendingRequestItem item;
       // The sample fills indexes 0 and 1, so a request appended at the end is found at index 2.
       // It must be there before its fields are read, hence the fatal check.
       ASSERT_TRUE(h.Messenger().GetPendingRequestAt(2, item));
       EXPECT_EQ(item.kind, 0);
       EXPECT_EQ(item.state, 1);
       EXPECT_EQ(item.firstId, u"bo@sim.local");
       EXPECT_EQ(item.secondId, u"ada.quill@sim.local");
       EXPECT_EQ(item.owner, u"ada.quill@sim.local");
       // The sample's one waiting request plus this one, which is addressed to the user and still
       // waiting.
       EXPECT_EQ(h.Messenger().GetOwnRequestCount(), 2);
     },
     {"messenger.AddPendingRequest"}},
    {"a finished request added does not count",
     "messenger.AddPendingRequest kind=2 state=0 firstId=\"bo@sim.local\"",
     [](sim::SimHost& h) {
       // The list grows from 2 to 3, but a request of a finished kind stays out of the own count,
       // which remains 1.
       EXPECT_EQ(h.Messenger().GetPendingRequestCount(), 3);
       EXPECT_EQ(h.Messenger().GetOwnRequestCount(), 1);
     },
     {"messenger.AddPendingRequest"}},
    {"a request removed by its two ids",
     "messenger.RemovePendingRequest \"sam@sim.local\" \"ada.quill@sim.local\"",
     [](sim::SimHost& h) {
       // The removed request was the only one that counted, so the own count drops to 0 while the
       // accepted request stays in the list.
       EXPECT_EQ(h.Messenger().GetPendingRequestCount(), 1);
       EXPECT_EQ(h.Messenger().GetOwnRequestCount(), 0);
     },
     {"messenger.RemovePendingRequest"}},
    {"a request between other ids is not removed",
     "messenger.RemovePendingRequest \"ada.quill@sim.local\" \"sam@sim.local\"",
     [](sim::SimHost& h) { EXPECT_EQ(h.Messenger().GetPendingRequestCount(), 2); },
     {}},
    {"a session muted",
     "messenger.SetUnreadDotOnly \"alex@sim.local\" 1",
     [](sim::SimHost& h) { EXPECT_TRUE(DotOnly(h, u"alex@sim.local")); },
     {"messenger.SetUnreadDotOnly"}},
    {"an unknown session is not muted",
     "messenger.SetUnreadDotOnly \"nobody@sim.local\" 1",
     [](sim::SimHost& h) { EXPECT_EQ(h.Messenger().GetSessionById(u"nobody@sim.local"), nullptr); },
     {}},
    {"a buddy's message raises its session's unread count",
     "messenger.DeliverMessage \"alex@sim.local\" \"one more\"",
     [](sim::SimHost& h) { EXPECT_EQ(UnreadOf(h, u"alex@sim.local"), 2); },
     {"messenger.DeliverMessage"}},
};

// GoogleTest doesn't let TEST_F and TEST_P share one suite, so the parameterized rows need a class
// of their own. It inherits the set-up, the sink and the helpers.
class MainWindowStatusScriptTest : public MainWindowStatusTest,
                                   public ::testing::WithParamInterface<StatusScriptRow> {};

TEST_P(MainWindowStatusScriptTest, LeavesWhatTheScriptSaysAndRaisesItsRows) {
  const StatusScriptRow& row = GetParam();
  RunScript(row.script);
  // A fatal failure inside RunScript returns only from that helper. Going on would check a host on
  // which the script hasn't fully run.
  if (HasFatalFailure()) return;
  row.check(*host_);
  std::vector<std::string> ops;
  // One request can stand for several sink calls, so the expected list is built by joining the
  // calls of each request in the row's order.
  for (const char* request : row.requests)
    for (const std::string& op : sim::SinkOpsFor(request)) ops.push_back(op);
  // The complete lists are compared, so an extra call, a missing one or a changed order fails the
  // row.
  EXPECT_EQ(sim::SimHost::SinkCalls(), ops);
}

INSTANTIATE_TEST_SUITE_P(Scripts, MainWindowStatusScriptTest, ::testing::ValuesIn(kScriptRows),
                         RowTestName<StatusScriptRow>);

// A change the messenger reports reaches its data on the next pump, just before the sink
// hears of it, never inside the script's call.
TEST_F(MainWindowStatusTest, ReportedChangesLandOnTheNextPumpBeforeTheSinkHears) {
  tagPendingRequestItem item;
  item.firstId = u"bo@sim.local";
  item.owner = messenger_->SelfJid();
  host_->Script().AddPendingRequest(item);
  // The true answer means that such a request was found. The removal itself still waits for the
  // pump, as the unchanged count below shows.
  EXPECT_TRUE(host_->Script().RemovePendingRequest(u"sam@sim.local", u"ada.quill@sim.local"));
  EXPECT_TRUE(host_->Script().SetUnreadDotOnly(u"design-team@groups.sim.local", 1));
  host_->Script().DeliverMessage(u"bo@sim.local", u"new session");
  // Four changes are queued by now, yet all three numbers are still those of the untouched sample.
  EXPECT_EQ(messenger_->GetPendingRequestCount(), 2);
  EXPECT_EQ(Unread(false), 5);
  EXPECT_EQ(Unread(true), 1);

  Pump();
  // The changes land one at a time in the order they were made: 2 requests become 3 with bo's, and
  // the sink hears of it, then 2 again without sam's. If they were all applied before the first
  // call, both lines would say 2.
  EXPECT_EQ(sink_.requests, (std::vector<std::string>{"received bo@sim.local with 3",
                                                      "removed sam@sim.local with 2"}));
  const std::vector<tagPendingRequestItem> items = Requests();
  ASSERT_EQ(items.size(), 2u);
  // Removing sam's request, which was first, moves kim's up to index 0. Bo's was appended behind
  // it.
  EXPECT_EQ(items[0].firstId, u"kim@sim.local");
  EXPECT_EQ(items[1].firstId, u"bo@sim.local");
  // The design team's two unread messages now show as a dot; bo's new session shows a count.
  EXPECT_EQ(Unread(false), 4);
  // Dots: 1 + 2 = 3. Counts: 5 - 2 + 1 = 4.
  EXPECT_EQ(Unread(true), 3);
  // Delivering to a buddy without a session creates one, so 14 becomes 15.
  EXPECT_EQ(messenger_->GetSessionCount(), 15);
  EXPECT_EQ(sim::SimHost::SinkCalls(),
            sim::SinkOpsForAll({"messenger.AddPendingRequest", "messenger.RemovePendingRequest",
                                "messenger.SetUnreadDotOnly", "messenger.DeliverMessage"}));
}

}  // namespace
