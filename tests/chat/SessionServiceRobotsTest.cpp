// The session service's robot and meeting-room tests, asked of the simulated messenger
// through the running module after sign-in: which buddies are robots or meeting rooms,
// which robots the messenger lists, when a robot's session is ready, and how each moves as
// the backend readies a robot or disables its account.

#include <gtest/gtest.h>

#include "chat/SessionServiceDataSet.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "sim/SimScript.h"
#include "support/module/ModuleFixture.h"
#include "win32/Utf.h"

namespace {

using pt::test::NoMessenger;

class SessionServiceRobotsTest : public pt::test::SessionServiceFixture {};

struct RobotRow {
  const char* name;
  const WCHAR* id;
  bool room, robot, listed, ready;
};

TEST_F(SessionServiceRobotsTest, EachTestAnswersForItsKindOfBuddy) {
  const RobotRow rows[] = {
      {.name = "a ready robot",
       .id = u"standup-bot@sim.local",
       .room = false,
       .robot = true,
       .listed = true,
       .ready = true},
      // The robot list is read without case; the messenger knows buddies by their own spelling.
      {.name = "a ready robot in other letter case",
       .id = u"STANDUP-BOT@sim.local",
       .room = false,
       .robot = false,
       .listed = true,
       .ready = false},
      {.name = "a robot whose session is not ready",
       .id = u"poll-bot@sim.local",
       .room = false,
       .robot = true,
       .listed = false,
       .ready = false},
      {.name = "a meeting room",
       .id = u"room-harbour@sim.local",
       .room = true,
       .robot = false,
       .listed = false,
       .ready = false},
      {.name = "a person",
       .id = u"alex@sim.local",
       .room = false,
       .robot = false,
       .listed = false,
       .ready = false},
      {.name = "a group",
       .id = u"posting-0@groups.sim.local",
       .room = false,
       .robot = false,
       .listed = false,
       .ready = false},
      {.name = "someone unknown",
       .id = u"nobody@sim.local",
       .room = false,
       .robot = false,
       .listed = false,
       .ready = false},
      {.name = "an empty id",
       .id = u"",
       .room = false,
       .robot = false,
       .listed = false,
       .ready = false},
      {.name = "no id",
       .id = nullptr,
       .room = false,
       .robot = false,
       .listed = false,
       .ready = false},
  };
  for (const RobotRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(service->IsRoomBuddy(row.id), row.room);
    EXPECT_EQ(service->IsRobotBuddy(row.id), row.robot);
    EXPECT_EQ(service->IsRobotSession(row.id), row.listed);
    EXPECT_EQ(service->IsRobotSessionReady(row.id), row.ready);
  }
}

TEST_F(SessionServiceRobotsTest, ARobotOpenedByTheMessengerIsListedAndReadyOnceItAnswered) {
  ns_kavo_messager::IKavoMessenger* messenger = service->GetMessenger();
  ASSERT_NE(messenger, nullptr);
  ASSERT_TRUE(messenger->OpenRobotSession(u"poll-bot@sim.local", 1, 1));
  EXPECT_FALSE(service->IsRobotSessionReady(u"poll-bot@sim.local"));
  Pump();
  EXPECT_TRUE(service->IsRobotSession(u"poll-bot@sim.local"));
  EXPECT_TRUE(service->IsRobotSessionReady(u"poll-bot@sim.local"));
}

TEST_F(SessionServiceRobotsTest, ADisabledRobotStaysListedButItsSessionIsNotReady) {
  ASSERT_TRUE(Host().Script().DisableBuddyAccount(u"standup-bot@sim.local"));
  Pump();
  EXPECT_TRUE(service->IsRobotSession(u"standup-bot@sim.local"));
  EXPECT_FALSE(service->IsRobotSessionReady(u"standup-bot@sim.local"));
}

TEST_F(SessionServiceRobotsTest, NothingIsARobotOrARoomWithoutTheMessenger) {
  NoMessenger gone;
  EXPECT_FALSE(service->IsRoomBuddy(u"room-harbour@sim.local"));
  EXPECT_FALSE(service->IsRobotBuddy(u"standup-bot@sim.local"));
  EXPECT_FALSE(service->IsRobotSession(u"standup-bot@sim.local"));
  EXPECT_FALSE(service->IsRobotSessionReady(u"standup-bot@sim.local"));
}

}  // namespace
