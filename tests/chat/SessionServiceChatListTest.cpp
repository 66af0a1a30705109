// The session service's chat-list and star marks over the simulated messenger: which
// sessions may join the list, the ids the chat list is drawn from and the starred ids with
// what they leave out, the inverted star mark of some sessions, hub 303 on accepted changes
// only, and the blocked buddies.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "chat/SessionServiceDataSet.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerSession.h"
#include "module/NotificationIds.h"
#include "sim/messenger/SimBuddy.h"
#include "sim/messenger/SimMessenger.h"
#include "support/module/HubRecorder.h"
#include "vadorar/Time.h"
#include "win32/Utf.h"

namespace {

using pt::test::HubEvent;

SessionIdList SessionIds(std::initializer_list<const WCHAR*> ids) {
  SessionIdList out;
  for (const WCHAR* id : ids) out.emplace_back(id);
  return out;
}

std::string Line(const char* op, const std::string& a, const std::string& b) {
  return std::string(op) + "(" + a + "," + b + ")";
}

class SessionServiceChatListTest : public pt::test::SessionServiceFixture {};

TEST_F(SessionServiceChatListTest, OnlySessionsThatCanBeShownJoinTheChatList) {
  struct Row {
    const char* name;
    const WCHAR* id;
    bool answer;
    std::vector<std::string> requests;
  };
  const Row rows[] = {
      {"a starred session", u"chatty@sim.local", false, {}},
      {"the contact-request session", u"ContactRequestSessionID", false, {}},
      {"a blocked buddy", u"blocky@sim.local", false, {}},
      {"a list-excluded buddy", u"excluded@sim.local", false, {}},
      {"already listed", u"quinn@sim.local", true, {}},
      {"empty", u"", false, {}},
      {"a new one", u"pat@sim.local", true, {"SetInChatList(pat@sim.local,1)"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t before = CallCount();
    EXPECT_EQ(service->ShowSessionInRecentList(row.id), row.answer);
    EXPECT_EQ(CallsSince(before), row.requests);
  }
  EXPECT_TRUE(service->IsSessionInRecentList(u"pat@sim.local"));
  EXPECT_TRUE(service->IsSessionInRecentList(u"chatty@sim.local"))
      << "a refusal leaves the messenger's mark alone";
}

TEST_F(SessionServiceChatListTest, RemovingWithClearReadsTheSessionFirst) {
  size_t before = CallCount();
  EXPECT_TRUE(service->HideSessionFromRecentList(u"quinn@sim.local", 1));
  EXPECT_EQ(CallsSince(before), (std::vector<std::string>{"SetReadByUser(quinn@sim.local)",
                                                          "ClearUnreadState(quinn@sim.local)",
                                                          "SetInChatList(quinn@sim.local,0)"}));
  EXPECT_FALSE(service->IsSessionInRecentList(u"quinn@sim.local"));
  ns_kavo_messager::IMessengerSession* quinn = service->GetSession(u"quinn@sim.local", 0);
  ASSERT_NE(quinn, nullptr);
  EXPECT_EQ(quinn->GetUnreadCount(), 0);

  before = CallCount();
  EXPECT_TRUE(service->HideSessionFromRecentList(u"pat@sim.local", 0)) << "not listed";
  EXPECT_EQ(CallsSince(before), std::vector<std::string>{});
}

TEST_F(SessionServiceChatListTest, TheChatListHoldsUnreadSessionsOnceAndOnlyShowableOnes) {
  // The caller's list comes in too; an id the messenger has no session for is dropped.
  SessionIdList ids = SessionIds({u"ghost@sim.local"});
  const size_t before = CallCount();
  service->GetChatListSessionIds(ids, 0);
  // Unread: pat (a message), nameless (the second counter); quinn, blocky and chatty too but
  // listed, blocked and starred. quinn comes from the walk, the messenger's own list and
  // its mark and is listed once; blocky and excluded are dropped.
  EXPECT_EQ(ids, SessionIds({u"chatty@sim.local", u"nameless@sim.local", u"pat@sim.local",
                             u"quinn@sim.local"}));
  const std::vector<std::string> added = CallsSince(before);
  EXPECT_EQ(std::count(added.begin(), added.end(), "SetInChatList(pat@sim.local,1)"), 1);
  EXPECT_EQ(std::count(added.begin(), added.end(), "SetInChatList(nameless@sim.local,1)"), 1);
  EXPECT_EQ(added.size(), 2u) << "nothing else is written";
  EXPECT_TRUE(service->IsSessionInRecentList(u"pat@sim.local"));
  EXPECT_TRUE(service->IsSessionInRecentList(u"nameless@sim.local"));
  EXPECT_FALSE(service->IsSessionInRecentList(u"blocky@sim.local"));
}

TEST_F(SessionServiceChatListTest, TheListStaysSortedAndFilteredAsSessionsChange) {
  // Each change is applied on top of the ones before; the list asked afresh afterwards must
  // be what a full filter and sort gives: a blocked group that empties or fills again, a
  // session listed in the middle of the order, a session the messenger drops.
  struct Step {
    const char* name;
    std::function<void(sim::SimMessenger&)> change;
    SessionIdList expected;
  };
  const Step steps[] = {
      {"nobody blocked",
       [](sim::SimMessenger& m) {
         m.UnblockBuddies({u"blocky@sim.local", u"gone@sim.local"});
       },
       SessionIds({u"blocky@sim.local", u"chatty@sim.local", u"nameless@sim.local",
                   u"pat@sim.local", u"quinn@sim.local"})},
      {"a group listed between others",
       [](sim::SimMessenger& m) { m.SetInChatList(u"posting-0@groups.sim.local", true); },
       SessionIds({u"blocky@sim.local", u"chatty@sim.local", u"nameless@sim.local",
                   u"pat@sim.local", u"posting-0@groups.sim.local", u"quinn@sim.local"})},
      {"one blocked again", [](sim::SimMessenger& m) { m.BlockBuddies({u"pat@sim.local"}); },
       SessionIds({u"blocky@sim.local", u"chatty@sim.local", u"nameless@sim.local",
                   u"posting-0@groups.sim.local", u"quinn@sim.local"})},
      {"a listed session removed",
       [](sim::SimMessenger& m) { m.RemoveSession(u"quinn@sim.local"); },
       SessionIds({u"blocky@sim.local", u"chatty@sim.local", u"nameless@sim.local",
                   u"posting-0@groups.sim.local"})},
      {"a group marked off the list",
       [](sim::SimMessenger& m) { m.SetInChatList(u"posting-0@groups.sim.local", false); },
       SessionIds({u"blocky@sim.local", u"chatty@sim.local", u"nameless@sim.local"})},
      {"a new session with an unread message, first in order",
       [](sim::SimMessenger& m) { m.AddBulkSession(u"aaron@sim.local", 1, 1); },
       SessionIds(
           {u"aaron@sim.local", u"blocky@sim.local", u"chatty@sim.local", u"nameless@sim.local"})},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(Host().Messenger());
    // The sim's state was written directly, where a server would report the change.
    service->DropKeptChatList();
    SessionIdList ids;
    service->GetChatListSessionIds(ids, 0);
    EXPECT_EQ(ids, step.expected);
  }
}

TEST_F(SessionServiceChatListTest, ManySessionsGiveWhatEachOneAloneWould) {
  // More sessions than the walk takes at a time, with the listed, unread, list-excluded and
  // blocked ones spread over them so that each kind falls at every place in a stretch.
  SessionIdList base;
  service->GetChatListSessionIds(base, 0);
  sim::SimMessenger& messenger = Host().Messenger();
  std::set<std::u16string> expected;
  for (const Vrel::CStringW& id : base) expected.insert(std::u16string(id.GetString()));
  ns_kavo_messager::IdList blocked;
  for (int i = 0; i < 150; ++i) {
    const std::u16string jid = sim::NumberedText(u"walk-", 1000 + i) + u"@sim.local";
    const bool listed = i % 3 == 0;
    const bool unread = i % 4 == 1;
    const bool excluded = i % 7 == 2;
    const bool isBlocked = i % 11 == 5;
    messenger.AddBulkSession(jid, 1, unread ? 1 : 0);
    if (listed) messenger.SetInChatList(jid.c_str(), true);
    if (excluded) messenger.EditBuddy(jid)->listExcluded = true;
    if (isBlocked) blocked.push_back(jid);
    if ((listed || unread) && !excluded && !isBlocked) expected.insert(jid);
  }
  ASSERT_TRUE(messenger.BlockBuddies(blocked));
  service->DropKeptChatList();
  SessionIdList ids;
  service->GetChatListSessionIds(ids, 0);
  SessionIdList want;
  for (const std::u16string& id : expected) want.emplace_back(id.c_str());
  EXPECT_EQ(ids, want);
  // Asked again, the unread ones are now listed and nothing changes.
  SessionIdList again;
  service->GetChatListSessionIds(again, 0);
  EXPECT_EQ(again, want);
}

TEST_F(SessionServiceChatListTest, TheKeptListIsWhatAFreshWalkGivesAfterEveryChange) {
  // Each change lands on the ones before, made through the service or reported by the
  // messenger (where the sim's state is written directly, the step makes the report a server
  // would, or none where a server may tell nobody: a session that comes or goes); nothing
  // drops the kept answer by hand. The answer asked right after it (kept or walked again) must
  // be what a walk from scratch gives. `changes` says the change moves the answer, so a kept
  // answer that missed it would show.
  struct Step {
    const char* name;
    int starredApart;
    bool changes;
    std::function<void(CChatSessionService&, sim::SimMessenger&)> change;
  };
  const Step steps[] = {
      {"listed through the service", 0, true,
       [](CChatSessionService& s, sim::SimMessenger&) {
         s.ShowSessionInRecentList(u"posting-0@groups.sim.local");
       }},
      {"taken off and read through the service", 0, true,
       [](CChatSessionService& s, sim::SimMessenger&) {
         s.HideSessionFromRecentList(u"nameless@sim.local", 1);
       }},
      {"made active now", 0, false,
       [](CChatSessionService& s, sim::SimMessenger&) { s.SetSessionActiveNow(u"pat@sim.local"); }},
      {"the starred ones apart", 1, true, [](CChatSessionService&, sim::SimMessenger&) {}},
      {"starred through the service", 1, true,
       [](CChatSessionService& s, sim::SimMessenger&) { s.StarSession(u"pat@sim.local"); }},
      {"unstarred through the service, its unread messages list it again", 1, true,
       [](CChatSessionService& s, sim::SimMessenger&) { s.UnstarSession(u"pat@sim.local", 0); }},
      {"a message arrives in a session off the list", 1, true,
       [this](CChatSessionService&, sim::SimMessenger&) {
         Host().Script().DeliverMessage(u"nameless@sim.local", u"back again");
       }},
      {"a listed buddy blocked", 1, true,
       [](CChatSessionService&, sim::SimMessenger& m) { m.BlockBuddies({u"quinn@sim.local"}); }},
      {"unblocked again", 1, true,
       [](CChatSessionService&, sim::SimMessenger& m) { m.UnblockBuddies({u"quinn@sim.local"}); }},
      {"a listed buddy excluded from the list", 1, true,
       [](CChatSessionService&, sim::SimMessenger& m) {
         m.EditBuddy(u"quinn@sim.local")->listExcluded = true;
         m.Sink()->OnBuddiesInfoUpdated({u"quinn@sim.local"});
       }},
      {"a listed session removed", 1, true,
       [](CChatSessionService&, sim::SimMessenger& m) {
         m.RemoveSession(u"posting-0@groups.sim.local");
       }},
      {"a new session with an unread message", 1, true,
       [](CChatSessionService&, sim::SimMessenger& m) {
         m.AddBulkSession(u"aaron@sim.local", 1, 1);
       }},
  };
  SessionIdList before;
  service->GetChatListSessionIds(before, 0);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(*service, Host().Messenger());
    Pump();
    SessionIdList answer;
    service->GetChatListSessionIds(answer, step.starredApart);
    service->DropKeptChatList();
    SessionIdList fresh;
    service->GetChatListSessionIds(fresh, step.starredApart);
    EXPECT_EQ(answer, fresh);
    EXPECT_EQ(fresh != before, step.changes);
    before = fresh;
  }
}

TEST_F(SessionServiceChatListTest, StarredApartTakesTheStarredSessionsOffTheList) {
  SessionIdList ids;
  const size_t before = CallCount();
  service->GetChatListSessionIds(ids, 1);
  EXPECT_EQ(ids, SessionIds({u"nameless@sim.local", u"pat@sim.local", u"quinn@sim.local"}));
  const std::vector<std::string> requests = CallsSince(before);
  EXPECT_EQ(std::count(requests.begin(), requests.end(), "SetInChatList(chatty@sim.local,0)"), 1);
  EXPECT_FALSE(service->IsSessionInRecentList(u"chatty@sim.local"));
}

TEST_F(SessionServiceChatListTest, StarringWritesTheMarkAndTellsTheHubOnlyWhenAccepted) {
  struct Row {
    const char* name;
    const WCHAR* id;
    int starValue;    // what starring writes
    int unstarValue;  // what unstarring writes
    bool accepted;
  };
  const Row rows[] = {
      {.name = "a one-to-one session",
       .id = u"pat@sim.local",
       .starValue = 1,
       .unstarValue = 0,
       .accepted = true},
      {.name = "a group",
       .id = u"posting-0@groups.sim.local",
       .starValue = 1,
       .unstarValue = 0,
       .accepted = true},
      {.name = "the contact-request session: inverted",
       .id = u"ContactRequestSessionID",
       .starValue = 0,
       .unstarValue = 1,
       .accepted = true},
      {.name = "a restricted channel: inverted",
       .id = u"restricted@groups.sim.local",
       .starValue = 0,
       .unstarValue = 1,
       .accepted = true},
      {.name = "no such session: refused",
       .id = u"nobody@sim.local",
       .starValue = 1,
       .unstarValue = 0,
       .accepted = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string id = pt::Utf16ToUtf8(row.id);
    pt::test::HubRecorder hub({kNotifySessionStarChanged});
    size_t before = CallCount();
    EXPECT_EQ(service->StarSession(row.id), row.accepted);
    // The chat list asks for the details of a buddy whose new row has no name yet.
    EXPECT_EQ(CallsOtherThan(before, "RefreshBuddyInfo("),
              std::vector<std::string>{Line("SetStarMark", id, std::to_string(row.starValue))});
    EXPECT_EQ(service->IsSessionStarred(row.id), row.accepted);
    const WPARAM address = reinterpret_cast<WPARAM>(row.id);
    if (row.accepted) {
      EXPECT_EQ(hub.Events(), (std::vector<HubEvent>{{kNotifySessionStarChanged, address, 0}}));
    } else {
      EXPECT_TRUE(hub.Events().empty());
    }
    hub.Clear();

    before = CallCount();
    EXPECT_EQ(service->UnstarSession(row.id, 5), row.accepted);
    EXPECT_EQ(CallsOtherThan(before, "RefreshBuddyInfo("),
              std::vector<std::string>{Line("SetStarMark", id, std::to_string(row.unstarValue))});
    EXPECT_FALSE(service->IsSessionStarred(row.id));
    if (row.accepted) {
      EXPECT_EQ(hub.Events(), (std::vector<HubEvent>{{kNotifySessionStarChanged, address, 1}}))
          << "the flag reduced to 1";
    } else {
      EXPECT_TRUE(hub.Events().empty());
    }
  }
  EXPECT_FALSE(service->StarSession(u""));
}

TEST_F(SessionServiceChatListTest, TheInvertedMarkReadsStarredWhenStoredAsZero) {
  // Stored 1: not starred for the contact-request session, starred for a plain one.
  EXPECT_FALSE(service->IsSessionStarred(u"ContactRequestSessionID"));
  EXPECT_TRUE(service->IsSessionStarred(u"chatty@sim.local"));
  // Stored 0 (nothing given): starred for a restricted channel only.
  EXPECT_TRUE(service->IsSessionStarred(u"restricted@groups.sim.local"));
  EXPECT_FALSE(service->IsSessionStarred(u"pat@sim.local"));
  EXPECT_FALSE(service->IsSessionStarred(u""));
}

TEST_F(SessionServiceChatListTest, StarredIdsLeaveOutWhatCannotBeShown) {
  SessionIdList ids = SessionIds({u"stale@sim.local"});
  // The messenger's starred list reads the inverted marks as the service does: ada.quill,
  // chatty, excluded and old (disabled) stored 1, and the six channels under the posting
  // restriction stored 0 (the sample's and the four above); the contact-request session
  // (stored 1) is not starred.
  EXPECT_EQ(service->GetStarredSessionIds(ids), 10);
  // List-excluded and disabled buddies go; the user's own session stays in mode 1.
  EXPECT_EQ(ids, SessionIds({u"ada.quill@sim.local", u"announce@channels.sim.local",
                             u"chatty@sim.local", u"flags-c@groups.sim.local",
                             u"news@channels.sim.local", u"restricted-e@groups.sim.local",
                             u"restricted-ga@groups.sim.local", u"restricted@groups.sim.local"}));

  // Starred now, the flagged entry's session is listed, once.
  ASSERT_TRUE(service->StarSession(u"ContactRequestSessionID"));
  service->GetStarredSessionIds(ids);
  EXPECT_EQ(ids, SessionIds({u"ContactRequestSessionID", u"ada.quill@sim.local",
                             u"announce@channels.sim.local", u"chatty@sim.local",
                             u"flags-c@groups.sim.local", u"news@channels.sim.local",
                             u"restricted-e@groups.sim.local", u"restricted-ga@groups.sim.local",
                             u"restricted@groups.sim.local"}));
}

class StarredInModeTwoTest : public pt::test::SessionServiceFixture {
 protected:
  void EditMessenger(Json::Value& messenger) override { messenger["mode"] = 2; }
};

TEST_F(StarredInModeTwoTest, TheUsersOwnSessionIsNeverStarred) {
  SessionIdList ids;
  service->GetStarredSessionIds(ids);
  EXPECT_EQ(ids, SessionIds({u"announce@channels.sim.local", u"chatty@sim.local",
                             u"flags-c@groups.sim.local", u"news@channels.sim.local",
                             u"restricted-e@groups.sim.local", u"restricted-ga@groups.sim.local",
                             u"restricted@groups.sim.local"}));
}

TEST_F(SessionServiceChatListTest, ActiveNowHandsTheSessionTheServersTime) {
  const size_t before = CallCount();
  service->SetSessionActiveNow(u"pat@sim.local");
  service->SetSessionActiveNow(u"nobody@sim.local");
  service->SetSessionActiveNow(u"");
  EXPECT_EQ(CallsSince(before),
            std::vector<std::string>{
                Line("SetActiveTime", "pat@sim.local", std::to_string(Vrel::Time::MM_Svr_Now()))});
}

TEST_F(SessionServiceChatListTest, BlockedJidsAreTheActiveMembersOfGroup61) {
  SessionIdList jids = SessionIds({u"given@sim.local"});
  service->GetBlockedBuddyJids(jids, 0);
  EXPECT_EQ(jids, SessionIds({u"given@sim.local", u"blocky@sim.local"}))
      << "appended; gone is inactive";
  EXPECT_TRUE(service->HasBlockedBuddies());

  ASSERT_TRUE(service->StarSession(u"blocky@sim.local"));
  jids.clear();
  service->GetBlockedBuddyJids(jids, 1);
  EXPECT_EQ(jids, SessionIdList{}) << "a starred one is skipped on request";
  service->GetBlockedBuddyJids(jids, 0);
  EXPECT_EQ(jids, SessionIds({u"blocky@sim.local"}));
  EXPECT_TRUE(service->HasBlockedBuddies()) << "the unfiltered list counts";
}

}  // namespace
