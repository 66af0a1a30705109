// The presence manager the chat manager hands out: the state a buddy's fields derive, the
// user's own codes, the texts, and the user's presence set through the messenger.

#include <gtest/gtest.h>

#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimBuddy.h"
#include "sim/messenger/SimMessenger.h"
#include "support/module/ModuleFixture.h"

namespace {

class PresenceManagerTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
  }
  IPTUIIMPresenceManager* Presence() { return GetIMPresenceUIManager(); }
  sim::SimBuddy* Buddy(const char16_t* jid) {
    return static_cast<sim::SimBuddy*>(Host().Messenger().GetBuddyWithJid(jid, 0, 0));
  }
};

TEST_F(PresenceManagerTest, TheFirstMatchingRuleDecidesAnotherPersonsState) {
  struct Row {
    const char* name;
    void (*set)(sim::SimBuddy&);
    int state;
  };
  const Row rows[] = {
      {"available", [](sim::SimBuddy& b) { b.presence = 3; }, 4},
      {"away", [](sim::SimBuddy& b) { b.presence = 1; }, 1},
      {"busy in a meeting", [](sim::SimBuddy& b) { b.presence = 2, b.busyDetail = 1; }, 2},
      {"busy detail 0 is do not disturb", [](sim::SimBuddy& b) { b.presence = 2; }, 3},
      {"on a phone call", [](sim::SimBuddy& b) { b.presence = 2, b.busyDetail = 3; }, 13},
      {"code 4", [](sim::SimBuddy& b) { b.presence = 4; }, 5},
      {"out of range is offline", [](sim::SimBuddy& b) { b.presence = 9; }, 0},
      {"kind 8 beats a deactivated account",
       [](sim::SimBuddy& b) { b.kindCode = 8, b.accountStatus = 1; }, -1},
      {"deactivated before blocked",
       [](sim::SimBuddy& b) { b.accountStatus = 1, b.blocked = true; }, 11},
      {"disabled", [](sim::SimBuddy& b) { b.accountStatus = 2; }, 12},
      {"blocked", [](sim::SimBuddy& b) { b.blocked = true; }, 10},
      {"no contact actions", [](sim::SimBuddy& b) { b.selectable = false; }, -1},
      {"mobile only", [](sim::SimBuddy& b) { b.presence = 3, b.deviceFlags[0] = true; }, 6},
      {"mobile only but busy", [](sim::SimBuddy& b) { b.presence = 2, b.deviceFlags[0] = true; },
       3},
      {"client kind 4 available", [](sim::SimBuddy& b) { b.presence = 3, b.clientKind = 4; }, 7},
      {"client kind 4 away", [](sim::SimBuddy& b) { b.presence = 1, b.clientKind = 4; }, 8},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sim::SimBuddy* bo = Buddy(u"bo@sim.local");
    ASSERT_NE(nullptr, bo);
    sim::SimBuddy saved = *bo;
    row.set(*bo);
    EXPECT_EQ(row.state, Presence()->GetBuddyPresenceState(bo));
    *bo = saved;
  }
  EXPECT_EQ(0, Presence()->GetBuddyPresenceState(nullptr));
}

TEST_F(PresenceManagerTest, TheUsersOwnBuddyFollowsOnlyItsCodes) {
  ns_kavo_messager::IMessengerBuddy* me = GetKavoMessenger()->GetMyself();
  ASSERT_NE(nullptr, me);
  sim::SimBuddy* self = Buddy(me->GetJid());
  // The rules for other people never apply to the user: blocked, mobile only, kind 4.
  self->blocked = true, self->deviceFlags[0] = true, self->clientKind = 4, self->selectable = false;
  self->presence = 3;
  EXPECT_EQ(4, Presence()->GetBuddyPresenceState(me));
  self->presence = 2, self->busyDetail = 4;
  EXPECT_EQ(14, Presence()->GetBuddyPresenceState(me));
  self->accountStatus = 1;
  EXPECT_EQ(11, Presence()->GetBuddyPresenceState(me));
}

TEST_F(PresenceManagerTest, SettingTheUsersPresencePostsItsChange) {
  struct Recorder : INotifcationHandler {
    int changes = 0;
    void OnNotify(UINT, WPARAM, LPARAM) override { ++changes; }
  } recorder;
  CNotificationCenter::GetInstance()->AddHandler(kNotifyMyPresenceChanged, &recorder);
  ns_kavo_messager::IMessengerBuddy* me = GetKavoMessenger()->GetMyself();
  EXPECT_NE(0, Presence()->SetMyPresence(1));
  EXPECT_EQ(1, Presence()->GetBuddyPresenceState(me));
  EXPECT_EQ(0, recorder.changes);  // posted, not sent
  Pump();
  EXPECT_EQ(1, recorder.changes);
  EXPECT_NE(0, Presence()->SetMyPresence(3));
  EXPECT_EQ(4, Presence()->GetBuddyPresenceState(me));
  EXPECT_EQ(0, Presence()->SetMyPresence(7));  // refused by the messenger: nothing posted
  Pump();
  EXPECT_EQ(2, recorder.changes);
  CNotificationCenter::GetInstance()->RemoveHandler(&recorder);
}

TEST_F(PresenceManagerTest, CodesMapAndUnknownStatesKeepTheCallersText) {
  const int map[][3] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 2}, {2, 3, 13}, {2, 4, 14},
                        {2, 0, 3}, {3, 0, 4}, {4, 0, 5}, {5, 0, 0},  {-1, 0, 0}};
  for (const auto& m : map) EXPECT_EQ(m[2], Presence()->MapPresenceCodes(m[0], m[1])) << m[0];
  Vrel::CStringW text = u"kept";
  EXPECT_TRUE(Presence()->GetPresenceText(9, text));
  EXPECT_EQ(Vrel::CStringW(u"kept"), text);
  text.Empty();
  EXPECT_FALSE(Presence()->GetPresenceText(15, text));
  EXPECT_TRUE(Presence()->GetPresenceText(0, text));
  EXPECT_EQ(Vrel::CStringW(u"Offline"), text);
  Vrel::CStringW tip;
  Presence()->GetPresenceTipText(4, tip);
  Presence()->GetPresenceText(4, text);
  EXPECT_NE(tip, text);  // the tip of state 4 has its own words
}

}  // namespace
