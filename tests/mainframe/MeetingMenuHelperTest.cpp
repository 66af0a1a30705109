// The meeting item menu on the simulated backend after a sign-in: which commands a meeting
// gets (one table over the running meeting, the conference state, the item's two flags, the
// personal meeting, the link and web-meeting flags), the edition hook's say, the menu as
// shown (texts, the separator before join, the in-progress disabling), a request while it is
// up, and each command through the menu's answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/MeetingMenuActionHelper.h"
#include "mainframe/menus/MeetingMenuHelper.h"
#include "meetings/IMeetingControlUIManager.h"
#include "module/ModuleAccessors.h"
#include "sim/SimAppModule.h"
#include "skarn/LoadResString.h"
#include "sim/SimScript.h"
#include "support/module/EditionHookTestApi.h"
#include "support/module/ModuleFixture.h"
#include "support/module/MeetingMenuHelperTestApi.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "testing/DrawMenus.h"
#include "win32/Win32.h"

namespace {

using Commands = std::vector<int>;

// Copies the loaded string into a std::u16string, so the expectations compare text, not pointers.
// Expected menu texts come from the resources and need no change when the wording does.
std::u16string MmtText(UINT id) { return std::u16string(Skarn::LoadResStringEx(id, -1)); }

// The meetings that EditDataSet adds to the data set. They differ in the flags that decide the
// commands, so a test picks its case by number.
constexpr LONGLONG kMmtPlain = 500000001;
constexpr LONGLONG kMmtF1 = 500000002;
constexpr LONGLONG kMmtF1F2 = 500000003;
constexpr LONGLONG kMmtPersonal = 500000004;
constexpr LONGLONG kMmtRecurring = 500000005;
// The target number of kMmtRecurring. It differs from 500000005, so a test can tell which of the
// two numbers a request carried.
constexpr LONGLONG kMmtRecurringTarget = 600000005;

// Fixture with a signed-in main window and five extra meetings. Show scripts the menu's answer and
// runs the command behind it, while Conference sets the state that the command list depends on.
// The helper comes from GetInstance and is not made anew here, so TearDown takes down a menu that
// a test left up.
class MeetingMenuHelperTest : public pt::test::ModuleFixture {
 protected:
  // Appends to the sample's meetings instead of replacing them, so the sample's own personal
  // meeting stays ahead of kMmtPersonal. The edit command for the personal meeting depends on that
  // order.
  bool EditDataSet(Json::Value& root) override {
    auto add = [&](LONGLONG number, LONGLONG target, bool f1, bool f2, bool pmi) {
      Json::Value meeting;
      meeting["number"] = Json::Int64(number);
      meeting["topic"] = "Menu meeting";
      meeting["start"] = "2026-01-05T10:00:00Z";
      // A target of 0 leaves the key out altogether. Of the five meetings, kMmtRecurring alone
      // gets one.
      if (target) meeting["target"] = Json::Int64(target);
      meeting["f1"] = f1;
      meeting["f2"] = f2;
      meeting["pmi"] = pmi;
      // The user's own meetings: only those may be deleted.
      meeting["hostId"] = "u_7Qm2Lx";
      root["meetings"].append(meeting);
    };
    // After the number and the target come f1, f2 and pmi, in that order.
    add(kMmtPlain, 0, false, false, false);
    add(kMmtF1, 0, true, false, false);
    add(kMmtF1F2, 0, true, true, false);
    add(kMmtPersonal, 0, false, false, true);
    add(kMmtRecurring, kMmtRecurringTarget, false, false, false);
    return true;
  }
  // The order matters: the main window can be looked up once the sign-in has brought it up, and
  // the menu records are reset last so that a test counts its own showings from zero.
  void SetUp() override {
    ModuleFixture::SetUp();
    SignInToMainWindow();
    main = FindWindowOfClass(pt::test::kMainFrameClass);
    pt::testing::ResetDrawMenus();
  }
  // Undoes what a test may have left, also after a failed ASSERT: the screen reader flag and a
  // menu still up. The menu is hidden before the records are reset, and the base fixture goes last
  // because the earlier steps still work on its desktop.
  void TearDown() override {
    pt::testing::SetScreenReaderRunning(false);
    if (Skarn::CDrawMenu* shown = pt::testing::ShownDrawMenu()) shown->HideMenu();
    pt::testing::ResetDrawMenus();
    ModuleFixture::TearDown();
  }
  static CMeetingMenuHelper* Helper() { return CMeetingMenuHelper::GetInstance(); }
  // The conference: its state and the number of its meeting.
  void Conference(int state, LONGLONG number) {
    // A number of 0 goes with an empty conference id. Conference(1, 0) thus sets a state without
    // naming a meeting, and no meeting of the tests counts as running.
    sim::SimScript(Host()).SetMeeting(state, number ? u"conf-id" : u"", number);
    Pump();
  }
  // Shows the meeting's menu, answered at once with `answer` (0: dismissed).
  void Show(LONGLONG number, LONGLONG second, UINT answer, BOOL web = FALSE,
            const WCHAR* details = u"") {
    // The answer has to be scripted before the menu is shown. Without one the menu stays up, which
    // the test of a second request makes use of.
    pt::testing::ScriptDrawMenuAnswer(answer);
    Helper()->ShowMeetingMenu(number, second, u"https://join.example.com/j/1", u"4421", FALSE, main,
                              {20, 30}, nullptr, web, details);
    // Lets posted work run before the caller looks at the outcome; the web-meeting command opens
    // its page only on this turn of the loop.
    Pump();
  }
  HWND main = nullptr;
};

// Checks the command list without showing a menu. The ids are 27 copy invitation, 24 edit, 25 edit
// of the personal meeting, 26 delete and 33 web meeting.
TEST_F(MeetingMenuHelperTest, CommandsFollowTheMeetingAndTheConference) {
  struct Row {
    const char* name;
    LONGLONG number;
    LONGLONG second;
    int state;         // the conference's (C is not 0)
    LONGLONG running;  // the conference's meeting number (A when equal)
    BOOL link;
    BOOL web;
    Commands commands;
  };
  // In these rows f1 takes away delete, and copy invitation too unless f2 is set; a running
  // meeting loses edit and delete. For kMmtF1 while it runs, f1 removes 27 and 26 and the running
  // state removes 24, so nothing is left. A link gives an empty list, and a web meeting gives 33
  // alone, even for a number that has no item.
  const Row rows[] = {
      {.name = "plain, idle",
       .number = kMmtPlain,
       .second = 0,
       .state = 0,
       .running = 0,
       .link = FALSE,
       .web = FALSE,
       .commands = {27, 24, 26}},
      {.name = "plain, in another conference",
       .number = kMmtPlain,
       .second = 0,
       .state = 2,
       .running = 1,
       .link = FALSE,
       .web = FALSE,
       .commands = {27, 24, 26}},
      {.name = "plain, running",
       .number = kMmtPlain,
       .second = 0,
       .state = 2,
       .running = kMmtPlain,
       .link = FALSE,
       .web = FALSE,
       .commands = {27}},
      {.name = "f1, idle",
       .number = kMmtF1,
       .second = 0,
       .state = 0,
       .running = 0,
       .link = FALSE,
       .web = FALSE,
       .commands = {24}},
      {.name = "f1, conference",
       .number = kMmtF1,
       .second = 0,
       .state = 1,
       .running = 1,
       .link = FALSE,
       .web = FALSE,
       .commands = {24}},
      {.name = "f1, running: nothing",
       .number = kMmtF1,
       .second = 0,
       .state = 2,
       .running = kMmtF1,
       .link = FALSE,
       .web = FALSE,
       .commands = {}},
      {.name = "f1 f2, idle",
       .number = kMmtF1F2,
       .second = 0,
       .state = 0,
       .running = 0,
       .link = FALSE,
       .web = FALSE,
       .commands = {27, 24}},
      {.name = "f1 f2, running",
       .number = kMmtF1F2,
       .second = 0,
       .state = 2,
       .running = kMmtF1F2,
       .link = FALSE,
       .web = FALSE,
       .commands = {27}},
      {.name = "personal, idle",
       .number = kMmtPersonal,
       .second = 0,
       .state = 0,
       .running = 0,
       .link = FALSE,
       .web = FALSE,
       .commands = {27, 25}},
      {.name = "personal, conference",
       .number = kMmtPersonal,
       .second = 0,
       .state = 2,
       .running = 1,
       .link = FALSE,
       .web = FALSE,
       .commands = {27, 25}},
      {.name = "personal, running",
       .number = kMmtPersonal,
       .second = 0,
       .state = 2,
       .running = kMmtPersonal,
       .link = FALSE,
       .web = FALSE,
       .commands = {27}},
      {.name = "both numbers match",
       .number = kMmtRecurring,
       .second = kMmtRecurringTarget,
       .state = 0,
       .running = 0,
       .link = FALSE,
       .web = FALSE,
       .commands = {27, 24, 26}},
      {.name = "second number differs: no item",
       .number = kMmtRecurring,
       .second = 0,
       .state = 0,
       .running = 0,
       .link = FALSE,
       .web = FALSE,
       .commands = {}},
      {.name = "unknown meeting",
       .number = 123,
       .second = 0,
       .state = 0,
       .running = 0,
       .link = FALSE,
       .web = FALSE,
       .commands = {}},
      {.name = "link only",
       .number = kMmtPlain,
       .second = 0,
       .state = 0,
       .running = 0,
       .link = TRUE,
       .web = FALSE,
       .commands = {}},
      {.name = "web meeting",
       .number = kMmtPlain,
       .second = 0,
       .state = 0,
       .running = 0,
       .link = FALSE,
       .web = TRUE,
       .commands = {33}},
      {.name = "web meeting of no item",
       .number = 123,
       .second = 0,
       .state = 0,
       .running = 0,
       .link = FALSE,
       .web = TRUE,
       .commands = {33}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Set anew for each row, before the list is built, so that no row inherits the conference of
    // the one before.
    Conference(row.state, row.running);
    // The vectors are compared whole, so the order of the commands counts as well as their
    // presence.
    EXPECT_EQ(Helper()->BuildMenuCommands(row.number, row.second, row.link, row.web), row.commands);
    // HasMenuItems asks without the web-meeting flag: the rows without it tell its answer.
    if (!row.web) {
      // With the web flag the two answers can differ: number 123 gives {33} with it and an empty
      // list without it.
      EXPECT_EQ(Helper()->HasMenuItems(row.number, row.second, row.link), !row.commands.empty());
    }
  }
}

TEST_F(MeetingMenuHelperTest, TheEditionHookSeesTheItemCommandsOnly) {
  CEditionHookTestApi hook;
  // State 1 is what the hook should receive as its second argument. With number 0 the plain
  // meeting is not running, so its list is the full 27, 24, 26.
  Conference(1, 0);
  Helper()->BuildMenuCommands(kMmtPlain, 0, FALSE, FALSE);
  std::vector<EditionHookCall> calls = hook.CallsOf(3, 77);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].count, 4);
  // Stops here if the count is wrong, since the lines below index into the arguments.
  ASSERT_EQ(calls[0].args.size(), 4u);
  EXPECT_EQ(calls[0].args[0], static_cast<INT_PTR>(kMmtPlain));
  EXPECT_EQ(calls[0].args[1], 1);
  // An edition that takes the delete away is heard.
  hook.AnswerWith(
      3, 77, [](const INT_PTR* args) { reinterpret_cast<std::vector<int>*>(args[3])->pop_back(); });
  // The fourth argument points to the command list itself, so the hook's change is made in place:
  // {27, 24, 26} loses its last entry and {27, 24} comes back.
  EXPECT_EQ(Helper()->BuildMenuCommands(kMmtPlain, 0, FALSE, FALSE), (Commands{27, 24}));
  // Two calls have been recorded by now. They must go, or the final check for no calls would count
  // them.
  hook.Clear();
  // No item found, a link or a web meeting alone: the hook is not asked.
  Helper()->BuildMenuCommands(123, 0, FALSE, FALSE);
  Helper()->BuildMenuCommands(kMmtPlain, 0, TRUE, FALSE);
  Helper()->BuildMenuCommands(kMmtPlain, 0, FALSE, TRUE);
  EXPECT_TRUE(hook.CallsOf(3, 77).empty());
}

TEST_F(MeetingMenuHelperTest, TheMenuAsShown) {
  // Answer 0 dismisses the menu, so its content is recorded and no command runs.
  Show(kMmtPlain, 0, 0);
  std::vector<pt::testing::DrawMenuShowing> showings = pt::testing::DrawMenuShowings();
  ASSERT_EQ(showings.size(), 1u);
  const pt::testing::DrawMenuShowing& shown = showings[0];
  EXPECT_EQ(shown.owner, main);
  // Show passes a client point of the main window, while the record holds a screen point. With the
  // client area's corner at (100, 50), for example, (20, 30) becomes (120, 80).
  POINT screen = {20, 30};
  ClientToScreen(main, &screen);
  EXPECT_EQ(shown.point.x, screen.x);
  EXPECT_EQ(shown.point.y, screen.y);
  EXPECT_FALSE(shown.logicalPoint);
  struct Item {
    UINT id;
    UINT text;
  };
  const Item items[] = {{27, mainframe_res::kStringMeetingMenuCopyInvitation},
                        {24, mainframe_res::kStringMeetingMenuEdit},
                        {26, mainframe_res::kStringMeetingMenuDelete}};
  ASSERT_EQ(shown.items.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(shown.items[i].nID, items[i].id);
    EXPECT_EQ(std::u16string(shown.items[i].strText.View()), MmtText(items[i].text));
    EXPECT_TRUE(shown.items[i].bEnabled);
  }
  // The personal meeting: copy invitation and its own edit.
  pt::testing::ResetDrawMenus();
  Show(kMmtPersonal, 0, 0);
  ASSERT_EQ(pt::testing::DrawMenuShowings().size(), 1u);
  // A copy of the list, which stays valid whatever happens to the records later.
  const std::vector<Skarn::CDrawMenuItem> personal = pt::testing::DrawMenuShowings()[0].items;
  ASSERT_EQ(personal.size(), 2u);
  // Both edit commands show the same text, so the id is what tells 25 from 24.
  EXPECT_EQ(personal[1].nID, 25u);
  EXPECT_EQ(std::u16string(personal[1].strText.View()),
            MmtText(mainframe_res::kStringMeetingMenuEdit));
  EXPECT_TRUE(personal[1].bEnabled);
  // The helper still holds its menu object after the showing has ended, so the margins can be read
  // here.
  const Skarn::CSafeDrawMenu* menu = CMeetingMenuHelperTestApi::GetDrawMenu(*Helper());
  EXPECT_EQ(menu->GetLeftInnerMargin(), 12);
  EXPECT_EQ(menu->GetRightInnerMargin(), 24);
}

// Calls ShowDrawMenu directly, because join (28) is in none of the lists that the table for
// BuildMenuCommands expects.
TEST_F(MeetingMenuHelperTest, JoinComesAfterASeparatorAndIsDisabledInProgress) {
  // The lists a caller may hand the menu; the separator comes only after an item command.
  struct Row {
    const char* name;
    Commands commands;
    std::vector<UINT> ids;
  };
  // 999999 is the id under which the separator is recorded. 33 and 99 do not count as item
  // commands, so join follows them without one; 99 is still shown although no command is known for
  // it.
  const Row rows[] = {
      {"after item commands", {27, 24, 28}, {27, 24, 999999, 28}},
      {"join alone", {28}, {28}},
      {"after web only", {33, 28}, {33, 28}},
      {"unknown id", {99, 28}, {99, 28}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ResetDrawMenus();
    // Needed for each row: an unanswered menu would stay up, and a request made while one is up is
    // ignored.
    pt::testing::ScriptDrawMenuAnswer(0);
    Helper()->ShowDrawMenu(row.commands, main, {5, 5}, nullptr);
    std::vector<pt::testing::DrawMenuShowing> showings = pt::testing::DrawMenuShowings();
    ASSERT_EQ(showings.size(), 1u);
    std::vector<UINT> ids;
    for (const Skarn::CDrawMenuItem& item : showings[0].items) ids.push_back(item.nID);
    EXPECT_EQ(ids, row.ids);
  }
  // An empty list or an owner that is no window shows nothing.
  pt::testing::ResetDrawMenus();
  Helper()->ShowDrawMenu({}, main, {5, 5}, nullptr);
  Helper()->ShowDrawMenu({27}, nullptr, {5, 5}, nullptr);
  EXPECT_TRUE(pt::testing::DrawMenuShowings().empty());

  // The running meeting: copy invitation and join are shown disabled.
  Conference(2, kMmtPlain);
  pt::testing::ResetDrawMenus();
  Show(kMmtPlain, 0, 0);
  ASSERT_EQ(pt::testing::DrawMenuShowings().size(), 1u);
  const std::vector<Skarn::CDrawMenuItem> items = pt::testing::DrawMenuShowings()[0].items;
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].nID, 27u);
  EXPECT_FALSE(items[0].bEnabled);
  pt::testing::ResetDrawMenus();
  pt::testing::ScriptDrawMenuAnswer(0);
  // ShowDrawMenu is given no meeting number; this call follows a Show of the running meeting, with
  // the conference unchanged.
  Helper()->ShowDrawMenu({24, 27, 28}, main, {5, 5}, nullptr);
  const std::vector<Skarn::CDrawMenuItem> shown = pt::testing::DrawMenuShowings()[0].items;
  // Three commands make four entries: 24, 27, the separator at index 2, and join at index 3. Edit
  // stays enabled, as a running meeting disables just copy invitation and join here.
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_TRUE(shown[0].bEnabled);
  EXPECT_FALSE(shown[1].bEnabled);
  EXPECT_FALSE(shown[3].bEnabled);
}

TEST_F(MeetingMenuHelperTest, ARequestWhileTheMenuIsUpIsIgnored) {
  // Called directly and without a scripted answer, unlike Show, so the call returns with the menu
  // still up.
  Helper()->ShowMeetingMenu(kMmtPlain, 0, u"", u"", FALSE, main, {1, 1}, nullptr, FALSE, u"");
  ASSERT_NE(pt::testing::ShownDrawMenu(), nullptr);
  Helper()->ShowMeetingMenu(kMmtF1F2, 0, u"", u"", FALSE, main, {1, 1}, nullptr, FALSE, u"");
  EXPECT_EQ(pt::testing::DrawMenuShowings().size(), 1u);
  // The command picked is the first meeting's.
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(24));
  Pump();
  IMeetingControlUIManager* meetings = GetMeetingControlUIManager();
  ASSERT_NE(meetings, nullptr);
  // kMmtF1F2 offers command 24 too, so the id alone would not show whose menu was answered. The
  // pending number does: the ignored request must not have replaced the first meeting's data.
  EXPECT_EQ(meetings->GetPendingMeetingNumber(), kMmtPlain);
}

// The steps share one manager and one call log, so each looks at the newest log line or at the
// pending values that its own command has just set.
TEST_F(MeetingMenuHelperTest, EachCommandThroughTheMenu) {
  IMeetingControlUIManager* meetings = GetMeetingControlUIManager();
  ASSERT_NE(meetings, nullptr);
  sim::SimMeetingItemMgr& items = Host().App().MeetingItems();

  // Edit: the detail request and pending 7.
  Show(kMmtPlain, 0, 24);
  EXPECT_EQ(meetings->GetPendingAction(), 7);
  EXPECT_EQ(meetings->GetPendingMeetingNumber(), kMmtPlain);
  // back() on an empty log would be undefined, hence an ASSERT.
  ASSERT_FALSE(items.Calls().Lines().empty());
  // rfind with position 0 tests for a prefix: it gives 0 when the line starts with the text. What
  // follows the meeting number is left open.
  EXPECT_EQ(items.Calls().Lines().back().rfind("RequestMeetingDetail(500000001", 0), 0u);

  // The personal meeting's edit: the detail request of the user's personal meeting (the
  // sample's, listed first) and pending 8.
  const LONGLONG personal = items.GetPersonalMeetingNumber();
  // Guards the comparisons below, which would mean little if there were no personal meeting.
  ASSERT_NE(personal, 0);
  Show(kMmtPersonal, 0, 25);
  EXPECT_EQ(meetings->GetPendingAction(), 8);
  // The menu was opened for kMmtPersonal, yet the request goes to the number the item manager
  // reports as personal. The menu's own number is not used for this command.
  EXPECT_EQ(meetings->GetPendingMeetingNumber(), personal);
  EXPECT_EQ(items.Calls().Lines().back(),
            "RequestMeetingDetail(" + std::to_string(personal) + ",)");

  // Copy invitation: the invitation request of the action number (the second number),
  // pending 3, and the announcement.
  pt::testing::SetScreenReaderRunning(true);
  // The reader is switched on before the command runs, and older announcements are dropped so that
  // the list compared below holds this command's alone.
  pt::testing::ClearAccAnnouncements();
  // Both numbers must be given: with a second number of 0 this meeting is not found and the menu
  // would have no commands.
  Show(kMmtRecurring, kMmtRecurringTarget, 27);
  EXPECT_EQ(meetings->GetPendingAction(), 3);
  EXPECT_EQ(meetings->GetPendingMeetingNumber(), kMmtRecurringTarget);
  EXPECT_EQ(items.Calls().Lines().back().rfind("RequestMeetingInvitation(600000005", 0), 0u);
  std::vector<std::u16string> announced;
  for (const auto& a : pt::testing::AccAnnouncements()) announced.push_back(a.text);
  EXPECT_EQ(
      announced,
      (std::vector<std::u16string>{MmtText(mainframe_res::kStringMeetingMenuInvitationCopied)}));

  // Delete asks first: the meeting is still there while the question is up.
  Show(kMmtPlain, 0, 26);
  HWND question = FindWindowOfClass(u"kSimpleMessageDialogClass");
  EXPECT_NE(question, nullptr);
  EXPECT_NE(items.Find(kMmtPlain), nullptr);
  // The check above does not end the test, so the handle may be null here. The dialog is taken
  // down so that it is not left up during the web-meeting steps.
  if (question) DestroyWindow(question);
  Pump();

  // Web meeting: posted, then OpenWebPage(5, the details) on the loop's turn.
  const size_t pages = Host().App().OpenedPages().size();
  Show(kMmtPlain, 0, 33, TRUE, u"https://web.example.com/m/1");
  ASSERT_EQ(Host().App().OpenedPages().size(), pages + 1);
  EXPECT_EQ(Host().App().OpenedPages().back(),
            (std::pair<int, std::u16string>{5, u"https://web.example.com/m/1"}));
  // Without details nothing is posted.
  Show(kMmtPlain, 0, 33, TRUE, u"");
  // Still one more than at the start: the showing without details added no page.
  EXPECT_EQ(Host().App().OpenedPages().size(), pages + 1);
}

// Feeds the menu's answer straight to the action helper. Of the four calls just the first carries
// the right code and a meeting, so exactly one join may be logged.
TEST_F(MeetingMenuHelperTest, JoinHandsTheMeetingToTheConference) {
  tagMeetingMenuData data;
  data.meetingNumber = kMmtPlain;
  data.password = u"4421";
  data.joinLink = u"https://join.example.com/j/1";
  LRESULT result = 0;
  CMeetingMenuActionHelper* action = CMeetingMenuActionHelper::GetInstance();
  // The data is passed as a plain pointer to a local, so it must outlive the call. There is no
  // Pump before the log is read, so the join has to be made within the call itself.
  action->OnUIEvent(3, 28, reinterpret_cast<LPARAM>(&data), &result);
  // Another code or no meeting does nothing.
  action->OnUIEvent(2, 28, reinterpret_cast<LPARAM>(&data), &result);
  action->OnUIEvent(3, 28, 0, &result);
  // Neither a number nor a link: nothing to join.
  tagMeetingMenuData empty;
  action->OnUIEvent(3, 28, reinterpret_cast<LPARAM>(&empty), &result);
  std::vector<std::string> joins;
  // The log may hold other conference calls too, so the join lines are picked by prefix. The whole
  // lines are then compared, which checks that number, password and link arrive unchanged.
  for (const std::string& line : Host().Conf().MeetingCalls().Lines())
    if (line.rfind("JoinMeetingFromMenu(", 0) == 0) joins.push_back(line);
  EXPECT_EQ(joins, (std::vector<std::string>{
                       "JoinMeetingFromMenu(0,500000001,4421,https://join.example.com/j/1)"}));
}

}  // namespace
