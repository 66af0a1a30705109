// The home page on the sample data after a sign-in, on page 1: the big buttons against the
// conference status and the sharing policy, the start button's return to a running meeting,
// the labels' fitting, and the narrow layout's upcoming-meeting bar (when it shows, what it
// says, its join button and what each join does).

#include <gtest/gtest.h>

#include <string>

#include "duilib/UIlib.h"
#include "host/CalendarMeetingItem.h"
#include "controls/UIHelpers.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameDataModel.h"
#include "mainframe/NotifyBarContainerUI.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/home/HomePageController.h"
#include "mainframe/home/HomePagePanel.h"
#include "mainframe/home/IPTHomeUpcomingMeetingDataModel.h"
#include "meetings/MeetingListUIManager.h"
#include "meetings/MeetingOptionDataModel.h"
#include "win32/Win32.h"
#include "module/ModuleAccessors.h"
#include "module/YLPTUI.h"
#include "skarn/ClickGuard.h"
#include "skarn/LoadResString.h"
#include "support/module/ManagerDoubles.h"
#include "support/module/ModuleFixture.h"
#include "support/module/PTUIPageControllerTestApi.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/module/HomePagePanelTestApi.h"
#include "support/module/HomePageControllerTestApi.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "testing/DrawMenus.h"
#include "testing/Drawing.h"

namespace {

using pt::test::kMainFrameClass;

// Expected texts come from the same resources as the page's, so the tests hold in whatever
// language is loaded.
std::u16string HptText(UINT id) { return std::u16string(Skarn::LoadResStringEx(id, -1)); }

constexpr int kHptDirectSharePolicy = 51;

// Signs in, brings the home page to the front and leaves the click guard clear. The helpers find
// controls by name in the main frame on each call, because page and bar change while a test runs.
class HomePageTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    main = FindWindowOfClass(kMainFrameClass);
    if (main) pt::test::UiClick(main, u"tbtn_home");
    Pump();
    // The click on the home tab would otherwise count as the preceding click, and a test's own
    // first click could be dropped as its repeat.
    Skarn::ForgetLastClick();
  }
  // Looks for an existing page and doesn't create one, so null means the page was not built or has
  // another type.
  CHomePageController* Page() {
    CMainFrameController* frame = GetMainFrameController();
    return frame ? dynamic_cast<CHomePageController*>(
                       frame->FindChildController(CHomePageController::kControllerId))
                 : nullptr;
  }
  DuiLib::CControlUI* Find(const WCHAR* name) { return pt::test::UiFindControl(main, name); }
  // A missing control gives a marker instead of an empty text, so a comparison with an empty
  // string can't pass by accident.
  std::u16string TextOf(const WCHAR* name) {
    DuiLib::CControlUI* c = Find(name);
    return c ? std::u16string(c->GetText().GetData()) : std::u16string(u"<none>");
  }
  // A missing control counts as not shown. A test that expects false therefore can't tell a hidden
  // control from an absent one.
  bool Shown(const WCHAR* name) {
    DuiLib::CControlUI* c = Find(name);
    return c && c->IsVisible();
  }
  // As with Shown(), a missing control reads as disabled.
  bool Enabled(const WCHAR* name) {
    DuiLib::CControlUI* c = Find(name);
    return c && c->IsEnabled();
  }
  // A click that is never taken for a repeat of the one before.
  bool Click(const WCHAR* name) {
    // The clock is manual, so without this step two clicks would fall on the same instant. It also
    // moves countdowns on by a second for each click.
    Advance(1000);
    // True says that the click reached the control, not that it had an effect: a join whose
    // meeting is gone still returns true.
    const bool clicked = pt::test::UiClick(main, name);
    Pump();
    return clicked;
  }
  // The conference status and type as the app module reports them, then its event.
  void SetConference(int state, int type) {
    // The type has to be in place before the state change is announced, since the page judges
    // state and type together when it refreshes.
    Host().Script().SetShareState(type);
    Host().Script().MeetingStateChanged(state);
    Pump();
  }
  // Mode 0 is the narrow layout and 1 the wide one.
  void Narrow() {
    GetMainFrameDataModel()->SetLandscapeMode(0);
    Pump();
  }
  // Hands events to the list manager, then reloads the model and refreshes the bar directly, in
  // that order, because the bar is filled from the model. The page must exist. A failed assertion
  // leaves this helper alone, and the calling test carries on.
  void DeliverAndReload(const CalendarMeetingList& events) {
    Host().Script().SetCalendarState(1, 1, 0);
    Pump();
    auto* sink = dynamic_cast<CMeetingListUIManager*>(GetMeetingListUIManager());
    ASSERT_NE(sink, nullptr);
    sink->OnCalendarEventsResult(0, events);
    GetHomeUpcomingMeetingDataModel()->Reload();
    Page()->RefreshUpcomingBar();
  }
  // Null until the page and its panel exist.
  CNotifyBarContainerUI* Bar() {
    return Page() && Page()->GetPanel() ? CHomePagePanelTestApi::GetUpcomingBar(*Page()->GetPanel())
                                        : nullptr;
  }
  // The lines come unfiltered, so tests compare counts taken just before and after an action
  // rather than absolute numbers.
  std::vector<std::string> ConfCalls() { return Host().Conf().MeetingCalls().Lines(); }

  HWND main = nullptr;
};

// All events made here run from 09:10 to 09:40 on the same day, so two of them in one delivery
// share a start. A number of 0 means none, and the join text may then carry a link.
CalendarMeetingItem HptEvent(const char16_t* id, const char16_t* topic, LONGLONG number,
                             const char16_t* joinText) {
  CalendarMeetingItem e;
  e.eventId = id;
  e.topic = topic;
  e.startTime = u"2026-01-05T09:10:00+00:00";
  e.endTime = u"2026-01-05T09:40:00+00:00";
  e.meetingNumber = number;
  e.joinText = joinText;
  return e;
}

// Covers the labels taken from the resources and the position of the meeting card. The parts that
// differ between the layouts are checked in the wide one first and then again after the switch to
// the narrow one.
TEST_F(HomePageTest, ThePageIsBuiltFromItsLayoutWithTheCardInItsPlace) {
  ASSERT_NE(main, nullptr);
  CHomePageController* page = Page();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->GetPanel(), nullptr);
  EXPECT_TRUE(CPTUIPageControllerTestApi::IsViewReady(*page));
  EXPECT_EQ(TextOf(u"lb_startmeeting"), HptText(mainframe_res::kStringHomeNewMeeting));
  EXPECT_EQ(TextOf(u"lb_joinmeeting"), HptText(mainframe_res::kStringHomeJoin));
  EXPECT_EQ(TextOf(u"lb_schedule"), HptText(mainframe_res::kStringHomeSchedule));
  EXPECT_EQ(TextOf(u"lb_direct_share"), HptText(mainframe_res::kStringHomeShare));
  EXPECT_EQ(TextOf(u"lb_call_room_system"), HptText(mainframe_res::kStringHomeRoomSystem));
  EXPECT_EQ(std::u16string(Find(u"btn_home_setting")->GetToolTip().GetData()),
            HptText(mainframe_res::kStringHomeSettingTip));
  // The card sits in its place, which shows in the wide layout only.
  DuiLib::CControlUI* place = Find(u"upcoming_meeting_panel");
  DuiLib::CControlUI* card = Find(u"container_upcoming_meeting");
  ASSERT_NE(place, nullptr);
  ASSERT_NE(card, nullptr);
  bool inside = false;
  // Climbs from the card through its parents. The flag stays set once the place is met, so the
  // depth at which the card sits doesn't matter.
  for (DuiLib::CControlUI* c = card; c; c = c->GetParent()) inside = inside || c == place;
  EXPECT_TRUE(inside);
  EXPECT_TRUE(place->IsVisible());
  EXPECT_FALSE(Shown(u"symmetry_left_padding"));
  EXPECT_FALSE(Shown(u"btn_dropdown_share"));
  Narrow();
  EXPECT_FALSE(place->IsVisible());
  EXPECT_TRUE(Shown(u"symmetry_left_padding"));
}

TEST_F(HomePageTest, SchedulingAndSharingWaitForTheirWindows) {
  // Without the scheduler and with the direct-share manager that has no windows yet, both
  // buttons stay disabled whatever the status.
  for (int state : {0, 2}) {
    SCOPED_TRACE(state);
    // State 2 with type 16 is a running share session, the combination that enables the share
    // button once a usable manager is installed. That it stays disabled here comes from the
    // manager, not from the status.
    SetConference(state, state ? 16 : 0);
    EXPECT_FALSE(Enabled(u"btn_schedule"));
    EXPECT_FALSE(Enabled(u"btn_direct_share"));
  }
}

// Drives the page through each known combination of state and type with managers that would allow
// everything, so that the status alone decides. An unknown status and the two host switches
// follow.
TEST_F(HomePageTest, TheButtonsFollowTheConferenceStatus) {
  // A scheduler and a direct share that can start, the real control and list managers.
  IMeetingControlUIManager* control = GetMeetingControlUIManager();
  IMeetingListUIManager* list = GetMeetingListUIManager();
  pt::test::DirectShareDouble share;
  pt::test::ScheduleDouble schedule;
  // Declared after the doubles it points to, so it is destroyed before them and the module isn't
  // left holding a dead double.
  pt::test::MeetingManagersInstall install(&share, list, nullptr, control, &schedule);
  ASSERT_TRUE(install.installed());
  struct Case {
    const char* name;
    int state;
    int type;
    bool startEnabled;
    UINT startLabel;
    bool arrowShown;
    bool joinEnabled;
    UINT shareLabel;
    bool shareEnabled;
  };
  using namespace mainframe_res;
  // Type 16 turns the share label to stop-sharing, already at state 1, and keeps the button
  // usable. For other types sharing is off during a conference. The start button becomes
  // return-to-meeting in a plain running meeting, where its arrow goes away; type 50 behaves there
  // like type 0.
  const Case cases[] = {
      {.name = "no meeting",
       .state = 0,
       .type = 0,
       .startEnabled = true,
       .startLabel = kStringHomeNewMeeting,
       .arrowShown = true,
       .joinEnabled = true,
       .shareLabel = kStringHomeShare,
       .shareEnabled = true},
      {.name = "being prepared",
       .state = 1,
       .type = 0,
       .startEnabled = false,
       .startLabel = kStringHomeNewMeeting,
       .arrowShown = true,
       .joinEnabled = false,
       .shareLabel = kStringHomeShare,
       .shareEnabled = false},
      {.name = "being prepared, share type",
       .state = 1,
       .type = 16,
       .startEnabled = false,
       .startLabel = kStringHomeNewMeeting,
       .arrowShown = true,
       .joinEnabled = false,
       .shareLabel = kStringHomeStopShare,
       .shareEnabled = true},
      {.name = "plain meeting",
       .state = 2,
       .type = 0,
       .startEnabled = true,
       .startLabel = kStringHomeReturnToMeeting,
       .arrowShown = false,
       .joinEnabled = false,
       .shareLabel = kStringHomeShare,
       .shareEnabled = false},
      {.name = "plain meeting, type 50",
       .state = 2,
       .type = 50,
       .startEnabled = true,
       .startLabel = kStringHomeReturnToMeeting,
       .arrowShown = false,
       .joinEnabled = false,
       .shareLabel = kStringHomeShare,
       .shareEnabled = false},
      {.name = "share session",
       .state = 2,
       .type = 16,
       .startEnabled = false,
       .startLabel = kStringHomeNewMeeting,
       .arrowShown = true,
       .joinEnabled = false,
       .shareLabel = kStringHomeStopShare,
       .shareEnabled = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The page isn't reset between cases, so each status must overwrite whatever the case before
    // left on the buttons.
    SetConference(c.state, c.type);
    EXPECT_EQ(Enabled(u"btn_startmeeting"), c.startEnabled);
    EXPECT_EQ(Enabled(u"lb_startmeeting"), c.startEnabled);
    EXPECT_EQ(TextOf(u"lb_startmeeting"), HptText(c.startLabel));
    EXPECT_EQ(Shown(u"btn_dropdown_new_meeting"), c.arrowShown);
    EXPECT_EQ(Enabled(u"btn_joinmeeting"), c.joinEnabled);
    EXPECT_EQ(Enabled(u"lb_joinmeeting"), c.joinEnabled);
    EXPECT_TRUE(Enabled(u"btn_schedule"));
    EXPECT_EQ(TextOf(u"lb_direct_share"), HptText(c.shareLabel));
    EXPECT_EQ(Enabled(u"btn_direct_share"), c.shareEnabled);
    EXPECT_TRUE(Shown(u"layout_call_room_system"));
  }
  // An unknown status leaves every button as the one before left it.
  SetConference(2, 0);
  SetConference(7, 0);
  EXPECT_EQ(TextOf(u"lb_startmeeting"), HptText(kStringHomeReturnToMeeting));
  EXPECT_TRUE(Enabled(u"btn_startmeeting"));
  EXPECT_FALSE(Enabled(u"btn_joinmeeting"));
  // The host right and the room-system switch.
  Host().Script().SetHostRights(0);
  Host().Script().SetRoomSystemCall(0);
  SetConference(0, 0);
  // The scheduler double is still installed, so the lost host right is what disables the button.
  EXPECT_FALSE(Enabled(u"btn_schedule"));
  EXPECT_FALSE(Shown(u"layout_call_room_system"));
}

// Each round pairs the policy with a status that has its own share label, so type 16 would read
// stop-sharing if the policy didn't come first. Lifting the policy must also clear the tooltip
// that explains it.
TEST_F(HomePageTest, ThePolicyDisablesSharingWhateverTheStatus) {
  Host().Script().SetBooleanPolicy(kHptDirectSharePolicy, true);
  for (int type : {0, 16}) {
    SCOPED_TRACE(type);
    // Type 16 goes with a running conference and type 0 with none.
    SetConference(type ? 2 : 0, type);
    EXPECT_FALSE(Enabled(u"btn_direct_share"));
    EXPECT_EQ(TextOf(u"lb_direct_share"), HptText(mainframe_res::kStringHomeShare));
    EXPECT_EQ(std::u16string(Find(u"btn_direct_share")->GetToolTip().GetData()),
              HptText(mainframe_res::kStringHomeSharePolicyTip));
  }
  Host().Script().SetBooleanPolicy(kHptDirectSharePolicy, false);
  SetConference(0, 0);
  EXPECT_EQ(std::u16string(Find(u"btn_direct_share")->GetToolTip().GetData()), u"");
}

// Clicking the start button in a running meeting must send exactly one return request and make no
// meeting call. A new start would show up in the second count.
TEST_F(HomePageTest, TheStartButtonOfARunningMeetingReturnsToIt) {
  SetConference(2, 0);
  const size_t before = ConfCalls().size();
  const size_t requests = Host().Conf().Requests().size();
  ASSERT_TRUE(Click(u"btn_startmeeting"));
  ASSERT_EQ(Host().Conf().Requests().size(), requests + 1);
  const auto& last = Host().Conf().Requests().back();
  EXPECT_EQ(last.name, "ReturnToConf");
  EXPECT_EQ(std::u16string(last.text2),
            u"Return to conference from MainFrame Big button OnStartCall");
  EXPECT_EQ(ConfCalls().size(), before);
}

// Clicks start once with video on and once with it off and reads the choice from the request that
// went out. The settings button is then checked for the window it names as owner, which is the
// tray icon's and not the main frame.
TEST_F(HomePageTest, StartReportsTheVideoChoiceAndSettingsOpenForTheTray) {
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  ASSERT_NE(options, nullptr);
  struct Case {
    int video;
    int reported;
  };
  // The reported value is the reverse of the option: video on sends 0 and video off sends 1.
  for (const Case& c : {Case{1, 0}, Case{0, 1}}) {
    SCOPED_TRACE(c.video);
    // Each round starts and ends without a conference, so the click is a start and not a return to
    // a meeting.
    SetConference(0, 0);
    options->SetStartWithVideo(c.video);
    Pump();
    const size_t sent = Host().Web().SentRequests().size();
    ASSERT_TRUE(Click(u"btn_startmeeting"));
    ASSERT_EQ(Host().Web().SentRequests().size(), sent + 1);
    const auto& record = Host().Web().SentRequests().back();
    EXPECT_EQ(record.header[0], 0);
    EXPECT_EQ(record.header[1], 0);
    EXPECT_EQ(record.header[2], 0);
    // The fourth header field carries the video choice; the three before it stay 0 in both rounds.
    EXPECT_EQ(record.header[3], c.reported);
    EXPECT_TRUE(record.params.empty());
    SetConference(0, 0);
  }
  const int prepared = Host().App().SettingsPreparations();
  const size_t owned = Host().App().OwnedWindowRequests().size();
  ASSERT_TRUE(Click(u"btn_home_setting"));
  EXPECT_EQ(Host().App().SettingsPreparations(), prepared + 1);
  ASSERT_EQ(Host().App().OwnedWindowRequests().size(), owned + 1);
  EXPECT_EQ(Host().App().OwnedWindowRequests().back(), GetYLPTUI()->GetTrayIconHwnd());
}

// Changing the video option refreshes the start button, and that refresh must still ask whether a
// start is allowed. The rows cross both option values with signed in and not signed in.
TEST_F(HomePageTest, TheVideoOptionNeverEnablesAStartTheMeetingControlRefuses) {
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  ASSERT_NE(options, nullptr);
  struct Row {
    const char* name;
    int signInState;  // not signed in: the meeting control refuses a start
    int video;
    bool startEnabled;
  };
  const Row rows[] = {
      {"signed in, video on", 100, 1, true},
      {"signed in, video off", 100, 0, true},
      {"not signed in, video on", 0, 1, false},
      {"not signed in, video off", 0, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetConference(0, 0);
    // Set to the opposite value first, so that the later call is a real change: for a row with
    // video 1 the option goes to 0 and then to 1. The sign-in state changes between the two, so
    // the second change meets the new state.
    options->SetStartWithVideo(1 - row.video);
    Pump();
    Host().Script().SetSignInState(row.signInState);
    options->SetStartWithVideo(row.video);
    Pump();
    EXPECT_EQ(Enabled(u"btn_startmeeting"), row.startEnabled);
    EXPECT_EQ(Enabled(u"lb_startmeeting"), row.startEnabled);
    // Signed in again, so the next row begins under the same conditions.
    Host().Script().SetSignInState(100);
  }
}

// Follows the option through the button's accessible name and picture, then checks that a running
// meeting shields the button from it, and last measures where the arrow sits beside the label.
TEST_F(HomePageTest, TheVideoOptionChangesTheStartButtonAndTheArrowFollowsItsLabel) {
  using namespace mainframe_res;
  SetConference(0, 0);
  auto* start = dynamic_cast<DuiLib::CButtonUI*>(Find(u"btn_startmeeting"));
  ASSERT_NE(start, nullptr);
  auto accName = [&] {
    return std::u16string(start->GetAccProxyObject()->GetDisplayName().View());
  };
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  ASSERT_NE(options, nullptr);
  // Going to 1 before 0 makes the step to 0 a change, whatever value the option started with.
  options->SetStartWithVideo(1);
  Pump();
  options->SetStartWithVideo(0);
  Pump();
  EXPECT_EQ(accName(), HptText(kStringHomeStartWithoutVideoAcc));
  EXPECT_NE(std::u16string(start->GetForeImage()).find(u"HOME_MEETING_WITHOUT_VIDEO.SVG"),
            std::u16string::npos);
  options->SetStartWithVideo(1);
  Pump();
  EXPECT_EQ(accName(), HptText(kStringHomeStartWithVideoAcc));
  // The quotes are part of the search, so the whole file name has to match and not just the end of
  // a longer one.
  EXPECT_NE(std::u16string(start->GetForeImage()).find(u"'HOME_MEETING.SVG'"),
            std::u16string::npos);
  // During a plain meeting the option leaves the return-to-meeting button as it is.
  SetConference(2, 0);
  options->SetStartWithVideo(0);
  Pump();
  EXPECT_EQ(TextOf(u"lb_startmeeting"), HptText(kStringHomeReturnToMeeting));
  EXPECT_FALSE(Shown(u"btn_dropdown_new_meeting"));
  SetConference(0, 0);
  // The arrow sits 2 right of the label's right edge and 2 above its top, 24 square.
  ASSERT_TRUE(::RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW));
  Pump();
  const RECT label = Find(u"lb_startmeeting")->GetPos();
  const RECT arrow = Find(u"btn_dropdown_new_meeting")->GetPos();
  EXPECT_EQ(arrow.left, label.right + 2);
  EXPECT_EQ(arrow.top, label.top - 2);
  // The arrow starts at +2 and is 24 wide, which gives +26; vertically it runs from -2 to +22.
  EXPECT_EQ(arrow.right, label.right + 26);
  EXPECT_EQ(arrow.bottom, label.top + 22);
}

// Tests both sides of the width limit with texts one letter apart: the shorter stays on one line
// at its own width, and the longer is held to the limit and wraps.
TEST_F(HomePageTest, ALabelNarrowerThanTheLimitStaysOnOneLine) {
  pt::testing::ScopedFixedMetrics fixed;
  CHomePagePanel* panel = Page()->GetPanel();
  auto* label = dynamic_cast<DuiLib::CLabelUI*>(Find(u"lb_startmeeting"));
  ASSERT_NE(label, nullptr);
  const RECT pad = label->GetTextPadding();
  // The measured size includes the padding, while the limit applies to the text alone, so the loop
  // takes the padding off before comparing.
  const int padding = pad.left + pad.right;
  // The longest text under the limit, and one unit more.
  std::u16string text;
  // Looks one letter ahead and stops when the next letter would reach the limit. With a limit of
  // 90 and letters 8 wide, text would end at 11 letters (88) and longer would have 12 (96).
  while (CalcLabelTextSize(label, (text + u"m").c_str(), false) - padding <
         CHomePagePanel::kBigButtonLabelWidth)
    text += u"m";
  const std::u16string longer = text + u"m";
  label->SetText(text.c_str());
  panel->FitBigButtonLabel(label);
  // A label that fits gets its full measured size, padding included.
  EXPECT_EQ(label->GetFixedWidth(), CalcLabelTextSize(label, text.c_str(), false));
  EXPECT_TRUE(label->GetTextStyle() & DT_SINGLELINE);
  label->SetText(longer.c_str());
  panel->FitBigButtonLabel(label);
  EXPECT_EQ(label->GetFixedWidth(), CHomePagePanel::kBigButtonLabelWidth);
  // Single-line has to be cleared as well as word-break set, because single-line drawing ignores
  // line breaks.
  EXPECT_FALSE(label->GetTextStyle() & DT_SINGLELINE);
  EXPECT_TRUE(label->GetTextStyle() & DT_WORDBREAK);
}

// Moves the bar through the wide layout, the narrow one, another page and back. The timer must run
// just while the home page is in front in the narrow layout.
TEST_F(HomePageTest, TheBarShowsOnlyOnTheHomePageInTheNarrowLayout) {
  ASSERT_NE(Bar(), nullptr);
  EXPECT_EQ(Bar()->GetPriority(), 1);
  EXPECT_EQ(Bar()->GetPageMask(), 1);
  EXPECT_EQ(Bar()->GetLayoutMask(), 2);
  // Wide: no bar and no timer.
  DeliverAndReload({HptEvent(u"ev_a", u"Alpha", 0, u"https://meet.example.test/j/1")});
  EXPECT_FALSE(Bar()->IsVisible());
  EXPECT_FALSE(CHomePageControllerTestApi::GetBarTimer(*Page()).IsRunning());
  Narrow();
  EXPECT_TRUE(CHomePageControllerTestApi::GetBarTimer(*Page()).IsRunning());
  // Two separate things: what the page asks for, and whether the bar really shows once its page
  // and layout masks are applied.
  EXPECT_TRUE(Bar()->GetWantShown());
  EXPECT_TRUE(Bar()->IsVisible());
  // One meeting offers join; the view-more button takes its place when several share the start.
  EXPECT_TRUE(Shown(u"btn_bar_join"));
  EXPECT_FALSE(Shown(u"btn_bar_view_more"));
  // Another page hides it (the bar's page mask) and stops the timer.
  ASSERT_TRUE(pt::test::UiClick(main, u"tbtn_chats"));
  Pump();
  // Here visibility alone is checked, since the page mask hides the bar without the page having to
  // withdraw its wish.
  EXPECT_FALSE(Bar()->IsVisible());
  EXPECT_FALSE(CHomePageControllerTestApi::GetBarTimer(*Page()).IsRunning());
  pt::test::UiClick(main, u"tbtn_home");
  Pump();
  EXPECT_TRUE(CHomePageControllerTestApi::GetBarTimer(*Page()).IsRunning());
  // Back to wide: hidden, timer stopped.
  GetMainFrameDataModel()->SetLandscapeMode(1);
  Pump();
  EXPECT_FALSE(Bar()->GetWantShown());
  EXPECT_FALSE(CHomePageControllerTestApi::GetBarTimer(*Page()).IsRunning());
}

// Two events with the same start make the bar speak for a group. It shows the countdown, offers
// view-more, and holds no key, because no single meeting could be joined or given options from it.
TEST_F(HomePageTest, TwoMeetingsShowTheCountdownAndViewMoreInsteadOfJoin) {
  Narrow();
  CalendarMeetingItem second = HptEvent(u"ev_b", u"Beta", 0, u"https://meet.example.test/j/2");
  DeliverAndReload({HptEvent(u"ev_a", u"Alpha", 0, u"https://meet.example.test/j/1"), second});
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  ASSERT_GE(model->GetMeetings().size(), 2u);
  // Refers to the model's own record, so the model must not be reloaded while the reference is in
  // use.
  const tagHomeUpcomingMeeting& first = *model->GetMeetings()[0];
  Vrel::CStringW status;
  int flag = 0;
  // The expected text comes from the same manager with the same count of meetings. The clock
  // doesn't move between filling the bar and this call, so the two countdowns agree.
  GetMeetingListUIManager()->GetStartStatusText(
      first.start, first.end, static_cast<int>(model->GetMeetings().size()), status, flag);
  EXPECT_TRUE(Bar()->GetWantShown());
  EXPECT_EQ(TextOf(u"lb_upcoming_meeting_info"), std::u16string(status.View()));
  EXPECT_FALSE(Shown(u"btn_bar_join"));
  EXPECT_TRUE(Shown(u"btn_bar_view_more"));
  EXPECT_FALSE(Shown(u"btn_bar_more_option"));
  EXPECT_TRUE(Page()->GetPanel()->GetBarKey().IsEmpty());
}

// The join button of a numbered meeting goes off as soon as a conference is being prepared,
// whereas an event without a number keeps its button on even while one runs.
TEST_F(HomePageTest, TheBarJoinButtonFollowsTheConferenceAndTheRunningMeeting) {
  Narrow();
  struct Case {
    const char* name;
    int state;
    bool calendarEvent;
    bool enabled;
  };
  const Case cases[] = {
      {"no conference", 0, false, true},
      {"conference being prepared", 1, false, false},
      {"conference running", 2, false, false},
      {"calendar event during a conference", 2, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case fills the bar while idle and sets the status afterwards, so the button has to
    // react to the status change itself and not just to a new delivery.
    SetConference(0, 0);
    DeliverAndReload(
        {HptEvent(u"ev_a", u"Topic <b>x</b>", c.calendarEvent ? 0 : 55512345678, u"")});
    SetConference(c.state, 0);
    EXPECT_EQ(Enabled(u"btn_bar_join"), c.enabled);
  }
  // The info text is plain: a topic is the organizer's.
  auto* info = dynamic_cast<DuiLib::CLabelUI*>(Find(u"lb_upcoming_meeting_info"));
  ASSERT_NE(info, nullptr);
  // The bar still holds the last case's event, so its tags must appear as typed instead of being
  // taken as markup.
  EXPECT_FALSE(info->IsShowHtml());
  EXPECT_NE(TextOf(u"lb_upcoming_meeting_info").find(u"Topic <b>x</b>"), std::u16string::npos);
}

// Goes through a numbered meeting, an event with a join link and a web meeting, each with its own
// trace: the first two show in the meeting calls and the web meeting in the opened pages. The file
// addresses must leave no trace.
TEST_F(HomePageTest, EachBarJoinKindDoesItsOwnThingAndBadAddressesOpenNothing) {
  Narrow();
  // Kind 1 with a meeting number: the join link of the number.
  DeliverAndReload({HptEvent(u"ev_a", u"Numbered", 55512345678, u"")});
  size_t before = ConfCalls().size();
  ASSERT_TRUE(Click(u"btn_bar_join"));
  EXPECT_GT(ConfCalls().size(), before);
  // Kind 1 with a web join link: joined by its address; another scheme joins nothing.
  for (const char16_t* link : {u"https://meet.example.test/j/9", u"file:///C:/x"}) {
    DeliverAndReload({HptEvent(u"ev_b", u"Linked", 0, link)});
    before = ConfCalls().size();
    ASSERT_TRUE(Click(u"btn_bar_join"));
    // The first letter tells the https link from the file one. For the file link the comparison
    // must come out false, meaning that the count stayed as it was.
    EXPECT_EQ(ConfCalls().size() > before, link[0] == u'h');
  }
  // A web meeting opens only a web address in the browser.
  for (const char16_t* address : {u"https://web.example.test/m/1", u"file:///C:/x"}) {
    DeliverAndReload({HptEvent(u"ev_c", u"Web", 0, u"")});
    tagHomeUpcomingMeeting* meeting =
        GetHomeUpcomingMeetingDataModel()->FindMeeting(Page()->GetPanel()->GetBarKey().GetString());
    ASSERT_NE(meeting, nullptr);
    meeting->kind = 1;
    // This flag together with kind 1 makes it a web meeting, which opens in the browser instead of
    // being joined.
    meeting->webMeetingFlag = 1;
    meeting->webAddress = address;
    const size_t pages = Host().App().OpenedPages().size();
    ASSERT_TRUE(Click(u"btn_bar_join"));
    EXPECT_EQ(Host().App().OpenedPages().size() > pages, address[0] == u'h');
  }
  // A key whose meeting went does nothing.
  DeliverAndReload({HptEvent(u"ev_d", u"Gone", 55512345678, u"")});
  // Empties the model but not the bar, which keeps its key and its enabled button. The click
  // arrives and then finds no meeting behind the key.
  GetHomeUpcomingMeetingDataModel()->Clear();
  before = ConfCalls().size();
  ASSERT_TRUE(Click(u"btn_bar_join"));
  EXPECT_EQ(ConfCalls().size(), before);
}

// The bar's options button must open one menu, owned by the main frame and with entries in it.
// After the model is emptied the same click must open none.
TEST_F(HomePageTest, TheBarsMoreOptionsOpenTheMeetingMenuOfItsMeeting) {
  Narrow();
  // The sample's own next meeting, after the card's first reload.
  Advance(5000);
  Pump();
  Page()->RefreshUpcomingBar();
  ASSERT_TRUE(Shown(u"btn_bar_more_option"));
  // Drops whatever was recorded earlier, so the count of one belongs to this click.
  pt::testing::ResetDrawMenus();
  ASSERT_TRUE(Click(u"btn_bar_more_option"));
  const std::vector<pt::testing::DrawMenuShowing> showings = pt::testing::DrawMenuShowings();
  ASSERT_EQ(showings.size(), 1u);
  EXPECT_EQ(showings[0].owner, main);
  EXPECT_FALSE(showings[0].items.empty());
  // A key that vanished opens nothing.
  Advance(1000);
  GetHomeUpcomingMeetingDataModel()->Clear();
  pt::testing::ResetDrawMenus();
  // Clears the guard, so that the second click on the same button isn't dropped as a repeat; the
  // test would then pass without having tried the missing key.
  Skarn::ForgetLastClick();
  ASSERT_TRUE(pt::test::UiClick(main, u"btn_bar_more_option"));
  EXPECT_TRUE(pt::testing::DrawMenuShowings().empty());
}

}  // namespace
