// What the simulated backend answers the chat list: the unread counts of muted sessions and
// of mentions, activity times, the groups' and buddies' marks, the starred messages by
// session, the newest contact request and the robot link; and the server's own changes the
// script makes (a session starred, the system-notification flag, sessions listed in bulk).
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerGroup.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IYLPTAppAPI.h"
#include "sim/SinkTable.h"
#include "vadorar/Time.h"
#include "tests/sim/MessengerTestSupport.h"

namespace {

using namespace ns_kavo_messager;

// The user, a peer hidden from chat and a robot; a plain chat, a group chat, a muted group,
// a muted broadcast channel and a starred restricted channel, each with unread messages
// that mention the user or not.
constexpr const char* kListData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "app": {"robotLink": "https://apps.example.com/robots"},
  "buddies": [
    {"jid": "me@x", "name": "Me"},
    {"jid": "ann@x", "name": "Ann", "hiddenFromChat": true},
    {"jid": "bot@x", "name": "Bot", "robot": true, "robotReady": true}
  ],
  "sessions": [
    {"id": "ann@x", "activityTime": 1500000},
    {"id": "g@x", "group": true, "name": "G", "members": ["me@x", "ann@x"], "public": true},
    {"id": "quiet@x", "group": true, "name": "Quiet", "members": ["me@x", "ann@x"],
     "muted": true},
    {"id": "news@x", "group": true, "name": "News", "members": ["me@x", "ann@x"],
     "muted": true, "channel": true, "broadcast": true},
    {"id": "bot@x"}
  ],
  "messages": [
    {"session": "ann@x", "id": "a-1", "sender": "ann@x", "body": "hi", "time": 1000000},
    {"session": "g@x", "id": "g-1", "sender": "ann@x", "body": "plain", "time": 2000000,
     "read": false},
    {"session": "g@x", "id": "g-2", "sender": "ann@x", "body": "@Me look", "time": 3000000,
     "read": false, "mentions": [{"jid": "me@x", "start": 0, "end": 3, "type": 1}]},
    {"session": "quiet@x", "id": "q-1", "sender": "ann@x", "body": "one", "time": 2000000,
     "read": false},
    {"session": "quiet@x", "id": "q-2", "sender": "ann@x", "body": "two", "time": 2500000,
     "read": false},
    {"session": "news@x", "id": "n-1", "sender": "ann@x", "body": "@Me news", "time": 4000000,
     "read": false, "mentions": [{"jid": "me@x", "start": 0, "end": 3, "type": 1}]},
    {"session": "news@x", "id": "n-2", "sender": "ann@x", "body": "more", "time": 5000000,
     "read": false}
  ],
  "pins": {"starred": [{"session": "g@x", "msg": "g-2"}, {"session": "g@x", "msg": "g-1"},
                       {"session": "news@x", "msg": "n-2"}]},
  "systemNotices": [
    {"id": "r-2", "requester": "ann@x", "time": 7500000},
    {"id": "r-1", "requester": "ann@x", "time": 3000000}
  ]
})";

class ChatListAnswersTest : public SimHostTest {
 protected:
  const char* DataText() const override { return kListData; }
  void SetUp() override {
    SimHostTest::SetUp();
    if (host_) host_->Messenger().SetUISink(&sink_);
  }
  void TearDown() override {
    if (host_) host_->Messenger().SetUISink(nullptr);
    SimHostTest::TearDown();
  }
  IKavoMessenger& M() { return host_->Messenger(); }
  // The session of the data set (or of the script's bulk); the test stops without it.
  IMessengerSession& S(const char16_t* id) {
    IMessengerSession* session = M().GetSessionById(id);
    if (!session) throw std::runtime_error("no such session");
    return *session;
  }
  simtest::RecordingSink sink_;
};

struct UnreadRow {
  const char* name;
  const char16_t* session;
  int unread;
  int badge;
  int priority;
  bool atMe;
};

TEST_F(ChatListAnswersTest, MutedSessionsCountOnlyOutsideTheBadgeAndMentionsRaiseThePriority) {
  const UnreadRow rows[] = {
      {.name = "read chat",
       .session = u"ann@x",
       .unread = 0,
       .badge = 0,
       .priority = 0,
       .atMe = false},
      {.name = "group with a mention",
       .session = u"g@x",
       .unread = 2,
       .badge = 1,
       .priority = 1,
       .atMe = true},
      {.name = "muted group without a mention",
       .session = u"quiet@x",
       .unread = 2,
       .badge = 0,
       .priority = 0,
       .atMe = false},
      {.name = "muted channel with a mention",
       .session = u"news@x",
       .unread = 2,
       .badge = 0,
       .priority = 1,
       .atMe = true},
  };
  for (const UnreadRow& row : rows) {
    SCOPED_TRACE(row.name);
    IMessengerSession& s = S(row.session);
    EXPECT_EQ(s.GetUnreadCount(), row.unread);
    EXPECT_EQ(s.GetUnreadBadgeCount(), row.badge);
    EXPECT_EQ(s.GetPriorityUnreadCount(), row.priority);
    EXPECT_EQ(s.HasUnreadAtMe(), row.atMe);
    // Reading clears all of it.
    s.MarkAllRead();
    EXPECT_EQ(s.GetUnreadCount(), 0);
    EXPECT_EQ(s.GetUnreadBadgeCount(), 0);
    EXPECT_EQ(s.GetPriorityUnreadCount(), 0);
    EXPECT_FALSE(s.HasUnreadAtMe());
  }
}

TEST_F(ChatListAnswersTest, CountsTheServerReportsStandUntilTheSessionIsRead) {
  RunScript("messenger.SetUnreadCounts \"g@x\" -3 -1 -2\n");
  IMessengerSession& g = S(u"g@x");
  EXPECT_EQ(g.GetUnreadCount(), -3);
  EXPECT_EQ(g.GetUnreadBadgeCount(), -1);
  EXPECT_EQ(g.GetPriorityUnreadCount(), -2);
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("messenger.SetUnreadCounts"));
  g.MarkAllRead();
  EXPECT_EQ(g.GetUnreadCount(), 0);
  EXPECT_EQ(g.GetUnreadBadgeCount(), 0);
  EXPECT_EQ(g.GetPriorityUnreadCount(), 0);
  Pump();
  sim::SimHost::ClearSinkCalls();
  EXPECT_FALSE(host_->Script().SetUnreadCounts(u"nobody@x", 1, 1, 1));
  Pump();
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty());
}

TEST_F(ChatListAnswersTest, TheActivityTimeIsTheLaterOfTheLastMessageAndTheSetTime) {
  // The data set's time is later than ann's one message; g's last message is all it has.
  EXPECT_EQ(S(u"ann@x").GetActivityTime(), 1500000);
  EXPECT_EQ(S(u"g@x").GetActivityTime(), 3000000);
  EXPECT_EQ(S(u"bot@x").GetActivityTime(), 0);
  S(u"g@x").SetActiveTime(8000000);
  EXPECT_EQ(S(u"g@x").GetActivityTime(), 8000000);
  S(u"g@x").SetActiveTime(1);
  EXPECT_EQ(S(u"g@x").GetActivityTime(), 3000000) << "an earlier time leaves the last message";
  // A message that comes later moves it on.
  host_->Script().DeliverMessage(u"ann@x", u"later");
  Pump();
  const IMessengerMessage* last = S(u"ann@x").GetLastMessage();
  ASSERT_NE(last, nullptr);
  EXPECT_GT(last->GetServerTime(), 1500000);
  EXPECT_EQ(S(u"ann@x").GetActivityTime(), last->GetServerTime());
  // The server stamps it by its clock (the data set's times are far older), so the chat
  // list shows it as today's.
  EXPECT_GE(last->GetServerTime(), Vrel::Time::MM_Svr_Now());
  EXPECT_LE(last->GetServerTime(), Vrel::Time::MM_Svr_Now() + 10000);
}

TEST_F(ChatListAnswersTest, GroupsAndBuddiesCarryTheirChatListMarks) {
  struct Row {
    const char16_t* group;
    bool groupChat, channel, broadcast, publicMark;
  };
  for (const Row& row :
       {Row{u"g@x", true, false, false, true}, Row{u"quiet@x", true, false, false, false},
        Row{u"news@x", false, true, true, false}}) {
    IMessengerGroup* group = M().GetGroupById(row.group);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->IsGroupChat(), row.groupChat);
    EXPECT_EQ(group->IsChannel(), row.channel);
    EXPECT_EQ(group->IsBroadcast(), row.broadcast);
    EXPECT_EQ(group->HasPublicMark(), row.publicMark);
  }
  EXPECT_TRUE(M().GetBuddyWithJid(u"ann@x", 0, 0)->IsHiddenFromChat());
  EXPECT_FALSE(M().GetBuddyWithJid(u"bot@x", 0, 0)->IsHiddenFromChat());
}

TEST_F(ChatListAnswersTest, StarredMessagesFeedTheStarredRowEntriesByServerTime) {
  StarredRowEntries entries;
  EXPECT_TRUE(M().GetStarredRowEntries(entries));
  EXPECT_EQ(entries, (StarredRowEntries{{u"g@x", {2000000, 3000000}}, {u"news@x", {5000000}}}));
  // Unstarring the last ones of a session takes the session out; starring adds one.
  EXPECT_NE(S(u"news@x").UnstarMessage(5000000), 0);
  EXPECT_NE(S(u"ann@x").StarMessage(1000000), 0);
  EXPECT_TRUE(M().GetStarredRowEntries(entries));
  EXPECT_EQ(entries, (StarredRowEntries{{u"ann@x", {1000000}}, {u"g@x", {2000000, 3000000}}}));
  S(u"ann@x").UnstarMessage(1000000);
  S(u"g@x").UnstarMessage(2000000);
  S(u"g@x").UnstarMessage(3000000);
  EXPECT_FALSE(M().GetStarredRowEntries(entries));
  EXPECT_TRUE(entries.empty());
}

TEST_F(ChatListAnswersTest, TheNewestRequestTimeIsInSecondsAndTheRobotLinkIsTheDataSets) {
  EXPECT_EQ(M().GetLastBuddyRequestTime(), 7);
  std::u16string link = u"stale";
  host_->App().GetRobotLink(link);
  EXPECT_EQ(link, u"https://apps.example.com/robots");
}

TEST_F(ChatListAnswersTest, TheServerStarsASessionOnTheNextPumpJustBeforeTheSinkHears) {
  EXPECT_FALSE(M().IsSessionStarred(u"g@x"));
  RunScript("messenger.StarSession \"g@x\" 1\n");
  EXPECT_TRUE(M().IsSessionStarred(u"g@x"));
  EXPECT_NE(M().GetStarMark(u"g@x"), 0);
  IdList starred;
  M().GetStarredSessionIds(starred);
  EXPECT_EQ(starred, (IdList{u"g@x"}));
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("messenger.StarSession"));

  // Not before the pump; and back out.
  sim::SimHost::ClearSinkCalls();
  EXPECT_TRUE(host_->Script().StarSession(u"g@x", 0));
  EXPECT_TRUE(M().IsSessionStarred(u"g@x"));
  Pump();
  EXPECT_FALSE(M().IsSessionStarred(u"g@x"));
  M().GetStarredSessionIds(starred);
  EXPECT_TRUE(starred.empty());
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("messenger.StarSession"));

  // An unknown session is refused and raises nothing.
  sim::SimHost::ClearSinkCalls();
  EXPECT_FALSE(host_->Script().StarSession(u"nobody@x", 1));
  Pump();
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty());
}

TEST_F(ChatListAnswersTest, AStarredRestrictedChannelKeepsItsMarkInverted) {
  // A channel under the posting restriction stores 0 for starred.
  const char* text = R"({
    "user": {"id": "u1", "jid": "me@x"},
    "buddies": [{"jid": "me@x", "name": "Me"}],
    "sessions": [{"id": "c@x", "group": true, "name": "C", "members": ["me@x"],
                  "postingRestricted": true, "starMark": 1}]
  })";
  sim::DataSet data;
  std::string error;
  ASSERT_TRUE(data.LoadText(text, "restricted", &error)) << error;
  host_->Messenger().SetUISink(nullptr);
  host_->Uninstall();
  host_ = std::make_unique<sim::SimHost>(std::move(data));
  ASSERT_TRUE(host_->Install());
  host_->Messenger().SetUISink(&sink_);
  RunScript("messenger.StarSession \"c@x\" 1\n");
  EXPECT_EQ(M().GetStarMark(u"c@x"), 0);
  EXPECT_TRUE(M().IsSessionStarred(u"c@x"));
  RunScript("messenger.StarSession \"c@x\" 0\n");
  EXPECT_NE(M().GetStarMark(u"c@x"), 0);
  EXPECT_FALSE(M().IsSessionStarred(u"c@x"));
}

TEST_F(ChatListAnswersTest, TheScriptSetsTheFlagAndListsItsBulkSessions) {
  RunScript(
      "messenger.SetSystemNotificationFlag 1\n"
      "messenger.BuildSessions 3\n"
      "messenger.BuildSessions 2 4\n");
  EXPECT_EQ(M().GetSystemNotificationFlag(), 1);
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty()) << "no sink hears of either";
  EXPECT_TRUE(host_->Messenger().Calls().Lines().empty()) << "the server's doing";
  IdList listed;
  M().AppendChatListIds(listed);
  for (int i = 0; i < 5; ++i) {
    const std::u16string id = u"bulk-" + std::u16string(1, char16_t(u'0' + i)) + u"@sim.local";
    SCOPED_TRACE(std::string(id.begin(), id.end()));
    EXPECT_TRUE(M().IsInChatList(id.c_str()));
    EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end());
    EXPECT_EQ(S(id.c_str()).GetMessageCount(), i < 3 ? 1 : 4);
    EXPECT_EQ(S(id.c_str()).GetUnreadCount(), 0);
  }
  // The C++ builder answers the new ids in order, counting on.
  EXPECT_EQ(host_->Script().BuildListedSessions(2, 0),
            (IdList{u"bulk-5@sim.local", u"bulk-6@sim.local"}));
}

// The sample the demo host runs on: a robot's chat and a mention of the user in the design
// team, both unread.
class ChatListSampleTest : public SimHostTest {};

TEST_F(ChatListSampleTest, TheSampleHasARobotChatAndAMentionOfTheUserInTheDesignTeam) {
  IKavoMessenger& m = host_->Messenger();
  IdList robots;
  m.GetRobotIds(robots);
  ASSERT_NE(std::find(robots.begin(), robots.end(), u"standup-bot@sim.local"), robots.end());
  IMessengerSession* bot = m.GetSessionById(u"standup-bot@sim.local");
  ASSERT_NE(bot, nullptr);
  EXPECT_EQ(bot->GetUnreadCount(), 1);
  IMessengerSession* design = m.GetSessionById(u"design-team@groups.sim.local");
  ASSERT_NE(design, nullptr);
  EXPECT_TRUE(design->HasUnreadAtMe());
  EXPECT_EQ(design->GetPriorityUnreadCount(), 1);
  EXPECT_EQ(design->GetUnreadCount(), 2);
  std::u16string link;
  host_->App().GetRobotLink(link);
  EXPECT_EQ(link.rfind(u"https://", 0), 0u);
}

}  // namespace
