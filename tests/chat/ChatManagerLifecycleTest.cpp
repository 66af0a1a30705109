// The chat manager's life with the signed-in messenger: a second sign-in report while it
// runs, the housekeeping tick (the day change, the last session stored after a change), the
// delayed save of the compose box's height, the sign-out with pages open, and the unread
// state reset.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chat/SessionPagesFixture.h"
#include "chat/services/ChatDataManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "support/module/HubRecorder.h"
#include "vadorar/Time.h"
#include "support/module/ChatUIManagerTestApi.h"

namespace {

class ChatManagerLifecycleTest : public pt::test::SessionPagesFixture {
 protected:
  CChatDataManager* Data() { return static_cast<CChatDataManager*>(GetPTUIChatDataManager()); }
  bool Logged(const std::string& line) {
    const auto& lines = Host().Messenger().Calls().Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& each) { return each.rfind(line, 0) == 0; });
  }
};

// Milliseconds from now to the next local midnight.
unsigned MsToMidnight() {
  Vrel::Time::LocalFields now;
  EXPECT_TRUE(Vrel::Time::ToLocalFields(Vrel::Time::Now(), now));
  const unsigned into = ((now.hour * 60 + now.minute) * 60 + now.second) * 1000u + now.millisecond;
  return 86400000u - into;
}

}  // namespace

TEST_F(ChatManagerLifecycleTest, ASecondSignInReportRestartsTheTimerButNotTheServices) {
  ASSERT_TRUE(ChatUIManagerTestApi::IsStarted(*chat));
  ASSERT_NE(Data(), nullptr);
  Advance(59000);
  ASSERT_NE(chat->OpenChatSession(u"alex@sim.local", 0, 1), nullptr);
  pt::test::HubRecorder hub({kNotifyChatListRefresh});
  chat->OnMessengerReady();
  Pump();
  EXPECT_TRUE(ChatUIManagerTestApi::IsStarted(*chat));
  EXPECT_TRUE(ChatUIManagerTestApi::IsRestorePending(*chat));
  EXPECT_EQ(hub.Count(kNotifyChatListRefresh), 1);
  // The housekeeping timer counts its minute afresh: the tick that would have stored the
  // last session a second later comes a minute later.
  Advance(1000);
  EXPECT_NE(Data()->LoadLastSession(), Vrel::CStringW(u"alex@sim.local"));
  Advance(59000);
  EXPECT_EQ(Data()->LoadLastSession(), Vrel::CStringW(u"alex@sim.local"));
}

TEST_F(ChatManagerLifecycleTest, TheDayChangeIsPostedOnceOnTheFirstTickAfterMidnight) {
  pt::test::HubRecorder hub({kNotifyDayChanged});
  const unsigned toMidnight = MsToMidnight();
  if (toMidnight > 120000) Advance(toMidnight - 120000);
  EXPECT_EQ(hub.Count(kNotifyDayChanged), 0) << "the ticks of one day";
  Advance(180000);
  EXPECT_EQ(hub.Count(kNotifyDayChanged), 1);
  Advance(600000);
  EXPECT_EQ(hub.Count(kNotifyDayChanged), 1) << "the ticks of the next day";
}

TEST_F(ChatManagerLifecycleTest, TheLastSessionIsStoredOnTheTickAfterItChanged) {
  ASSERT_NE(Data(), nullptr);
  ASSERT_NE(chat->OpenChatSession(u"alex@sim.local", 0, 1), nullptr);
  EXPECT_NE(Data()->LoadLastSession(), Vrel::CStringW(u"alex@sim.local")) << "not before the tick";
  Advance(60000);
  EXPECT_EQ(Data()->LoadLastSession(), Vrel::CStringW(u"alex@sim.local"));
  // Without a change the tick stores nothing.
  ASSERT_TRUE(Data()->SaveLastSession(u"elsewhere"));
  Advance(60000);
  EXPECT_EQ(Data()->LoadLastSession(), Vrel::CStringW(u"elsewhere"));
}

TEST_F(ChatManagerLifecycleTest, TheComposeBoxHeightIsStored500MsAfterTheLastDrag) {
  ASSERT_NE(Data(), nullptr);
  pt::test::HubRecorder hub({kNotifyEditBoxHeightSaved});
  chat->SaveEditBoxHeightLater(150);
  Advance(300);
  chat->SaveEditBoxHeightLater(180);  // a later drag moves the save
  Advance(499);
  EXPECT_EQ(hub.Count(kNotifyEditBoxHeightSaved), 0);
  Advance(1);
  EXPECT_EQ(hub.Count(kNotifyEditBoxHeightSaved), 1);
  EXPECT_EQ(Data()->LoadEditBoxHeight(), 180);
  Advance(2000);
  EXPECT_EQ(hub.Count(kNotifyEditBoxHeightSaved), 1);
}

TEST_F(ChatManagerLifecycleTest, SigningOutClosesEveryPageAndStopsTheServices) {
  ASSERT_NE(chat->OpenChatSession(u"alex@sim.local", 0, 1), nullptr);
  ASSERT_NE(chat->OpenChatSession(u"bo@sim.local", 0, 1), nullptr);
  chat->OnMessengerGone();
  std::vector<Vrel::CStringW> open;
  chat->GetOpenSessionIds(open);
  EXPECT_TRUE(open.empty());
  EXPECT_TRUE(chat->GetCurrentSessionId().IsEmpty());
  EXPECT_FALSE(ChatUIManagerTestApi::IsStarted(*chat));
  EXPECT_TRUE(chat->GetVisitHistory().empty());
  chat->Start();
}

TEST_F(ChatManagerLifecycleTest, TheUnreadStateIsResetThroughTheMessenger) {
  pt::test::HubRecorder hub({kNotifyUnreadCountsChanged});
  ASSERT_NE(chat->ResetUnreadState(), nullptr);
  Pump();
  EXPECT_EQ(hub.Count(kNotifyUnreadCountsChanged), 1);
  EXPECT_EQ(hub.Events().back(), (pt::test::HubEvent{kNotifyUnreadCountsChanged, 0, 1}));
  EXPECT_TRUE(Logged("ResetUnreadState"));
}
