// The simulated messenger's deleted and removed sessions, disabled accounts, waiting
// buddies, memberships and connection states: what changes at once and which sink rows the
// next pump raises.

#include "MessengerTestSupport.h"

#include "host/IMessengerBuddy.h"
#include "sim/SimScript.h"
#include "sim/SinkTable.h"
#include "sim/UiPoster.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ns_kavo_messager;

namespace {

using MessengerSessionsTest = simtest::MessengerTest;

TEST_F(MessengerSessionsTest, ADeletedSessionGoesAtOnceAndIsReportedAsRemoved) {
  ASSERT_NE(nullptr, messenger->GetSessionById(u"ann@x"));
  EXPECT_TRUE(messenger->DeleteSession(u"ann@x", 1, 1));
  EXPECT_EQ(nullptr, messenger->GetSessionById(u"ann@x"));
  Pump();
  EXPECT_EQ(sim::SinkOpsFor("messenger.DeleteSession"), sim::SimHost::SinkCalls());
  sim::SimHost::ClearSinkCalls();
  // Gone already, unknown or empty: refused, nothing raised.
  EXPECT_FALSE(messenger->DeleteSession(u"ann@x", 1, 1));
  EXPECT_FALSE(messenger->DeleteSession(u"nobody@x", 1, 1));
  EXPECT_FALSE(messenger->DeleteSession(u"", 1, 1));
  EXPECT_EQ(0u, sim::UiPoster::PendingCount());
}

TEST_F(MessengerSessionsTest, EachServerEventRaisesItsRow) {
  struct Row {
    const char* request;
    std::function<bool()> run;
  };
  sim::SimScript& script = host_->Script();
  const Row rows[] = {
      {"messenger.SessionsRemoved", [&] { return script.SessionsRemoved(u"ann@x"); }},
      {"messenger.DisableBuddyAccount", [&] { return script.DisableBuddyAccount(u"bob@x"); }},
      {"messenger.AddWaitingBuddy",
       [&] {
         script.AddWaitingBuddy(u"bob@x");
         return true;
       }},
      {"messenger.SetBuddyState", [&] { return script.SetBuddyState(u"bob@x", 3, 1); }},
      {"messenger.ConnectionState",
       [&] {
         script.ConnectionState(18);
         return true;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.request);
    sim::SimHost::ClearSinkCalls();
    ASSERT_TRUE(row.run());
    Pump();
    EXPECT_EQ(sim::SinkOpsFor(row.request), sim::SimHost::SinkCalls());
  }
  EXPECT_EQ(nullptr, messenger->GetSessionById(u"ann@x"));
  IMessengerBuddy* bob = messenger->GetBuddyWithJid(u"bob@x", 0, 0);
  ASSERT_NE(nullptr, bob);
  EXPECT_EQ(BuddyAccount_Disabled, bob->GetAccountStatus());
  EXPECT_EQ(3, bob->GetStateCode());
  EXPECT_TRUE(bob->IsStateFlagSet());
  EXPECT_FALSE(messenger->IsConnected());
  // Unknown ids raise nothing.
  sim::SimHost::ClearSinkCalls();
  EXPECT_FALSE(script.SessionsRemoved(u"nobody@x"));
  EXPECT_FALSE(script.DisableBuddyAccount(u"nobody@x"));
  EXPECT_FALSE(script.SetBuddyState(u"nobody@x", 3, 1));
  EXPECT_EQ(0u, sim::UiPoster::PendingCount());
}

TEST_F(MessengerSessionsTest, WaitingBuddiesKeepTheirOrderUntilReleased) {
  host_->Script().AddWaitingBuddy(u"bob@x");
  host_->Script().AddWaitingBuddy(u"ann@x");
  host_->Script().AddWaitingBuddy(u"bob@x");
  IdList ids;
  messenger->GetWaitingBuddyIds(ids);
  EXPECT_EQ((IdList{u"bob@x", u"ann@x"}), ids);
  IdSet watched;
  ASSERT_TRUE(messenger->GetAlertWatchList(watched));
  EXPECT_EQ((IdSet{u"ann@x", u"bob@x"}), watched);
  messenger->KeepWaitingBuddy(u"bob@x");
  messenger->ReleaseWaitingBuddy(u"bob@x");
  messenger->GetWaitingBuddyIds(ids);
  EXPECT_EQ((IdList{u"ann@x"}), ids);
}

}  // namespace
