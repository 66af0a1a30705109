// What the meet button of a member row says before it is pressed: whether meetings begin
// with video (the user's choice, a special contact's always), and the tip for the state of
// the user's current meeting.

#include <gtest/gtest.h>

#include "chat/ResourceIds.h"
#include "chat/info/items/MemberRowMeeting.h"
#include "meetings/IMeetingControlUIManager.h"
#include "meetings/MeetingOptionDataModel.h"
#include "module/ModuleAccessors.h"
#include "sim/SimConfModule.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimBuddy.h"
#include "sim/messenger/SimMessenger.h"
#include "support/module/ModuleFixture.h"

namespace {

// Signs in to the simulated backend and fetches the two objects the tests compare: the option
// model that stores the user's choice, and the meeting control that answers per contact.
class MemberRowMeeting : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    options = GetMeetingOptionDataModel();
    control = GetMeetingControlUIManager();
    ASSERT_NE(options, nullptr);
    ASSERT_NE(control, nullptr);
  }
  CMeetingOptionDataModel* options = nullptr;
  IMeetingControlUIManager* control = nullptr;
};

TEST_F(MemberRowMeeting, MeetingsBeginWithVideoAsTheUserChoseExceptWithSpecialContacts) {
  // Marks kim directly on the simulated buddy, which is why the cast is needed. The other ids
  // asked about below stay ordinary.
  static_cast<sim::SimBuddy*>(Host().Messenger().GetBuddyWithJid(u"kim@sim.local", 0, 0))
      ->specialContact = true;
  // With choice 1 every answer is 1, so kim proves nothing there; choice 0 is the telling round,
  // where kim alone still answers 1.
  for (int choice : {1, 0}) {
    SCOPED_TRACE(choice);
    options->SetStartWithVideo(choice);
    EXPECT_EQ(IsMeetStartWithVideo(), choice);
    // An empty id and, further down, an id with no buddy behind it both fall back to the user's
    // choice.
    EXPECT_EQ(control->IsStartWithVideo(u""), choice);
    EXPECT_EQ(control->IsStartWithVideo(u"alex@sim.local"), choice);
    EXPECT_EQ(control->IsStartWithVideo(u"nobody@sim.local"), choice);
    EXPECT_EQ(control->IsStartWithVideo(u"kim@sim.local"), 1);
  }
}

// The video choice matters only while there is no meeting; once one is starting or running, the
// meeting's state decides.
TEST_F(MemberRowMeeting, TheMeetTipFollowsTheCurrentMeeting) {
  struct Row {
    const char* name;
    int video;
    int state;
    int subState;
    UINT tip;
  };
  const Row rows[] = {
      {.name = "no meeting, with video",
       .video = 1,
       .state = 0,
       .subState = 0,
       .tip = chat_res::kStringStartMeetingsWithVideo},
      {.name = "no meeting, without video",
       .video = 0,
       .state = 0,
       .subState = 0,
       .tip = chat_res::kStringStartWithoutVideo},
      {.name = "a meeting starting", .video = 1, .state = 1, .subState = 0, .tip = 0},
      {.name = "a meeting running",
       .video = 1,
       .state = 2,
       .subState = 0,
       .tip = chat_res::kStringJoinMeetingTip},
      {.name = "a meeting running quietly", .video = 1, .state = 2, .subState = 16, .tip = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    options->SetStartWithVideo(row.video);
    Host().Script().SetConfState(row.state);
    Host().Conf().ScriptSetShareState(row.subState);
    // A start value that no row expects, so a tip of 0 proves that the function wrote it rather
    // than left it alone.
    UINT tip = 99;
    // The answer is true even in the rows whose tip is 0, so callers have to look at the id as
    // well as the result.
    EXPECT_TRUE(GetMemberMeetTipId(tip));
    EXPECT_EQ(tip, row.tip);
  }
}

}  // namespace
