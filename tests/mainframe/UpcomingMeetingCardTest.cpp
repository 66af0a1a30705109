// The home page's upcoming-meeting card on the sample data after a sign-in (the manual clock
// starts at 2026-01-05 09:00 UTC; "Weekly sync" starts at 09:25 for 30 minutes, "Design
// review" at 11:00): what it shows, its status line, its action and more-options buttons, and
// the addresses it refuses to open.

#include <gtest/gtest.h>

#include <string>

#include "duilib/UIlib.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/home/HomePageController.h"
#include "mainframe/home/HomeUpcomingMeetingController.h"
#include "mainframe/home/HomeUpcomingMeetingPanel.h"
#include "mainframe/home/IPTHomeUpcomingMeetingDataModel.h"
#include "meetings/ResourceIds.h"
#include "module/ModuleAccessors.h"
#include "skarn/LoadResString.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "testing/DrawMenus.h"

namespace {

using pt::test::kMainFrameClass;

std::u16string UmcText(UINT id) { return std::u16string(Skarn::LoadResStringEx(id, -1)); }

class UpcomingMeetingCardTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    main = FindWindowOfClass(kMainFrameClass);
    // The home page.
    if (main) pt::test::UiClick(main, u"tbtn_home");
    Pump();
  }
  CHomeUpcomingMeetingController* Card() {
    CMainFrameController* frame = GetMainFrameController();
    CPTUIControllerBase* home = frame ? frame->FindChildController(2) : nullptr;
    return home ? dynamic_cast<CHomeUpcomingMeetingController*>(
                      home->FindChildController(CHomeUpcomingMeetingController::kControllerId))
                : nullptr;
  }
  DuiLib::CControlUI* Find(const WCHAR* name) { return pt::test::UiFindControl(main, name); }
  std::u16string TextOf(const WCHAR* name) {
    DuiLib::CControlUI* c = Find(name);
    return c ? std::u16string(c->GetText().GetData()) : std::u16string(u"<none>");
  }
  bool Shown(const WCHAR* name) {
    DuiLib::CControlUI* c = Find(name);
    return c && c->IsVisible();
  }
  // Lets the card's timer run to its first reload.
  void ToFirstReload() {
    Advance(5000);
    Pump();
  }

  HWND main = nullptr;
};

TEST_F(UpcomingMeetingCardTest, TheCardShowsTheNextMeetingAfterItsFirstReload) {
  ASSERT_NE(main, nullptr);
  CHomeUpcomingMeetingController* card = Card();
  ASSERT_NE(card, nullptr);
  ASSERT_NE(card->GetPanel(), nullptr);
  EXPECT_TRUE(card->GetCardTimer().IsRunning());
  ToFirstReload();
  CHomeUpcomingMeetingPanel* panel = card->GetPanel();
  EXPECT_EQ(panel->GetPage(), CHomeUpcomingMeetingPanel::kPageSingle);
  EXPECT_EQ(TextOf(u"btn_meeting_topic"), u"Weekly sync");
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  ASSERT_EQ(model->GetMeetings().size(), 1u);
  EXPECT_EQ(TextOf(u"lb_meeting_time"), std::u16string(model->GetMeetings()[0]->timeText.View()));
  // 09:00:05 to 09:25: the minutes to the start, counted up.
  EXPECT_TRUE(Shown(u"lb_meeting_countdown"));
  Vrel::CStringW expected;
  expected.Format(Skarn::LoadResStringEx(meetings_res::kStringStartsInMinutes, -1), 25);
  EXPECT_EQ(TextOf(u"lb_meeting_countdown"), std::u16string(expected.View()));
  auto* countdown = dynamic_cast<DuiLib::CLabelUI*>(Find(u"lb_meeting_countdown"));
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->GetTextColor(), CHomeUpcomingMeetingPanel::kColorStartsSoon);
  EXPECT_EQ(TextOf(u"btn_meeting_action"), UmcText(mainframe_res::kStringMeetingActionStart));
  EXPECT_TRUE(Find(u"btn_meeting_action")->IsEnabled());
  EXPECT_TRUE(Shown(u"btn_meeting_op_more"));
  // "Design review" lies outside the kept list: the bottom bar offers it.
  EXPECT_TRUE(Shown(u"hor_bottom_bar"));
  EXPECT_TRUE(Shown(u"btn_view_more_meetings"));
  Vrel::CStringW more;
  more.Format(Skarn::LoadResStringEx(mainframe_res::kStringCardViewMore, -1), 1);
  EXPECT_EQ(TextOf(u"btn_view_more_meetings"), std::u16string(more.View()));
}

TEST_F(UpcomingMeetingCardTest, TheMoreOptionsButtonOpensTheMeetingMenu) {
  ToFirstReload();
  pt::testing::ResetDrawMenus();
  ASSERT_TRUE(pt::test::UiClick(main, u"btn_meeting_op_more"));
  Pump();
  std::vector<pt::testing::DrawMenuShowing> showings = pt::testing::DrawMenuShowings();
  ASSERT_EQ(showings.size(), 1u);
  EXPECT_EQ(showings[0].owner, main);
  ASSERT_EQ(showings[0].items.size(), 3u);
  EXPECT_EQ(showings[0].items[0].nID, 27u);
  EXPECT_EQ(showings[0].items[1].nID, 24u);
  EXPECT_EQ(showings[0].items[2].nID, 26u);
}

}  // namespace
