// The narrow home page's upcoming-meetings drop-down after a sign-in (manual clock at
// 2026-01-05 09:00 UTC): calendar events that share a start are the meetings it lists. It
// opens for two or more, closes when one is left, is three rows tall at most, moves its
// selection with the arrows, and carries out the rows' actions.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "host/CalendarMeetingItem.h"
#include "mainframe/home/IPTHomeUpcomingMeetingDataModel.h"
#include "mainframe/home/UpcomingMeetingItem.h"
#include "mainframe/menus/BarUpComingMeetingMenuController.h"
#include "mainframe/menus/BarUpComingMeetingMenuWnd.h"
#include "mainframe/menus/PTMenuController.h"
#include "meetings/MeetingListUIManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiInput.h"
#include "support/module/UpcomingMeetingItemTestApi.h"
#include "support/module/BarUpComingMeetingMenuControllerTestApi.h"
#include "support/module/BarUpComingMeetingMenuWndTestApi.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr const WCHAR* kBmtClass = u"TKPTBarUpComingMeetingMenuWndClass";

// Signs in, keeps the main frame's window and switches the calendar on before each test. The
// helpers look the controller, window and list up afresh on each call, because the drop-down's
// window comes and goes during a test and a kept pointer could outlive it.
class BarUpcomingMeetingMenuTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    main = FindWindowOfClass(pt::test::kMainFrameClass);
    Host().Script().SetCalendarState(1, 1, 0);
    Pump();
  }
  // Creates the controller on first use, so a test needs no setup for it. The result is null when
  // there is no root menu controller or the child has another type; List() and WindowRect()
  // dereference it unchecked.
  CBarUpComingMeetingMenuController* Menu() {
    CPTMenuController* root = GetPTMenuController();
    return root ? dynamic_cast<CBarUpComingMeetingMenuController*>(root->GetOrCreateChildController(
                      CBarUpComingMeetingMenuController::kControllerId))
                : nullptr;
  }
  // The calendar's delivery as the calendar helper hands it over (the hub's 302 follows):
  // `count` events at 09:10, before the sample's own meetings; event i holds meeting
  // 5550000000 + i when `withNumbers`, else none (a plain calendar event).
  void Deliver(int count, bool withNumbers = true) {
    CalendarMeetingList events;
    for (int i = 0; i < count; ++i) {
      CalendarMeetingItem e;
      e.eventId = u"ev_" + pt::Utf8ToUtf16(std::to_string(i));
      e.topic = u"<b>Event</b> " + pt::Utf8ToUtf16(std::to_string(i));
      e.startTime = u"2026-01-05T09:10:00+00:00";
      e.endTime = u"2026-01-05T09:40:00+00:00";
      // Event 2 of a numbered delivery gets 5550000002. Zero stands for no number and makes the
      // entry a plain calendar event.
      e.meetingNumber = withNumbers ? 5550000000LL + i : 0;
      events.push_back(e);
    }
    auto* sink = dynamic_cast<CMeetingListUIManager*>(GetMeetingListUIManager());
    // A failure here leaves Deliver alone; the calling test carries on with whatever rows there
    // were.
    ASSERT_NE(sink, nullptr);
    sink->OnCalendarEventsResult(0, events);
  }
  // Each row's name and time as a screen reader hears them, in order.
  std::vector<std::string> RowTexts() {
    // With the drop-down closed List() is null and the result is empty. Items that aren't meeting
    // rows are passed over.
    std::vector<std::string> out;
    for (int i = 0; List() && i < List()->GetCount(); ++i)
      if (auto* row = dynamic_cast<CUpcomingMeetingItem*>(List()->GetItemAt(i)))
        out.push_back(pt::Utf16ToUtf8(row->GetAccText().View()));
    return out;
  }
  // Null while the drop-down has no window, so a test asserts HasWindow() before it reads through
  // the result.
  DuiLib::CListUI* List() {
    CBarUpComingMeetingMenuWnd* wnd = CBarUpComingMeetingMenuControllerTestApi::GetMenuWnd(*Menu());
    return wnd ? CBarUpComingMeetingMenuWndTestApi::GetList(*wnd) : nullptr;
  }
  // Needs an open drop-down: the window pointer is used without a check.
  RECT WindowRect() {
    RECT rc = {};
    ::GetWindowRect(CBarUpComingMeetingMenuControllerTestApi::GetMenuWnd(*Menu())->GetHWND(), &rc);
    return rc;
  }
  // The starts, joins and opened links of the meeting face (its menu checks left out).
  std::vector<std::string> ConfCalls() {
    // Searching backwards from position 0 can match at the very start of the line only, which
    // makes the rfind a prefix test.
    std::vector<std::string> out;
    for (const std::string& line : Host().Conf().MeetingCalls().Lines())
      if (line.rfind("IsMeetingMenuAllowed", 0) != 0) out.push_back(line);
    return out;
  }

  // Owner given to ShowMenu, and the window that takes the focus away in the closing test.
  HWND main = nullptr;
};

// ShowMenu answers 1 both when the drop-down opens and when a single meeting keeps it shut, so the
// test relies on HasWindow() to tell the two apart.
TEST_F(BarUpcomingMeetingMenuTest, TwoMeetingsOpenItAndOneLeftClosesIt) {
  Deliver(2);
  CBarUpComingMeetingMenuController* menu = Menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->ShowMenu(main, POINT{500, 200}), 1);
  Pump();
  ASSERT_TRUE(menu->HasWindow());
  EXPECT_NE(FindWindowOfClass(kBmtClass), nullptr);
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->GetCount(), 2);
  // Topics are plain text.
  EXPECT_EQ(List()->GetCurSel(), 0);
  // The timer that refreshes the rows' states must run while the drop-down is open.
  EXPECT_TRUE(CBarUpComingMeetingMenuControllerTestApi::GetStateTimer(*menu).IsRunning());
  // One of them ends; the hub's refresh takes the drop-down away.
  Deliver(1);
  CNotificationCenter::GetInstance()->SendNotification(kNotifyCalendarEventsChanged, 0, 0);
  Pump();
  EXPECT_FALSE(menu->HasWindow());
  // A single meeting never opens it.
  EXPECT_EQ(menu->ShowMenu(main, POINT{500, 200}), 1);
  Pump();
  EXPECT_FALSE(menu->HasWindow());
}

// The height follows the smaller of the meeting count and three, while the list still holds each
// meeting: five meetings give five items in a window three rows tall. The anchor's x sets the
// right edge, plus a fixed offset, and its y sets the top.
TEST_F(BarUpcomingMeetingMenuTest, AtMostThreeRowsTallAndPlacedLeftOfTheAnchor) {
  struct Case {
    int meetings;
    int rowsTall;
  };
  for (const Case c : {Case{2, 2}, Case{3, 3}, Case{5, 3}}) {
    SCOPED_TRACE(c.meetings);
    Deliver(c.meetings);
    ASSERT_EQ(Menu()->ShowMenu(main, POINT{500, 200}), 1);
    Pump();
    ASSERT_TRUE(Menu()->HasWindow());
    EXPECT_EQ(List()->GetCount(), c.meetings);
    const RECT rc = WindowRect();
    EXPECT_EQ(rc.bottom - rc.top, c.rowsTall * CBarUpComingMeetingMenuWnd::kRowHeight +
                                      CBarUpComingMeetingMenuWnd::kExtraHeight);
    EXPECT_EQ(rc.right, 500 + CBarUpComingMeetingMenuWnd::kAnchorOffset);
    EXPECT_EQ(rc.top, 200);
    ::DestroyWindow(CBarUpComingMeetingMenuControllerTestApi::GetMenuWnd(*Menu())->GetHWND());
    Pump();
  }
}

// The window handle stays the same across both calls, which shows that an open drop-down is
// reused. Its rows grow from two to four and its right edge and top follow the second anchor.
TEST_F(BarUpcomingMeetingMenuTest, ASecondOpeningRefreshesAndMovesIt) {
  Deliver(2);
  ASSERT_EQ(Menu()->ShowMenu(main, POINT{500, 200}), 1);
  Pump();
  HWND first = CBarUpComingMeetingMenuControllerTestApi::GetMenuWnd(*Menu())->GetHWND();
  Deliver(4);
  ASSERT_EQ(Menu()->ShowMenu(main, POINT{600, 250}), 1);
  Pump();
  EXPECT_EQ(CBarUpComingMeetingMenuControllerTestApi::GetMenuWnd(*Menu())->GetHWND(), first);
  EXPECT_EQ(List()->GetCount(), 4);
  const RECT rc = WindowRect();
  EXPECT_EQ(rc.right, 600 + CBarUpComingMeetingMenuWnd::kAnchorOffset);
  EXPECT_EQ(rc.top, 250);
}

TEST_F(BarUpcomingMeetingMenuTest, UpAndDownWithAndWithoutWrapping) {
  Deliver(3);
  ASSERT_EQ(Menu()->ShowMenu(main, POINT{500, 200}), 1);
  Pump();
  HWND hwnd = CBarUpComingMeetingMenuControllerTestApi::GetMenuWnd(*Menu())->GetHWND();
  struct Step {
    bool wrap;
    UINT key;
    int from, to;
  };
  // Three rows give the indices 0 to 2. Up from 0 stays at 0 without wrapping and lands on 2 with
  // it; Down from 2 stays at 2 or goes round to 0. The last two steps stay inside the list, where
  // wrapping makes no difference.
  const Step steps[] = {
      {false, VK_UP, 0, 0},  {true, VK_UP, 0, 2},    {false, VK_DOWN, 2, 2},
      {true, VK_DOWN, 2, 0}, {false, VK_DOWN, 0, 1}, {true, VK_UP, 1, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.wrap << " " << s.key << " from " << s.from);
    List()->SetWrapAround(s.wrap);
    // The start row is set for each step, so a step doesn't depend on where the one before ended.
    // The key is then sent synchronously and the selection can be read straight away.
    List()->SelectItem(s.from, false, false, false);
    ::SendMessageW(hwnd, WM_KEYDOWN, s.key, 0);
    EXPECT_EQ(List()->GetCurSel(), s.to);
  }
}

// Runs the actions against one open drop-down and rewrites the first meeting's record between
// them, so the same key stands first for a numbered meeting and then for a web meeting. None of
// these actions closes the window, which the last check confirms.
TEST_F(BarUpcomingMeetingMenuTest, RowActionsByKind) {
  Deliver(2);
  ASSERT_EQ(Menu()->ShowMenu(main, POINT{500, 200}), 1);
  Pump();
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  // Kept as a string of its own, because the record it came from is changed further down and
  // looked up again by this key.
  const Vrel::CStringW key0 = model->GetMeetings()[0]->key;
  // A meeting to join joins by its number.
  size_t before = ConfCalls().size();
  Menu()->OnMeetingAction(key0.GetString());
  Pump();
  // A join may log more than one line, so the count has just to grow; the last line must carry the
  // number of event 0.
  ASSERT_GT(ConfCalls().size(), before);
  EXPECT_NE(ConfCalls().back().find("5550000000"), std::string::npos);
  // A web meeting opens only an http or https address.
  struct Web {
    const char16_t* address;
    bool opens;
  };
  for (const Web& w : {Web{u"file:///C:/x", false}, Web{u"javascript:alert(1)", false},
                       Web{u"https://meet.example.com/j/1", true}}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(w.address));
    // The pointer leads to the model's own record, so what is written here is what OnMeetingAction
    // finds under the key.
    tagHomeUpcomingMeeting* m = model->FindMeeting(key0.GetString());
    ASSERT_NE(m, nullptr);
    m->kind = 1;
    // With the number gone the action can't join by number, and the address alone decides what
    // happens.
    m->meetingNumber = 0;
    m->webAddress = w.address;
    const size_t pages = Host().App().OpenedPages().size();
    before = ConfCalls().size();
    Menu()->OnMeetingAction(key0.GetString());
    Pump();
    // The https address adds exactly one opened page; the file and javascript addresses add none.
    EXPECT_EQ(Host().App().OpenedPages().size(), pages + (w.opens ? 1 : 0));
    if (w.opens) {
      EXPECT_EQ(Host().App().OpenedPages().back().second, w.address);
    }
    // A web meeting goes to the browser and must leave the meeting face untouched, whether or not
    // its address was opened.
    EXPECT_EQ(ConfCalls().size(), before);
  }
  // A key that vanished does nothing.
  before = ConfCalls().size();
  Menu()->OnMeetingAction(u"no_such_key");
  // A null key has to be tolerated just like one the model doesn't know.
  Menu()->OnMeetingAction(nullptr);
  Pump();
  EXPECT_EQ(ConfCalls().size(), before);
  EXPECT_TRUE(Menu()->HasWindow());
}

// Events without a number become entries of kind 2. Acting on one makes no conference call, and
// the drop-down goes away, unlike after a join or a web meeting.
TEST_F(BarUpcomingMeetingMenuTest, ACalendarEntryOpensItsDetailsAndCloses) {
  Deliver(2, false);
  IPTHomeUpcomingMeetingDataModel* model = GetHomeUpcomingMeetingDataModel();
  ASSERT_EQ(model->GetMeetings().size(), 2u);
  ASSERT_EQ(model->GetMeetings()[0]->kind, 2);
  ASSERT_EQ(Menu()->ShowMenu(main, POINT{500, 200}), 1);
  Pump();
  ASSERT_TRUE(Menu()->HasWindow());
  const size_t before = ConfCalls().size();
  const Vrel::CStringW key = model->GetMeetings()[0]->key;
  Menu()->OnMeetingAction(key.GetString());
  Pump();
  EXPECT_EQ(ConfCalls().size(), before);
  EXPECT_FALSE(Menu()->HasWindow());
}

// Round 0 closes the drop-down with Esc and round 1 by moving the focus to the main frame. The
// second round also shows that the drop-down opens again after being closed.
TEST_F(BarUpcomingMeetingMenuTest, EscAndLosingTheFocusCloseIt) {
  Deliver(2);
  for (int how : {0, 1}) {
    SCOPED_TRACE(how);
    ASSERT_EQ(Menu()->ShowMenu(main, POINT{500, 200}), 1);
    Pump();
    HWND hwnd = CBarUpComingMeetingMenuControllerTestApi::GetMenuWnd(*Menu())->GetHWND();
    ASSERT_TRUE(Menu()->HasWindow());
    if (how == 0) pt::test::UiPressKey(hwnd, VK_ESCAPE);
    else ::SetFocus(main);
    Pump();
    EXPECT_FALSE(Menu()->HasWindow());
  }
}

TEST_F(BarUpcomingMeetingMenuTest, RowsFollowTheCountdownAndTheConference) {
  Deliver(2);
  ASSERT_EQ(Menu()->ShowMenu(main, POINT{500, 200}), 1);
  Pump();
  // Looks the button up on each call, since a refresh may replace the rows. It gives null for a
  // missing row or one of another type, so it is asserted before primary() reads through it.
  auto action = [this](int row) {
    auto* item = dynamic_cast<CUpcomingMeetingItem*>(List()->GetItemAt(row));
    return item ? item->GetActionButton() : nullptr;
  };
  // Opaque white text is what sets the primary look apart from the plain one.
  auto primary = [&](int row) { return action(row)->GetTextColor() == 0xFFFFFFFF; };
  ASSERT_NE(action(0), nullptr);
  ASSERT_NE(action(1), nullptr);
  struct Case {
    const char* name;
    unsigned advanceMs;  // from the last case
    int conference;      // the meeting state
    bool primaryLook, enabled;
  };
  const Case cases[] = {
      // 09:00, the meetings start at 09:10: within 30 minutes.
      {.name = "starts soon",
       .advanceMs = 0,
       .conference = 0,
       .primaryLook = true,
       .enabled = true},
      {.name = "a conference runs",
       .advanceMs = 0,
       .conference = 2,
       .primaryLook = true,
       .enabled = false},
      {.name = "in progress",
       .advanceMs = 15 * 60 * 1000,
       .conference = 0,
       .primaryLook = true,
       .enabled = true},
      // 09:45: ended, shown like a later meeting.
      {.name = "ended",
       .advanceMs = 30 * 60 * 1000,
       .conference = 0,
       .primaryLook = false,
       .enabled = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The steps add up: the cases run at 09:00, 09:00, 09:15 and 09:45, against meetings that last
    // from 09:10 to 09:40.
    Advance(c.advanceMs);
    // The running conference has a number that belongs to neither row, so the buttons go disabled
    // because some conference runs, not because one of the listed meetings does.
    Host().Script().SetMeeting(c.conference, c.conference ? u"m9" : u"", c.conference ? 99 : 0);
    // The backend closes an invitation (hub 74): the open rows take their states again.
    Host().Script().AppRequest(4, 0);
    Pump();
    ASSERT_TRUE(Menu()->HasWindow());
    // Both events share their times, so both rows must show the same state.
    for (int row : {0, 1}) {
      ASSERT_NE(action(row), nullptr);
      EXPECT_EQ(primary(row), c.primaryLook);
      EXPECT_EQ(action(row)->IsEnabled(), c.enabled);
    }
  }
}

// The steps build on one another and can't be reordered: two rows become three with the scheduled
// meeting, two again once it is removed, four after a new delivery, and a delivery of one closes
// the drop-down.
TEST_F(BarUpcomingMeetingMenuTest, TheBackendsChangesRebuildTheOpenRows) {
  Deliver(2);
  ASSERT_EQ(Menu()->ShowMenu(main, POINT{500, 200}), 1);
  Pump();
  ASSERT_TRUE(Menu()->HasWindow());
  ASSERT_EQ(List()->GetCount(), 2);
  auto hasStandup = [this] {
    for (const std::string& text : RowTexts())
      if (text.find("Standup") != std::string::npos) return true;
    return false;
  };
  struct Step {
    const char* name;
    // Makes the change and says whether the backend took it; a refused change stops the test
    // before the rows are judged.
    std::function<bool()> change;
    int rows;  // 0: the drop-down is gone
    bool standup;
  };
  const Step steps[] = {
      // Hub 28, from the backend's list-changed notice.
      {"a meeting scheduled elsewhere at the same start",
       [this] {
         // The number lies outside the range Deliver hands out, so it can't clash with a delivered
         // event.
         return Host().Script().ScheduleMeeting(5551000000LL, u"Standup", u"2026-01-05T09:10:00Z",
                                                15);
       },
       3, true},
      {"it is removed again", [this] { return Host().Script().RemoveMeeting(5551000000LL); }, 2,
       false},
      // Hub 302, from the calendar's delivery: the rows are the delivered events.
      {"the calendar delivers four events",
       [this] {
         Deliver(4);
         return true;
       },
       4, false},
      {"the calendar delivers one event",
       [this] {
         Deliver(1);
         return true;
       },
       0, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    ASSERT_TRUE(step.change());
    Pump();
    // With the window gone List() is null, so the loop must move on before the row checks.
    if (step.rows == 0) {
      EXPECT_FALSE(Menu()->HasWindow());
      continue;
    }
    ASSERT_TRUE(Menu()->HasWindow());
    EXPECT_EQ(List()->GetCount(), step.rows);
    EXPECT_EQ(hasStandup(), step.standup);
  }
  // A missing or taken number (the personal meeting's) or a start of another form fails.
  const size_t meetings = Host().App().MeetingItems().Meetings().size();
  EXPECT_FALSE(Host().Script().RemoveMeeting(5551000000LL));
  EXPECT_FALSE(
      Host().Script().ScheduleMeeting(1234567890LL, u"Again", u"2026-01-05T09:10:00Z", 15));
  EXPECT_FALSE(Host().Script().ScheduleMeeting(5552000000LL, u"Bad", u"tomorrow", 15));
  EXPECT_EQ(Host().App().MeetingItems().Meetings().size(), meetings);
}

// The keyboard look moves with the selection: the buttons of the selected row can be reached by
// keyboard and those of the other rows can't.
TEST_F(BarUpcomingMeetingMenuTest, OnlyTheSelectedRowsButtonsTakeTheKeyboard) {
  Deliver(3);
  ASSERT_EQ(Menu()->ShowMenu(main, POINT{500, 200}), 1);
  Pump();
  ASSERT_TRUE(Menu()->HasWindow());
  HWND hwnd = CBarUpComingMeetingMenuControllerTestApi::GetMenuWnd(*Menu())->GetHWND();
  auto row = [this](int i) { return dynamic_cast<CUpcomingMeetingItem*>(List()->GetItemAt(i)); };
  // Collects the rows whose action button takes the keyboard and checks on the way that the
  // options button beside it agrees. A correct list gives one index or, with nothing selected,
  // none.
  auto lookOf = [&] {
    std::vector<int> selected;
    for (int i = 0; i < List()->GetCount(); ++i) {
      CUpcomingMeetingItem* r = row(i);
      EXPECT_EQ(r->GetActionButton()->IsKeyboardEnabled(),
                CUpcomingMeetingItemTestApi::GetOptionsButton(*r)->IsKeyboardEnabled());
      if (r->GetActionButton()->IsKeyboardEnabled()) selected.push_back(i);
    }
    return selected;
  };
  // The opening selects the first row.
  EXPECT_EQ(lookOf(), std::vector<int>{0});
  for (int i = 0; i < 3; ++i) {
    const RECT inset = row(i)->GetFocusPadding();
    EXPECT_EQ(inset.right, 10);
    // The sum stands for three zero insets in one check; the right side alone is inset.
    EXPECT_EQ(inset.left + inset.top + inset.bottom, 0);
  }
  struct Step {
    UINT key;
    int selected;
  };
  // Each key starts from the row the previous one reached: 0, then 1, 2 and back to 1.
  for (const Step& s : {Step{VK_DOWN, 1}, Step{VK_DOWN, 2}, Step{VK_UP, 1}}) {
    SCOPED_TRACE(s.selected);
    ::SendMessageW(hwnd, WM_KEYDOWN, s.key, 0);
    ASSERT_EQ(List()->GetCurSel(), s.selected);
    EXPECT_EQ(lookOf(), std::vector<int>{s.selected});
  }
  // Rebuilt by the hub, the rows start with nothing selected and none has the look.
  Deliver(3);
  Pump();
  ASSERT_TRUE(Menu()->HasWindow());
  // A rebuild differs from an opening: opening selects row 0, whereas here the old selection of
  // row 1 is dropped and nothing replaces it.
  EXPECT_EQ(List()->GetCurSel(), -1);
  EXPECT_EQ(lookOf(), std::vector<int>{});
}

}  // namespace
