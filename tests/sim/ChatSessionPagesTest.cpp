// What the simulated backend answers the chat manager's session pages: robots and their
// readiness, meeting rooms, the failed-message map, the contact requests with their unread
// state, a session's priority counts and its lookup by server time, the requests of an
// opening chat in the call log, and the script commands of the chat manager's switches.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/IAppOptions.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IMessengerSystemNotice.h"
#include "host/IMessengerUnreadState.h"
#include "host/IUserProfile.h"
#include "sim/SinkTable.h"
#include "sim/messenger/SimSession.h"
#include "tests/sim/MessengerTestSupport.h"
#include "win32/Utf.h"

namespace {

using ns_kavo_messager::IdList;
using ns_kavo_messager::IKavoMessenger;

constexpr const char* kSessionPagesData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [
    {"jid": "me@x", "name": "Me", "presence": 1},
    {"jid": "ann@x", "name": "Ann", "presence": 1},
    {"jid": "ready-bot@x", "name": "Ready Bot", "contact": false, "robot": true,
     "robotReady": true},
    {"jid": "idle-bot@x", "name": "Idle Bot", "contact": false, "robot": true},
    {"jid": "room@x", "name": "Room", "contact": false, "meetingRoom": true}
  ],
  "sessions": [{"id": "ann@x"}, {"id": "team", "group": true, "members": ["me@x", "ann@x"]}],
  "messages": [
    {"session": "ann@x", "id": "a1", "sender": "ann@x", "body": "hi", "time": 100},
    {"session": "ann@x", "id": "a2", "sender": "me@x", "body": "lost", "time": 200, "state": 4},
    {"session": "team", "id": "t1", "sender": "ann@x", "body": "@Me look", "time": 300,
     "serverTime": 310, "read": false,
     "mentions": [{"jid": "me@x", "start": 0, "end": 3, "type": 1}]},
    {"session": "team", "id": "t2", "sender": "ann@x", "body": "urgent", "time": 400,
     "read": false, "overridesMute": true},
    {"session": "team", "id": "t3", "sender": "ann@x", "body": "plain", "time": 500,
     "read": false},
    {"session": "team", "id": "t4", "sender": "me@x", "body": "also lost", "time": 600,
     "state": 4}
  ],
  "systemNotices": [
    {"id": "n2", "requester": "ann@x", "time": 900, "state": 1, "unread": true},
    {"id": "n1", "requester": "room@x", "secondRequester": "ann@x", "email": "r@x",
     "time": 800, "state": 3, "direction": 1, "type": 2, "unread": true}
  ]
})";

std::string SessionPagesUtf8(const WCHAR* text) { return pt::Utf16ToUtf8(pt::WideView(text)); }

class ChatSessionPagesTest : public SimHostTest {
 protected:
  const char* DataText() const override { return kSessionPagesData; }
  void SetUp() override {
    SimHostTest::SetUp();
    if (HasFatalFailure()) return;
    messenger_ = &host_->Messenger();
    messenger_->SetUISink(&sink_);
  }
  void TearDown() override {
    if (messenger_) messenger_->SetUISink(nullptr);
    SimHostTest::TearDown();
  }
  std::vector<std::string> Calls() const { return messenger_->Calls().Lines(); }
  IdList Robots() {
    IdList ids;
    messenger_->GetRobotIds(ids);
    return ids;
  }

  sim::SimMessenger* messenger_ = nullptr;
  simtest::RecordingSink sink_;
};

TEST_F(ChatSessionPagesTest, BuddiesCarryTheirRobotAndMeetingRoomMarks) {
  IKavoMessenger& m = *messenger_;
  EXPECT_TRUE(m.GetBuddyWithJid(u"room@x", 0, 0)->IsMeetingRoom());
  EXPECT_FALSE(m.GetBuddyWithJid(u"room@x", 0, 0)->IsRobot());
  EXPECT_TRUE(m.GetBuddyWithJid(u"idle-bot@x", 0, 0)->IsRobot());
  EXPECT_FALSE(m.GetBuddyWithJid(u"ann@x", 0, 0)->IsRobot());
  EXPECT_FALSE(m.GetBuddyWithJid(u"ann@x", 0, 0)->IsMeetingRoom());

  EXPECT_EQ(Robots(), (IdList{u"ready-bot@x"})) << "only a ready robot is listed";
  EXPECT_TRUE(m.IsRobotSessionOffered(u"ready-bot@x"));
  EXPECT_FALSE(m.IsRobotSessionOffered(u"idle-bot@x"));
  EXPECT_FALSE(m.IsRobotSessionOffered(u"ann@x"));
  EXPECT_FALSE(m.IsRobotSessionOffered(nullptr));
}

TEST_F(ChatSessionPagesTest, OpeningARobotsSessionReadiesItOnTheNextPumpAndReportsTheSession) {
  EXPECT_EQ(messenger_->GetSessionById(u"idle-bot@x"), nullptr);
  ASSERT_TRUE(messenger_->OpenRobotSession(u"idle-bot@x", 1, 1));
  EXPECT_FALSE(messenger_->IsRobotSessionOffered(u"idle-bot@x")) << "never inside the request";
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty());

  Pump();
  EXPECT_TRUE(messenger_->IsRobotSessionOffered(u"idle-bot@x"));
  EXPECT_EQ(Robots(), (IdList{u"idle-bot@x", u"ready-bot@x"}));
  ASSERT_NE(messenger_->GetSessionById(u"idle-bot@x"), nullptr) << "its session is there";
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("messenger.OpenRobotSession"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"OpenRobotSession(idle-bot@x,1,1)"}));
}

TEST_F(ChatSessionPagesTest, OpeningASessionOfNoRobotIsRefusedAndRaisesNothing) {
  for (const WCHAR* id : {u"ann@x", u"nobody@x"}) {
    SCOPED_TRACE(SessionPagesUtf8(id));
    EXPECT_FALSE(messenger_->OpenRobotSession(id, 1, 1));
  }
  EXPECT_FALSE(messenger_->OpenRobotSession(nullptr, 1, 1));
  Pump();
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty());
  EXPECT_EQ(messenger_->GetSessionById(u"nobody@x"), nullptr);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"OpenRobotSession(ann@x,1,1)",
                                               "OpenRobotSession(nobody@x,1,1)",
                                               "OpenRobotSession((null),1,1)"}));
}

TEST_F(ChatSessionPagesTest, TheRequestsOfAnOpeningChatAreLoggedAndAnsweredByWhatIsKnown) {
  IKavoMessenger& m = *messenger_;
  EXPECT_TRUE(m.OpenAppSession(u"ready-bot@x"));
  EXPECT_FALSE(m.OpenAppSession(u"nobody@x"));
  EXPECT_TRUE(m.OpenGroupSession(u"team"));
  EXPECT_FALSE(m.OpenGroupSession(u"ann@x")) << "a one-to-one session is no group";
  EXPECT_TRUE(m.RefreshBuddyInfo(u"ann@x", 0));
  EXPECT_TRUE(m.RefreshBuddies({u"nobody@x", u"ann@x"}, 1));
  EXPECT_FALSE(m.RefreshBuddies({u"nobody@x"}, 1));
  m.SetSystemNotificationFlag(1);
  EXPECT_EQ(m.GetSystemNotificationFlag(), 1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         "OpenAppSession(ready-bot@x)", "OpenAppSession(nobody@x)",
                         "OpenGroupSession(team)", "OpenGroupSession(ann@x)",
                         "RefreshBuddyInfo(ann@x,0)", "RefreshBuddies([nobody@x|ann@x],1)",
                         "RefreshBuddies([nobody@x],1)", "SetSystemNotificationFlag(1)"}));
  Pump();
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty()) << "none of these raises a sink call";
}

TEST_F(ChatSessionPagesTest, PresenceSubscriptionsAreLoggedAndAnsweredByTheKnownBuddies) {
  IKavoMessenger& m = *messenger_;
  EXPECT_TRUE(m.SubscribePresence({u"nobody@x", u"ann@x"}, 0));
  EXPECT_FALSE(m.SubscribePresence({u"nobody@x"}, 0));
  EXPECT_FALSE(m.SubscribePresence({}, 0));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"SubscribePresence([nobody@x|ann@x],0)",
                                               "SubscribePresence([nobody@x],0)",
                                               "SubscribePresence([],0)"}));
  Pump();
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty());
}

TEST_F(ChatSessionPagesTest, TheFailedMessageMapListsEachSessionsFailedSendsWhileConnected) {
  std::map<std::u16string, IdList> map{{u"left over", {}}};
  ASSERT_TRUE(messenger_->GetFailedMessageMap(map));
  EXPECT_EQ(map, (std::map<std::u16string, IdList>{{u"ann@x", {u"a2"}}, {u"team", {u"t4"}}}));

  // The map follows each send as its state changes: a resend, a deleted failed message, and
  // a send that fails again.
  using Map = std::map<std::u16string, IdList>;
  ns_kavo_messager::IMessengerSession* ann = messenger_->GetSessionById(u"ann@x");
  ns_kavo_messager::IMessengerSession* team = messenger_->GetSessionById(u"team");
  ASSERT_NE(ann, nullptr);
  ASSERT_NE(team, nullptr);
  ASSERT_EQ(ann->ResendMessage(u"a2", u"", 0), 1);
  ASSERT_TRUE(messenger_->GetFailedMessageMap(map));
  EXPECT_EQ(map, (Map{{u"team", {u"t4"}}}));
  ASSERT_TRUE(team->DeleteFailedLocalMessage(u"t4"));
  Pump();  // the server deletes it on its own time
  ASSERT_TRUE(messenger_->GetFailedMessageMap(map));
  EXPECT_TRUE(map.empty());
  auto* simAnn = dynamic_cast<sim::SimSession*>(ann);
  ASSERT_NE(simAnn, nullptr);
  simAnn->Find(u"a2")->SetSendState(ns_kavo_messager::MessageSend_Failed);
  ASSERT_TRUE(messenger_->GetFailedMessageMap(map));
  EXPECT_EQ(map, (Map{{u"ann@x", {u"a2"}}}));

  host_->Script().ConnectionState(17);
  EXPECT_FALSE(messenger_->GetFailedMessageMap(map)) << "the server cannot be asked now";
  EXPECT_TRUE(map.empty());
  Pump();
}

TEST_F(ChatSessionPagesTest, ContactRequestsAreListedNewestFirstAndTheirUnreadStateResets) {
  IKavoMessenger& m = *messenger_;
  ASSERT_EQ(m.GetRequestCount(), 2);
  EXPECT_EQ(m.GetRequestAt(-1), nullptr);
  EXPECT_EQ(m.GetRequestAt(2), nullptr);
  ns_kavo_messager::IMessengerSystemNotice* older = m.GetRequestAt(1);
  ASSERT_NE(older, nullptr);
  EXPECT_EQ(SessionPagesUtf8(m.GetRequestAt(0)->GetId()), "n2");
  EXPECT_EQ(SessionPagesUtf8(older->GetId()), "n1");
  EXPECT_EQ(SessionPagesUtf8(older->GetRequesterId()), "room@x");
  EXPECT_EQ(SessionPagesUtf8(older->GetSecondRequesterId()), "ann@x");
  EXPECT_EQ(SessionPagesUtf8(older->GetEmailText()), "r@x");
  EXPECT_EQ(older->GetTime(), 800);
  EXPECT_EQ(older->GetState(), 3);
  EXPECT_EQ(older->GetDirection(), 1);
  EXPECT_EQ(older->GetRequestType(), 2);

  ns_kavo_messager::IMessengerUnreadState* state = m.GetUnreadState();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->GetUnreadCount(), 2);
  EXPECT_EQ(m.GetUnreadRequestCount(), 2);
  EXPECT_FALSE(m.ResetUnreadState(nullptr)) << "not the messenger's state";
  EXPECT_EQ(m.GetUnreadRequestCount(), 2);
  EXPECT_TRUE(m.ResetUnreadState(state));
  EXPECT_EQ(state->GetUnreadCount(), 0);
  EXPECT_EQ(m.GetUnreadRequestCount(), 0);
  EXPECT_EQ(m.GetRequestCount(), 2) << "the requests stay; only their unread state is reset";
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ResetUnreadState()", "ResetUnreadState()"}));
}

TEST_F(ChatSessionPagesTest, ASessionCountsItsPriorityUnreadAndFindsAMessageByServerTime) {
  ns_kavo_messager::IMessengerSession* team = messenger_->GetSessionById(u"team");
  ns_kavo_messager::IMessengerSession* ann = messenger_->GetSessionById(u"ann@x");
  ASSERT_NE(team, nullptr);
  ASSERT_NE(ann, nullptr);
  EXPECT_EQ(team->GetUnreadCount(), 3);
  EXPECT_EQ(team->GetPriorityUnreadCount(), 2) << "the mention of the user and the one past mute";
  EXPECT_TRUE(team->HasUnreadAtMe());
  EXPECT_EQ(ann->GetPriorityUnreadCount(), 0);
  EXPECT_FALSE(ann->HasUnreadAtMe());

  ns_kavo_messager::IMessengerMessage* found = team->GetMessageByTime(310);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(SessionPagesUtf8(found->GetMessageId()), "t1");
  EXPECT_EQ(team->GetMessageByTime(300), nullptr) << "the server time, not the local time";

  team->GetMessageById(u"t1")->SetRead();
  EXPECT_FALSE(team->HasUnreadAtMe()) << "a read mention no longer counts";
  EXPECT_EQ(team->GetPriorityUnreadCount(), 1);
  Pump();
}

// ---- the script commands of the chat manager's switches ----

struct PagesScriptRow {
  const char* name;
  const char* script;
  std::function<void(sim::SimHost&)> check;
};

const PagesScriptRow kPagesScriptRows[] = {
    {"the self-chat mode", "messenger.SetSelfChatMode 2",
     [](sim::SimHost& h) { EXPECT_EQ(h.Messenger().GetSelfChatMode(), 2); }},
    {"a robot made ready", "messenger.SetRobotReady \"idle-bot@x\" 1",
     [](sim::SimHost& h) { EXPECT_TRUE(h.Messenger().IsRobotSessionOffered(u"idle-bot@x")); }},
    {"a robot no longer ready", "messenger.SetRobotReady \"ready-bot@x\" 0",
     [](sim::SimHost& h) {
       EXPECT_FALSE(h.Messenger().IsRobotSessionOffered(u"ready-bot@x"));
       IdList ids;
       h.Messenger().GetRobotIds(ids);
       EXPECT_TRUE(ids.empty());
     }},
    {"no one else becomes a robot", "messenger.SetRobotReady \"ann@x\" 1",
     [](sim::SimHost& h) {
       EXPECT_FALSE(h.Messenger().IsRobotSessionOffered(u"ann@x"));
       EXPECT_FALSE(h.Messenger().GetBuddyWithJid(u"ann@x", 0, 0)->IsRobot());
     }},
    {"the buddy-refresh wish", "messenger.SetNeedsBuddyRefresh 1",
     [](sim::SimHost& h) { EXPECT_TRUE(h.Messenger().NeedsBuddyRefresh()); }},
    {"the file-sharing switch", "app.SetFileSharingBlocked 1",
     [](sim::SimHost& h) { EXPECT_TRUE(h.App().IsFileSharingBlocked()); }},
    {"the app module's chat option", "app.SetAppChatOption 1",
     [](sim::SimHost& h) {
       ASSERT_NE(h.App().GetAppOptions(), nullptr);
       EXPECT_TRUE(h.App().GetAppOptions()->GetChatOption());
       EXPECT_FALSE(h.App().GetUserProfile()->GetChatOption()) << "the profile's stays";
     }},
    {"the profile's chat option", "app.SetProfileChatOption 1",
     [](sim::SimHost& h) {
       EXPECT_TRUE(h.App().GetUserProfile()->GetChatOption());
       EXPECT_FALSE(h.App().GetAppOptions()->GetChatOption()) << "the app module's stays";
     }},
};

class ChatSessionPagesScriptTest : public ChatSessionPagesTest,
                                   public ::testing::WithParamInterface<PagesScriptRow> {};

TEST_F(ChatSessionPagesTest, TheSwitchesAreOffUntilAScriptSetsThem) {
  EXPECT_EQ(messenger_->GetSelfChatMode(), 0);
  EXPECT_FALSE(messenger_->NeedsBuddyRefresh());
  EXPECT_FALSE(host_->App().IsFileSharingBlocked());
  ASSERT_NE(host_->App().GetAppOptions(), nullptr);
  EXPECT_FALSE(host_->App().GetAppOptions()->GetChatOption());
  EXPECT_FALSE(host_->App().GetUserProfile()->GetChatOption());
}

TEST_P(ChatSessionPagesScriptTest, LeavesWhatTheScriptSaysAndRaisesNothing) {
  const PagesScriptRow& row = GetParam();
  RunScript(row.script);
  if (HasFatalFailure()) return;
  row.check(*host_);
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, ChatSessionPagesScriptTest,
                         ::testing::ValuesIn(kPagesScriptRows), RowTestName<PagesScriptRow>);

TEST(ChatSessionPagesData, AReadyMarkOnSomeoneWhoIsNoRobotIsRefusedWithItsPlace) {
  sim::DataSet data;
  std::string error;
  EXPECT_FALSE(data.LoadText(R"({"user": {"id": "u1", "jid": "me@x"},
      "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x", "robotReady": true}]})",
                             "test data", &error));
  EXPECT_NE(error.find("buddies[1].robotReady"), std::string::npos) << error;
}

TEST(ChatSessionPagesData, ASystemNoticeNeedsAnIdOfItsOwn) {
  sim::DataSet data;
  std::string error;
  EXPECT_FALSE(data.LoadText(R"({"user": {"id": "u1", "jid": "me@x"},
      "buddies": [{"jid": "me@x", "name": "Me"}],
      "systemNotices": [{"id": "n1"}, {"id": "n1"}]})",
                             "test data", &error));
  EXPECT_NE(error.find("systemNotices[1].id"), std::string::npos) << error;
}

}  // namespace
