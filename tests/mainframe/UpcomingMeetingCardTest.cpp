// The home page's upcoming-meeting card on the sample data after a sign-in (the manual clock
// starts at 2026-01-05 09:00 UTC; "Weekly sync" starts at 09:25 for 30 minutes, "Design
// review" at 11:00): what it shows, its status line, its action and more-options buttons, and
// the addresses it refuses to open.

#include <gtest/gtest.h>

#include <string>

#include "duilib/UIlib.h"
#include "host/CalendarMeetingItem.h"
#include "meetings/MeetingListUIManager.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/home/HomePageController.h"
#include "mainframe/home/HomeUpcomingMeetingController.h"
#include "mainframe/home/HomeUpcomingMeetingPanel.h"
#include "mainframe/home/IPTHomeUpcomingMeetingDataModel.h"
#include "mainframe/home/UpcomingMeetingItem.h"
#include "meetings/ResourceIds.h"
#include "module/ModuleAccessors.h"
#include "skarn/LoadResString.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/module/HomeUpcomingMeetingControllerTestApi.h"
#include "support/module/UpcomingMeetingItemTestApi.h"
#include "support/module/HomeUpcomingMeetingPanelTestApi.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "testing/DrawMenus.h"
#include "testing/Drawing.h"
#include "module/YLWndContainer.h"
#include "controls/NewTooltipWnd.h"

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

  // Hands the calendar's events to the list manager as the calendar client does, then lets
  // the card reload from them.
  void DeliverAndReload(const CalendarMeetingList& events) {
    Host().Script().SetCalendarState(1, 1, 0);
    Pump();
    auto* sink = dynamic_cast<CMeetingListUIManager*>(GetMeetingListUIManager());
    ASSERT_NE(sink, nullptr);
    sink->OnCalendarEventsResult(0, events);
    GetHomeUpcomingMeetingDataModel()->Reload();
    Card()->Refresh();
  }
  std::vector<std::string> ConfCalls() { return Host().Conf().MeetingCalls().Lines(); }

  HWND main = nullptr;
};

CalendarMeetingItem UmcEvent(const char16_t* topic, const char16_t* joinText, LONGLONG number = 0) {
  CalendarMeetingItem e;
  e.eventId = u"ev_1";
  e.topic = topic;
  e.startTime = u"2026-01-05T09:10:00+00:00";
  e.endTime = u"2026-01-05T09:40:00+00:00";
  e.meetingNumber = number;
  e.joinText = joinText;
  e.contactName = u"<b>Org</b>";
  return e;
}

TEST_F(UpcomingMeetingCardTest, TheCardShowsTheNextMeetingAfterItsFirstReload) {
  ASSERT_NE(main, nullptr);
  CHomeUpcomingMeetingController* card = Card();
  ASSERT_NE(card, nullptr);
  ASSERT_NE(CHomeUpcomingMeetingControllerTestApi::GetPanel(*card), nullptr);
  EXPECT_TRUE(CHomeUpcomingMeetingControllerTestApi::GetCardTimer(*card).IsRunning());
  ToFirstReload();
  CHomeUpcomingMeetingPanel* panel = CHomeUpcomingMeetingControllerTestApi::GetPanel(*card);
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

TEST_F(UpcomingMeetingCardTest, TheStatusLineFollowsTheRunningMeetingAndTheClock) {
  ToFirstReload();
  struct Case {
    int state;        // the conference: 0 none, 1 being prepared, 2 in the meeting
    LONGLONG number;  // the running meeting's number
    std::u16string status;
    bool actionEnabled;
  };
  Vrel::CStringW soon;
  soon.Format(Skarn::LoadResStringEx(meetings_res::kStringStartsInMinutes, -1), 25);
  const std::u16string startsSoon(soon.View());
  const Case cases[] = {
      {1, 81234567890, UmcText(mainframe_res::kStringCardPreparingMeeting), false},
      {2, 81234567890, UmcText(mainframe_res::kStringCardInMeeting), false},
      // Another meeting runs: the countdown stays, the start waits for it to end.
      {2, 99999999999, startsSoon, false},
      {0, 0, startsSoon, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Host().Script().SetMeeting(c.state, c.state ? u"m1" : u"", c.number);
    Card()->UpdateActionState();
    EXPECT_EQ(TextOf(u"lb_meeting_countdown"), c.status);
    EXPECT_EQ(Find(u"btn_meeting_action")->IsEnabled(), c.actionEnabled);
  }
  // 09:25: in progress, in its own colour.
  Advance(25 * 60 * 1000);
  Pump();
  Card()->UpdateActionState();
  EXPECT_EQ(TextOf(u"lb_meeting_countdown"), UmcText(meetings_res::kStringMeetingInProgress));
  auto* countdown = dynamic_cast<DuiLib::CLabelUI*>(Find(u"lb_meeting_countdown"));
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->GetTextColor(), CHomeUpcomingMeetingPanel::kColorInProgress);
  // An empty status hides the countdown and its separator even with the flag.
  CHomeUpcomingMeetingControllerTestApi::GetPanel(*Card())->UpdateSingleActionState(
      Vrel::CStringW(), 1, true, true);
  EXPECT_FALSE(Shown(u"lb_meeting_countdown"));
  EXPECT_FALSE(Shown(u"ctrl_vertical_line"));
}

TEST_F(UpcomingMeetingCardTest, LoadingSignedOutAndTheCalendarOffer) {
  // While the meeting list loads, the card stays on its loading page.
  CHomeUpcomingMeetingPanel* panel = CHomeUpcomingMeetingControllerTestApi::GetPanel(*Card());
  panel->SelectPage(CHomeUpcomingMeetingPanel::kPageLoading);
  GetHomeUpcomingMeetingDataModel()->Reload();
  Host().Script().SetMeetingListLoading(1);
  Card()->Refresh();
  EXPECT_EQ(panel->GetPage(), CHomeUpcomingMeetingPanel::kPageLoading);
  Host().Script().SetMeetingListLoading(0);
  Card()->Refresh();
  EXPECT_EQ(panel->GetPage(), CHomeUpcomingMeetingPanel::kPageSingle);
  // No meetings at all: the tip, or the add-calendar button when a calendar is offered.
  for (int offer : {0, 1}) {
    SCOPED_TRACE(offer);
    Host().Script().SetCalendarState(1, offer ? 0 : 1, 0);
    Pump();
    GetHomeUpcomingMeetingDataModel()->Clear();
    Card()->Refresh();
    EXPECT_EQ(CHomeUpcomingMeetingControllerTestApi::GetPanel(*Card())->GetPage(),
              CHomeUpcomingMeetingPanel::kPageNoMeeting);
    EXPECT_EQ(Shown(u"btn_add_calendar"), offer == 1);
    EXPECT_EQ(Shown(u"lb_tip"), offer == 0);
    EXPECT_FALSE(Shown(u"hor_bottom_bar"));
  }
}

TEST_F(UpcomingMeetingCardTest, AJoinLinkOpensOnlyAsAWebAddressAndNamesStayPlainText) {
  ToFirstReload();
  struct Case {
    const char16_t* link;
    bool joins;
  };
  const Case cases[] = {
      {u"https://meet.example.test/j/1", true},
      {u"HTTP://meet.example.test/j/2", true},
      {u"javascript:x", false},
      {u"file:///C:/Windows/win.ini", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pt::Utf16ToUtf8(std::u16string(c.link)));
    DeliverAndReload({UmcEvent(u"{b}Board{/b} <i>call</i>", c.link)});
    ASSERT_EQ(CHomeUpcomingMeetingControllerTestApi::GetPanel(*Card())->GetPage(),
              CHomeUpcomingMeetingPanel::kPageSingle);
    const size_t before = ConfCalls().size();
    ASSERT_TRUE(pt::test::UiClick(main, u"btn_meeting_action"));
    Pump();
    EXPECT_EQ(ConfCalls().size() > before, c.joins);
  }
  // The topic and the organizer show as written.
  auto* topic = dynamic_cast<DuiLib::CLabelUI*>(Find(u"btn_meeting_topic"));
  ASSERT_NE(topic, nullptr);
  EXPECT_FALSE(topic->IsShowHtml());
  EXPECT_EQ(TextOf(u"btn_meeting_topic"), u"{b}Board{/b} <i>call</i>");
  EXPECT_EQ(std::u16string(topic->GetToolTip().GetData()), u"{b}Board{/b} <i>call</i>");
  Vrel::CStringW host;
  host.Format(Skarn::LoadResStringEx(mainframe_res::kStringCardHostLine, -1), u"<b>Org</b>");
  EXPECT_EQ(TextOf(u"lb_meeting_host"), std::u16string(host.View()));
  // A calendar event without a meeting shows the note and no meeting-id line.
  DeliverAndReload({UmcEvent(u"Lunch", u"")});
  EXPECT_TRUE(Shown(u"lb_not_kavo_meeting"));
  EXPECT_FALSE(Shown(u"lb_meeting_id"));
}

TEST_F(UpcomingMeetingCardTest, TwoMeetingsAtOneStartFillTheList) {
  ToFirstReload();
  CalendarMeetingItem event = UmcEvent(u"Zeta review", u"");
  event.startTime = u"2026-01-05T09:25:00+00:00";
  event.endTime = u"2026-01-05T09:50:00+00:00";
  DeliverAndReload({event});
  CHomeUpcomingMeetingPanel* panel = CHomeUpcomingMeetingControllerTestApi::GetPanel(*Card());
  ASSERT_EQ(panel->GetPage(), CHomeUpcomingMeetingPanel::kPageList);
  DuiLib::CListUI* list = CHomeUpcomingMeetingPanelTestApi::GetList(*panel);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCount(), 2);
  struct Row {
    std::u16string topic;
    UINT action;
    bool optionsShown;
  };
  // The user's meeting first (its topic is smaller), then the event without a meeting.
  const Row rows[] = {{u"Weekly sync", mainframe_res::kStringMeetingActionStart, true},
                      {u"Zeta review", mainframe_res::kStringMeetingActionView, false}};
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    auto* row = dynamic_cast<CUpcomingMeetingItem*>(list->GetItemAt(i));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetFixedHeight(), CUpcomingMeetingItem::kRowHeight);
    EXPECT_EQ(std::u16string(CUpcomingMeetingItemTestApi::GetKey(*row).View()),
              std::u16string(model->GetMeetings()[i]->key.View()));
    EXPECT_EQ(
        std::u16string(row->FindSubControl(u"btn_upcoming_meeting_name")->GetText().GetData()),
        rows[i].topic);
    EXPECT_EQ(std::u16string(row->GetActionButton()->GetText().GetData()), UmcText(rows[i].action));
    EXPECT_EQ(CUpcomingMeetingItemTestApi::GetOptionsButton(*row)->IsVisible(),
              rows[i].optionsShown);
    const std::u16string time(model->GetMeetings()[i]->timeText.View());
    EXPECT_EQ(std::u16string(row->GetAccText().GetData()),
              rows[i].topic + u"\r\n" + time + u"\r\n");
    EXPECT_TRUE(row->GetActionButton()->IsEnabled());
  }
  // The list's status line: two meetings starting in 25 minutes.
  EXPECT_FALSE(TextOf(u"lb_upcoming_meetings_time").empty());
  // The first row's action starts the user's meeting.
  const size_t before = ConfCalls().size();
  auto* first = dynamic_cast<CUpcomingMeetingItem*>(list->GetItemAt(0));
  DuiLib::TNotifyUI click;
  click.sType = u"click";
  click.pSender = first->GetActionButton();
  first->GetActionButton()->OnNotify(&click);
  ASSERT_GT(ConfCalls().size(), before);
  EXPECT_NE(ConfCalls().back().find("StartMeeting"), std::string::npos);
}

TEST_F(UpcomingMeetingCardTest, TheCardWidthKeepsItsMarginToTheArea) {
  CHomeUpcomingMeetingPanel* panel = CHomeUpcomingMeetingControllerTestApi::GetPanel(*Card());
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->GetManager()->GetDPIObj()->GetDPI(), 96);
  struct Case {
    int width;     // the card's width now
    int gap;       // from the card's right edge to the area's
    int expected;  // the card's fixed width after, 0 when unchanged
    int moved;     // how far the card moves left
  };
  const Case cases[] = {
      {340, 16, 0, 0},    // the margin as it should be
      {340, 20, 344, 0},  // grows by the excess
      {350, 30, 356, 0},  // up to 356
      {356, 30, 0, 0},    // already at its widest
      {346, 10, 340, 0},  // shrinks by the shortfall
      {338, 6, 336, 0},   // down to 336
      {336, 10, 0, 6},    // at its narrowest it moves left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width * 100 + c.gap);
    panel->SetFixedWidth(0, true);
    const RECT card = {100, 50, 100 + c.width, 450};
    panel->SetPos(card, false);
    const RECT area = {0, 0, card.right + c.gap, 600};
    panel->FitCardWidth(area);
    EXPECT_EQ(panel->GetFixedWidth(true), c.expected);
    EXPECT_EQ(panel->GetPos().left, card.left - c.moved);
  }
}

TEST_F(UpcomingMeetingCardTest, TheBottomBarFollowsTheOfferAndTheOtherMeetings) {
  CHomeUpcomingMeetingPanel* panel = CHomeUpcomingMeetingControllerTestApi::GetPanel(*Card());
  ASSERT_NE(panel, nullptr);
  struct Case {
    bool offer;
    int others;
    bool viewMore, right, bottom;  // the buttons after (the bottom one with its separator)
  };
  // Each case starts from the opposite of what it expects, so "unchanged" shows.
  const Case cases[] = {
      {.offer = false, .others = 1, .viewMore = true, .right = false, .bottom = false},
      {.offer = true, .others = 0, .viewMore = false, .right = false, .bottom = true},
      {.offer = true, .others = 2, .viewMore = true, .right = true, .bottom = false},
  };
  const WCHAR* names[] = {u"btn_view_more_meetings", u"btn_add_calendar_right_bottom",
                          u"btn_add_calendar_bottom", u"control_sep"};
  panel->ShowBottomBar(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.others + (c.offer ? 10 : 0));
    Find(names[0])->SetVisible(!c.viewMore);
    Find(names[1])->SetVisible(!c.right);
    Find(names[2])->SetVisible(!c.bottom);
    Find(names[3])->SetVisible(!c.bottom);
    panel->UpdateViewMoreButton(c.offer, c.others);
    EXPECT_EQ(Shown(names[0]), c.viewMore);
    EXPECT_EQ(Shown(names[1]), c.right);
    EXPECT_EQ(Shown(names[2]), c.bottom);
    EXPECT_EQ(Shown(names[3]), c.bottom);
  }
  // No offer and no others: nothing changes.
  for (const WCHAR* name : names) Find(name)->SetVisible(true);
  panel->UpdateViewMoreButton(false, 0);
  for (const WCHAR* name : names) EXPECT_TRUE(Shown(name));
}

TEST_F(UpcomingMeetingCardTest, TheArrowsMoveThroughTheListAndWrapOnlyWhenItDoes) {
  ToFirstReload();
  CalendarMeetingItem event = UmcEvent(u"Zeta review", u"");
  event.startTime = u"2026-01-05T09:25:00+00:00";
  event.endTime = u"2026-01-05T09:50:00+00:00";
  DeliverAndReload({event});
  CHomeUpcomingMeetingPanel* panel = CHomeUpcomingMeetingControllerTestApi::GetPanel(*Card());
  DuiLib::CListUI* list = CHomeUpcomingMeetingPanelTestApi::GetList(*panel);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCount(), 2);
  struct Case {
    bool wrap;
    int from;
    UINT key;
    int to;
  };
  const Case cases[] = {{false, 1, VK_DOWN, 1},
                        {true, 1, VK_DOWN, 0},
                        {false, 0, VK_UP, 0},
                        {true, 0, VK_UP, 1},
                        {false, 0, VK_DOWN, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from * 100 + static_cast<int>(c.key) + (c.wrap ? 1000 : 0));
    list->SetWrapAround(c.wrap);
    list->SelectItem(c.from);
    list->SetFocus();
    ASSERT_TRUE(pt::test::UiPressKey(main, c.key));
    EXPECT_EQ(list->GetCurSel(), c.to);
  }
}

TEST_F(UpcomingMeetingCardTest, TheChangePictureButtonShowsOverTheHeaderAndWhileFocused) {
  ToFirstReload();
  ASSERT_FALSE(Shown(u"btn_change_image"));
  ASSERT_TRUE(pt::test::UiHover(main, u"lb_time"));
  EXPECT_TRUE(Shown(u"btn_change_image")) << "the pointer over the header";
  ASSERT_TRUE(pt::test::UiHover(main, u"btn_meeting_topic"));
  EXPECT_FALSE(Shown(u"btn_change_image")) << "the pointer left the header";
  // Focused, it stays when the pointer goes; the focus moving on hides it.
  Find(u"btn_change_image")->SetVisible(true);
  Find(u"btn_change_image")->SetFocus();
  ASSERT_TRUE(pt::test::UiHover(main, u"lb_time"));
  ASSERT_TRUE(pt::test::UiHover(main, u"btn_meeting_topic"));
  EXPECT_TRUE(Shown(u"btn_change_image"));
  Find(u"btn_meeting_action")->SetFocus();
  EXPECT_FALSE(Shown(u"btn_change_image"));
}

TEST_F(UpcomingMeetingCardTest, AnAddCalendarButtonShowsOneTooltipWhileHoveredOrFocused) {
  Host().Script().SetCalendarState(1, 0, 0);
  Pump();
  GetHomeUpcomingMeetingDataModel()->Clear();
  Card()->Refresh();
  UpdateWindow(main);  // lays the no-meeting page out before the pointer comes
  ASSERT_TRUE(Shown(u"btn_add_calendar"));
  pt::testing::SetScreenReaderRunning(true);
  pt::testing::ClearAccAnnouncements();
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  auto tipShown = [&] {
    CNewTooltipWnd* tip = container->GetSharedTooltip();
    return tip && tip->GetHWND() && IsWindowVisible(tip->GetHWND());
  };
  const std::u16string tip = UmcText(mainframe_res::kStringCardCalendarTip);
  auto heard = [] {
    int n = 0;
    for (const auto& a : pt::testing::AccAnnouncements()) n += a.text == UmcText(13070) ? 1 : 0;
    return n;
  };

  ASSERT_TRUE(pt::test::UiHover(main, u"btn_add_calendar"));
  Pump();
  EXPECT_TRUE(tipShown());
  EXPECT_EQ(heard(), 1);
  EXPECT_EQ(TextOf(u"btn_add_calendar"), UmcText(mainframe_res::kStringCardAddCalendar));
  EXPECT_EQ(static_cast<DuiLib::CButtonUI*>(Find(u"btn_add_calendar"))->GetTextColor(), 0xFF0E71EBu)
      << "the hover look";
  // Focused while hovered: no second tooltip or announcement; leaving keeps it for the focus.
  Find(u"btn_add_calendar")->SetFocus();
  EXPECT_EQ(heard(), 1);
  ASSERT_TRUE(pt::test::UiHover(main, u"lb_time"));
  Pump();
  EXPECT_TRUE(tipShown());
  EXPECT_EQ(static_cast<DuiLib::CButtonUI*>(Find(u"btn_add_calendar"))->GetTextColor(),
            0xFF232333u);
  // Losing the focus while not hovered hides it.
  Find(u"btn_change_image")->SetVisible(true);
  Find(u"btn_change_image")->SetFocus();
  Pump();
  EXPECT_FALSE(tipShown());
  pt::testing::SetScreenReaderRunning(false);
}

TEST_F(UpcomingMeetingCardTest, TheCalendarErrorReadsWithoutItsMarkupAndTheCardHasItsBackground) {
  DuiLib::CControlUI* error = Find(u"txt_calendar_err");
  ASSERT_NE(error, nullptr);
  const std::u16string text = error->GetText().GetData();
  EXPECT_NE(text.find(u"{a}"), std::u16string::npos) << "the link is markup";
  ASSERT_NE(error->GetAccProxyObject(), nullptr);
  const std::u16string name = error->GetAccProxyObject()->GetDisplayName().GetData();
  EXPECT_EQ(name.find(u'{'), std::u16string::npos);
  EXPECT_NE(name.find(UmcText(mainframe_res::kStringCardLinkAccSuffix)), std::u16string::npos);

  struct Row {
    const char16_t* in;
    const char16_t* out;
  } rows[] = {{u"Go {a}there{/a} now", u"Go there now"},
              {u"{}", u"{}"},
              {u"a { b", u"a { b"},
              {u"{{b}x}", u"{x}"}};
  for (const Row& row : rows)
    EXPECT_EQ(std::u16string(CHomeUpcomingMeetingPanel::StripMarkupTags(row.in).GetString()),
              row.out);

  // The background follows the card's size inside its insets.
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(Find(u"container_upcoming_meeting"));
  ASSERT_NE(container, nullptr);
  container->SetInset({4, 6, 8, 10});
  container->SetPos({0, 0, 340, 400});
  EXPECT_EQ(std::u16string(container->GetBkImage()),
            u"res='HOME_UPCOMING_MEETING_BG.SVG' restype='TKIMGRES' dest='4,6,332,390' "
            u"corner='12,12,12,12'");
}

TEST_F(UpcomingMeetingCardTest, TheSelectedRowFramesItselfWhileTheListHasTheFocus) {
  ToFirstReload();
  CalendarMeetingItem event = UmcEvent(u"Zeta review", u"");
  event.startTime = u"2026-01-05T09:25:00+00:00";
  event.endTime = u"2026-01-05T09:50:00+00:00";
  DeliverAndReload({event});
  UpdateWindow(main);  // the rows laid out
  DuiLib::CListUI* list = CHomeUpcomingMeetingPanelTestApi::GetList(
      *CHomeUpcomingMeetingControllerTestApi::GetPanel(*Card()));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCount(), 2);
  list->SelectItem(1);
  auto frames = [&](bool listFocused, bool indicator) {
    if (listFocused) list->SetFocus();
    else Find(u"btn_view_more_meetings")->SetFocus();
    list->GetManager()->SetNeedFocusIndicator(indicator);
    DuiLib::CControlUI* row = list->GetItemAt(1);
    HDC dc = pt::CreateRecordingDC(1200, 900, 96);
    static_cast<CUpcomingMeetingItem*>(row)->PaintFocusFrame(dc);
    const size_t n = pt::testing::DisplayList(dc).size();
    DeleteDC(dc);
    return n > 0;
  };
  EXPECT_TRUE(frames(true, true));
  EXPECT_FALSE(frames(true, false)) << "no focus indicators asked for";
  EXPECT_FALSE(frames(false, true)) << "the list without the focus";
}

}  // namespace
