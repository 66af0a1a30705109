// The main menu's two sub-menus, Do not disturb and Help, on the simulated backend after a
// sign-in: their items, texts and heights, what each item asks of the presence manager, the
// settings and the account manager, their screen-reader records, and the navigation map that
// hands their keys and focus to the menu driving them.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "duilib/AccProxyObject.h"
#include "duilib/LabelUI.h"
#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "host/IKavoMessenger.h"
#include "host/INotificationSettingMgr.h"
#include "mainframe/menus/DndSubMenuController.h"
#include "mainframe/menus/DndSubMenuWnd.h"
#include "mainframe/menus/HelpSubMenuController.h"
#include "mainframe/menus/HelpSubMenuWnd.h"
#include "mainframe/menus/ISubMenuMsgHandler.h"
#include "mainframe/menus/MainMenuController.h"
#include "mainframe/menus/MainMenuWnd.h"
#include "module/YLWndContainer.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/EditionHookTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "support/module/PTUIManagerTestApi.h"
#include "support/platform/UiInput.h"
#include "support/module/MenuWndBaseTestApi.h"
#include "support/module/SubMenuControllerTestApi.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "vadorar/Time.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using pt::test::kMainFrameClass;

// Stands for the main menu: records the messages a sub-menu hands over and answers them.
class SmtDriver : public ISubMenuMsgHandler {
 public:
  // Kept in arrival order: the hand-over test reads the key press from the front and the focus
  // loss from the back.
  std::vector<std::pair<UINT, WPARAM>> seen;
  // Key presses and focus losses alone are claimed; for other messages handled stays untouched and
  // the answer is 0. The 7 differs from that 0, so a SendMessageW that returns 7 shows the
  // driver's answer came back through the sub-menu's window.
  LRESULT OnSubMenuMessage(UINT uMsg, WPARAM wParam, LPARAM, BOOL& handled) override {
    if (uMsg != WM_KEYDOWN && uMsg != WM_KILLFOCUS) return 0;
    seen.emplace_back(uMsg, wParam);
    handled = TRUE;
    return 7;
  }
};

// Drives each sub-menu controller directly, with no main menu on screen: driver takes the main
// menu's place, and the opened controller stays in dnd or help so that a test can go on using it
// after the click. The derived fixture further down goes through the real main menu instead.
class MainMenuSubMenusTest : public pt::test::ModuleFixture {
 public:
  // The pump between the sign-in and the lookup lets queued work run before the main window is
  // searched for. That window later serves as the parent handed to ShowMenu and as the outside
  // target for the focus.
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    main = FindWindowOfClass(kMainFrameClass);
    ASSERT_NE(main, nullptr);
  }
  // The controllers go before the base class tears the module down; left to the member destructors
  // they would outlive it, since those run after TearDown.
  void TearDown() override {
    dnd.reset();
    help.reset();
    ModuleFixture::TearDown();
  }

  INotificationSettingMgr& Settings() { return Host().App().NotificationSettings(); }
  // Times are in microseconds: the snooze began 60 s ago (60000000) and ends in 30 minutes
  // (1800000000), so the current time lies inside it. A failing ASSERT leaves this helper but not
  // the calling test.
  void Snooze() {
    NotifySnoozeRecord record;
    record.values[0] = 1;
    record.values[1] = Vrel::Time::Now() - 60000000;
    record.values[2] = Vrel::Time::Now() + 1800000000LL;
    ASSERT_TRUE(Settings().SetSnooze(record));
  }
  // Quiet hours over the whole day (on = enabled 0), so now lies inside them.
  void QuietHoursNow() { ASSERT_TRUE(Settings().SetQuietHours({0, 0, 0, 23, 59, 1})); }
  std::vector<std::string> CallsSince(size_t from) {
    const auto& lines = Host().App().Calls().Lines();
    return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end()};
  }

  // Makes a fresh controller for each opening; the new one is constructed before the assignment
  // destroys the former. EXPECT is used because the fatal ASSERT form cannot stand in a function
  // that returns a value, so callers that need the window check the pointer themselves.
  CDndSubMenuWnd* OpenDnd() {
    dnd = std::make_unique<CDndSubMenuController>(nullptr);
    EXPECT_TRUE(dnd->ShowMenu(main, {400, 300}, &driver));
    return dnd->GetDndWnd();
  }
  // Keeps its controller apart from dnd, so opening Help does not replace a Do not disturb
  // controller.
  CHelpSubMenuWnd* OpenHelp() {
    help = std::make_unique<CHelpSubMenuController>(nullptr);
    EXPECT_TRUE(help->ShowMenu(main, {400, 300}, &driver));
    return help->GetHelpWnd();
  }
  // A label that is not found yields a readable placeholder, so the comparison fails with a
  // message instead of dereferencing null.
  static std::u16string LabelText(CSubMenuWnd* wnd, const char16_t* name) {
    DuiLib::CControlUI* label = wnd->GetPaintManager()->FindControl(name);
    return label ? std::u16string(label->GetText().View()) : u"(missing)";
  }
  // The zeroed buffer makes a failed call return an empty string.
  static std::u16string ClassOf(HWND hwnd) {
    WCHAR name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
  }
  // Measures the whole window, not its client area, which is why the expected heights carry the
  // frame's 8 on top of the items.
  static int ClientHeight(HWND hwnd) {
    RECT rc = {};
    GetWindowRect(hwnd, &rc);
    return rc.bottom - rc.top;
  }

  HWND main = nullptr;
  // Declared before the two controllers, hence destroyed after them: they are given its address in
  // ShowMenu.
  SmtDriver driver;
  std::unique_ptr<CDndSubMenuController> dnd;
  std::unique_ptr<CHelpSubMenuController> help;
};

TEST_F(MainMenuSubMenusTest, TheDndSubMenuShowsItsPeriodsAndTheTurnOffItemOnlyWhileSilenced) {
  // A null setUp leaves the settings as they are; otherwise it is a fixture member run on this
  // test to put one kind of silence in force.
  struct Row {
    const char* name;
    void (MainMenuSubMenusTest::*setUp)();
    bool on;
  } rows[] = {
      {"nothing in force", nullptr, false},
      {"a snooze", &MainMenuSubMenusTest::Snooze, true},
      {"the quiet hours", &MainMenuSubMenusTest::QuietHoursNow, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Has to precede the opening, because the test checks the item's visibility as it stands right
    // after ShowMenu.
    if (row.setUp) (this->*row.setUp)();
    CDndSubMenuWnd* wnd = OpenDnd();
    ASSERT_NE(wnd, nullptr);
    HWND hwnd = dnd->GetMenuHwnd();
    ASSERT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(ClassOf(hwnd), u"TKPTDndSubMenuWndClass");
    DuiLib::CPaintManagerUI* pm = wnd->GetPaintManager();
    EXPECT_EQ(pm->FindControl(u"ele_turn_off")->IsVisible(), row.on);
    // The line above 20 minutes separates it from Turn off, so it is there just when that item
    // shows. Without it 20 minutes is the topmost item and has no top border.
    EXPECT_EQ(pm->FindControl(u"ele_20_minutes")->GetBorderSize().top, row.on ? 1 : 0);
    // Eight 32-high items, or seven, inside the frame's 4 + 4.
    EXPECT_EQ(ClientHeight(hwnd), (row.on ? 8 : 7) * 32 + 8);
    // The window is checked after the pump, so a destruction that is queued rather than immediate
    // also counts.
    dnd->CloseMenu();
    Pump();
    EXPECT_FALSE(IsWindow(hwnd));
    // Both kinds of silence are cleared, whichever the row used, so that the next row starts with
    // its own alone. The leading 1 in the quiet hours switches them off.
    ASSERT_TRUE(Settings().SetSnooze(NotifySnoozeRecord{}));
    ASSERT_TRUE(Settings().SetQuietHours({1, 22, 0, 7, 0, 1}));
  }
}

TEST_F(MainMenuSubMenusTest, TheDndItemsCarryTheirTextsAndTheScreenReaderReadsThem) {
  CDndSubMenuWnd* wnd = OpenDnd();
  ASSERT_NE(wnd, nullptr);
  // The order matters as well as the names: the same table is compared by position with the screen
  // reader's children below.
  const std::pair<const char16_t*, const char16_t*> labels[] = {
      {u"lb_turn_off", u"Turn off"}, {u"lb_20_minute", u"20 minutes"},
      {u"lb_1_hour", u"1 hour"},     {u"lb_2_hour", u"2 hours"},
      {u"lb_4_hour", u"4 hours"},    {u"lb_8_hour", u"8 hours"},
      {u"lb_24_hour", u"24 hours"},  {u"lb_dnd_period_title", u"Set quiet hours"},
  };
  for (const auto& [name, text] : labels) EXPECT_EQ(LabelText(wnd, name), text);

  // The main menu moves the selection; the record of the selected item is the focused one.
  dnd->MoveSelection(true);
  // The first move goes to 20 minutes, the second to 1 hour.
  dnd->MoveSelection(true);
  pt::testing::AccClientRead read;
  ASSERT_TRUE(pt::testing::ReadAccClient(dnd->GetMenuHwnd(), read));
  ASSERT_EQ(read.children.size(), 8u);
  // The hidden turn-off item still has its record at index 0, so there are eight children although
  // seven items show.
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(read.children[i].name, labels[i].second);
  // The hidden turn-off item is skipped: the second move lands on 1 hour, child 3.
  EXPECT_EQ(read.focusedChild, 3);
  // GetItemRect counts from 0 and focusedChild from 1, so index 2 here and child 3 above are the
  // same item, 1 hour.
  RECT item = wnd->GetItemRect(2);
  EXPECT_EQ(read.children[2].location.top, item.top);
  EXPECT_EQ(read.children[2].location.bottom - read.children[2].location.top, 32);
}

TEST_F(MainMenuSubMenusTest, EachPeriodSnoozesForItsMinutesAndOtherIndexesDoNothing) {
  const std::pair<const char16_t*, int> periods[] = {
      {u"ele_20_minutes", 20}, {u"ele_1_hour", 60},   {u"ele_2_hours", 120},
      {u"ele_4_hours", 240},   {u"ele_8_hours", 480}, {u"ele_24_hours", 1440},
  };
  for (const auto& [item, minutes] : periods) {
    SCOPED_TRACE(minutes);
    OpenDnd();
    // Counted after the opening, so that what follows holds the calls of the click alone.
    const size_t from = Host().App().Calls().Lines().size();
    ASSERT_TRUE(pt::test::UiClick(dnd->GetMenuHwnd(), item));
    const auto calls = CallsSince(from);
    ASSERT_EQ(calls.size(), 1u);
    // rfind with position 0 works as a starts-with test. The minutes are compared with their
    // comma, so 20 could not pass for 200; the remaining arguments are left to the state check
    // below.
    EXPECT_EQ(calls[0].rfind("notify.SetSnooze(" + std::to_string(minutes) + ",", 0), 0u)
        << calls[0];
    // From now for the minutes.
    NotifySnoozeState state;
    ASSERT_TRUE(Settings().GetSnooze(state));
    // For 20 minutes the difference is 20 * 60000000 = 1200000000 microseconds.
    EXPECT_EQ(state.end - state.start, minutes * 60000000LL);
    // Exact equality holds because the simulated clock does not advance between the click and this
    // line.
    EXPECT_EQ(state.start, Vrel::Time::Now());
    Pump();
  }
  const size_t from = Host().App().Calls().Lines().size();
  // Index 0 is Turn off and 7 is Set quiet hours, the two items that are no periods; -1 and 100
  // lie outside the list. SnoozeMinutes gives 0 for all four, and SnoozeFor must then leave the
  // settings alone. dnd still holds the controller from the last period.
  for (int index : {0, 7, -1, 100}) {
    EXPECT_EQ(CDndSubMenuController::SnoozeMinutes(index), 0) << index;
    dnd->SnoozeFor(index);
  }
  EXPECT_TRUE(CallsSince(from).empty());
}

TEST_F(MainMenuSubMenusTest, TurnOffEndsTheSnoozeOrQuietHoursWithFlagOneAndSetsNoPresence) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ASSERT_NE(messenger, nullptr);
  // The presence is noted and the recorder set up before the first click, so a change made by
  // either row would show at the end, as a different value or as a notification.
  const int presence = messenger->GetMyPresence();
  pt::test::HubRecorder hub({kNotifyMyPresenceChanged});
  // Here expected is the complete logged call, not a prefix.
  struct Row {
    const char* name;
    void (MainMenuSubMenusTest::*setUp)();
    const char* expected;
  } rows[] = {
      {"a snooze", &MainMenuSubMenusTest::Snooze, "notify.SetSnooze(0,0,0,1,0,0,0,0)"},
      {"the quiet hours", &MainMenuSubMenusTest::QuietHoursNow,
       "notify.SetQuietHours(1,0,0,0,0,1)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    (this->*row.setUp)();
    OpenDnd();
    const size_t from = Host().App().Calls().Lines().size();
    ASSERT_TRUE(pt::test::UiClick(dnd->GetMenuHwnd(), u"ele_turn_off"));
    // Comparing the whole list also rules out a second call: ending a snooze must not touch the
    // quiet hours, nor the reverse. The second row has just the quiet hours in force, as the first
    // one ended its snooze.
    EXPECT_EQ(CallsSince(from), std::vector<std::string>{row.expected});
    Pump();
  }
  EXPECT_EQ(messenger->GetMyPresence(), presence);
  EXPECT_TRUE(hub.Events().empty());
}

TEST_F(MainMenuSubMenusTest, TheScheduleItemPreparesTheSettingsAndOpensTheirQuietHoursPage) {
  OpenDnd();
  // Both counters are read after the opening, so the checks below measure what the click adds and
  // do not depend on what the sign-in did.
  const int prepared = Host().App().SettingsPreparations();
  const size_t asked = Host().App().OwnedDialogValues().size();
  ASSERT_TRUE(pt::test::UiClick(dnd->GetMenuHwnd(), u"ele_dnd_period"));
  EXPECT_EQ(Host().App().SettingsPreparations(), prepared + 1);
  ASSERT_EQ(Host().App().OwnedDialogValues().size(), asked + 1);
  EXPECT_EQ(Host().App().OwnedDialogValues().back(), (std::pair<WPARAM, LPARAM>(13, 0)));
  // The dialog is requested with the tray icon's window as owner, not the main window or the
  // sub-menu.
  EXPECT_EQ(Host().App().OwnedWindowRequests().back(), GetYLPTUI()->GetTrayIconHwnd());
}

TEST_F(MainMenuSubMenusTest, TheHelpSubMenuHasThreeItemsAndTheEditionMayHideTheProblemReport) {
  for (bool hidden : {false, true}) {
    SCOPED_TRACE(hidden);
    // Local to the loop body, so an answer installed for one pass is gone before the next.
    CEditionHookTestApi hook;
    if (hidden) {
      // Installed before OpenHelp because the hook is called while the sub-menu is being opened;
      // its first argument is the sub-menu window. Hiding the item at that moment is early enough
      // for the window's height to follow.
      hook.AnswerWith(21, 159, [](const INT_PTR* args) {
        auto* wnd = reinterpret_cast<CHelpSubMenuWnd*>(args[0]);
        wnd->GetPaintManager()->FindControl(u"ele_report_a_problem")->SetVisible(false);
      });
    }
    CHelpSubMenuWnd* wnd = OpenHelp();
    ASSERT_NE(wnd, nullptr);
    HWND hwnd = help->GetMenuHwnd();
    EXPECT_EQ(ClassOf(hwnd), u"TKPTHelpSubMenuWndClass");
    EXPECT_EQ(LabelText(wnd, u"lb_about_kavo"), u"About");
    EXPECT_EQ(LabelText(wnd, u"lb_help_center"), u"Help center");
    EXPECT_EQ(LabelText(wnd, u"lb_report_a_problem"), u"Report a problem");
    // Checked in both passes: the hook is asked even when no answer is installed.
    ASSERT_FALSE(hook.CallsOf(21, 159).empty());
    EXPECT_EQ(hook.CallsOf(21, 159)[0].args[0], reinterpret_cast<INT_PTR>(wnd));
    // Three items make 3 * 32 + 8 = 104, two make 72.
    EXPECT_EQ(ClientHeight(hwnd), (hidden ? 2 : 3) * 32 + 8);
    pt::testing::AccClientRead read;
    ASSERT_TRUE(pt::testing::ReadAccClient(hwnd, read));
    // The number of records does not follow visibility: a hidden problem report is still counted.
    ASSERT_EQ(read.children.size(), 3u);
    EXPECT_EQ(read.children[1].name, u"Help center");
    help->CloseMenu();
    Pump();
  }
}

// The help-centre page opens from the task runner, after the click; with no account manager
// by then nothing opens.
TEST_F(MainMenuSubMenusTest, HelpCenterRunsFromTheTaskRunnerThroughTheAccountManager) {
  // The test API that swaps the account manager is handed the concrete manager, hence the cast
  // from the interface.
  auto* registry = static_cast<CPTUIManager*>(GetPTUIManager());
  for (bool withAccount : {true, false}) {
    SCOPED_TRACE(withAccount);
    OpenHelp();
    const size_t pages = Host().App().OpenedPages().size();
    LRESULT result = 0;
    // The command is given to the controller directly, without a click, so the moment before the
    // posted task runs can be observed.
    help->OnUIEvent(3, CHelpSubMenuWnd::kCmdHelpCenter, 0, &result);
    EXPECT_EQ(Host().App().OpenedPages().size(), pages);  // posted, not run
    std::unique_ptr<IPTUIAccountManager> saved;
    // Taken away after the command and before the pump, so the manager is missing exactly when the
    // task looks for it. saved keeps it alive meanwhile.
    if (!withAccount) saved = PTUIManagerTestApi::ReplaceAccountManager(registry, nullptr);
    Pump();
    // Put back before the ASSERT below, which could leave the test and would otherwise tear the
    // fixture down without an account manager.
    if (!withAccount) PTUIManagerTestApi::ReplaceAccountManager(registry, std::move(saved));
    ASSERT_EQ(Host().App().OpenedPages().size(), pages + (withAccount ? 1 : 0));
    if (withAccount) {
      EXPECT_EQ(Host().App().OpenedPages().back().first, 0);
    }
  }
}

TEST_F(MainMenuSubMenusTest, ASubMenuHandsItsKeysAndFocusToTheMenuDrivingIt) {
  OpenDnd();
  HWND hwnd = dnd->GetMenuHwnd();
  // Sent, not posted, so the return value is the driver's own answer, 7.
  EXPECT_EQ(SendMessageW(hwnd, WM_KEYDOWN, VK_DOWN, 0), 7);
  // The sub-menu must hold the focus first, or moving it to the main window would cause no
  // WM_KILLFOCUS there. That message carries the window gaining the focus in wParam, which the
  // last entry is compared with.
  SetFocus(hwnd);
  SetFocus(main);
  ASSERT_GE(driver.seen.size(), 2u);
  EXPECT_EQ(driver.seen[0], (std::pair<UINT, WPARAM>(WM_KEYDOWN, VK_DOWN)));
  EXPECT_EQ(driver.seen.back(),
            (std::pair<UINT, WPARAM>(WM_KILLFOCUS, reinterpret_cast<WPARAM>(main))));
  // The sub-menu did not move its own selection.
  EXPECT_EQ(CMenuWndBaseTestApi::GetMenuList(*dnd->GetDndWnd())->GetCurSel(), -1);
}

// ---- through the main menu the avatar opens ----

class MainMenuSubMenusFromAvatarTest : public MainMenuSubMenusTest {
 public:
  static constexpr UINT kDnd = CMainMenuController::kDndSubMenuId;
  static constexpr UINT kHelp = CMainMenuController::kHelpSubMenuId;

  CMainMenuController* Controller() { return GetMainMenuController(); }
  CMainMenuWnd* Menu() { return Controller() ? Controller()->GetMenuWnd() : nullptr; }
  // Null covers a missing, a destroyed and a hidden window alike, so a non-null result means the
  // menu is on screen.
  HWND MenuHwnd() {
    HWND hwnd = FindWindowOfClass(u"TKPTMainMenuWndClass");
    return hwnd && IsWindow(hwnd) && IsWindowVisible(hwnd) ? hwnd : nullptr;
  }
  // Follows the same rule as MenuHwnd, and also gives null while there is no controller.
  HWND SubHwnd(UINT id) {
    HWND hwnd = Controller() ? Controller()->GetSubMenuHwnd(id) : nullptr;
    return hwnd && IsWindow(hwnd) && IsWindowVisible(hwnd) ? hwnd : nullptr;
  }
  void OpenMenu() {
    ASSERT_TRUE(pt::test::UiClick(main, u"btn_avatar"));
    Pump();
    ASSERT_NE(MenuHwnd(), nullptr);
  }
  // Selects the item as the keyboard would (no hover timer).
  void Select(const char16_t* name) {
    // GetItemIndex turns the named control into its list position. The ASSERT stops the helper
    // when the control is no list item, before a negative index reaches SelectItem.
    DuiLib::CListUI* list = Menu()->GetList();
    const int index = list->GetItemIndex(Menu()->FindControl(name));
    ASSERT_GE(index, 0);
    list->SelectItem(index, false, false, true);
  }
  // Keys go to the main menu's window even while a sub-menu is open; passing them on to the
  // sub-menu is part of what these tests check.
  void Key(UINT vk) {
    ASSERT_TRUE(pt::test::UiPressKey(MenuHwnd(), vk));
    Pump();
  }
  // Two Escs suffice for a sub-menu and its menu. The bound of three ends the loop if Esc ever
  // stops closing, and the ASSERT then reports it.
  void CloseAll() {
    for (int i = 0; i < 3 && MenuHwnd(); ++i) Key(VK_ESCAPE);
    ASSERT_EQ(MenuHwnd(), nullptr);
  }
  std::u16string CurrentName() {
    DuiLib::CControlUI* item = Menu()->GetList()->GetItemAt(Menu()->GetCurrentIndex());
    return item ? std::u16string(item->GetName().View()) : u"(none)";
  }
  // Walks from the child controller to its window, list and selected item. A null on the way, such
  // as a sub-menu that was never created, ends in (none), but the main menu controller itself must
  // exist.
  std::u16string SubSelection(UINT id) {
    auto* sub = dynamic_cast<CSubMenuController*>(Controller()->FindChildController(id));
    DuiLib::CListUI* list =
        sub && CSubMenuControllerTestApi::GetMenuWnd(*sub)
            ? CMenuWndBaseTestApi::GetMenuList(*CSubMenuControllerTestApi::GetMenuWnd(*sub))
            : nullptr;
    DuiLib::CControlUI* item = list ? list->GetItemAt(list->GetCurSel()) : nullptr;
    return item ? std::u16string(item->GetName().View()) : u"(none)";
  }
  static RECT RectOf(HWND hwnd) {
    RECT rc = {};
    GetWindowRect(hwnd, &rc);
    return rc;
  }
};

// Beside the menu on its right; near the monitor's right edge on its left, never left of the
// monitor. The menu is 266 wide.
TEST_F(MainMenuSubMenusFromAvatarTest, TheSubMenuOpensLeftOfTheMenuNearTheMonitorsRightEdge) {
  // expectedLeft has three meanings: negative for the anchor itself, 0 for the place left of the
  // menu, and a positive value for a fixed coordinate.
  struct Row {
    const char* name;
    int menuLeft;
    int expectedLeft;  // -1: at the anchor
  } rows[] = {
      {"room on the right", 600, -1},
      {"the anchor 190 from the edge", 1920 - 190 - 266, 0},
      {"close to the edge", 1600, 0},
      {"on a narrow second monitor", 1930, 1920},
  };
  pt::testing::Screen second;
  // The second monitor is 380 wide, too narrow for the menu (266) and the sub-menu (190) side by
  // side, so the place left of the menu falls outside it.
  second.rect = {1920, 0, 2300, 1080};
  second.work = {1920, 0, 2300, 1040};
  pt::testing::SetScreens({pt::testing::Screen(), second});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OpenMenu();
    HWND menu = MenuHwnd();
    // The menu is moved once open; SWP_NOSIZE makes the two zeros for its size ignored.
    SetWindowPos(menu, nullptr, row.menuLeft, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Select(u"ele_dnd");
    // Read after the move and the selection, since the anchor depends on both where the menu is
    // and which item is selected.
    const POINT anchor = Menu()->GetSubMenuAnchor();
    Key(VK_RIGHT);
    HWND sub = SubHwnd(kDnd);
    ASSERT_NE(sub, nullptr);
    const int width = RectOf(menu).right - RectOf(menu).left;
    ASSERT_EQ(width, 266);
    // With the anchor at the menu's right edge, the second row gives 1464 + 266 = 1730, exactly
    // 190 from the monitor's edge, and the sub-menu already goes left, to 1730 - 180 - 266 = 1284.
    // In the last row the same sum, 2196 - 446 = 1750, would lie on the first monitor, so 1920 is
    // expected.
    const int expected = row.expectedLeft < 0   ? anchor.x
                         : row.expectedLeft > 0 ? row.expectedLeft
                                                : anchor.x - 180 - width;
    EXPECT_EQ(RectOf(sub).left, expected);
    EXPECT_EQ(RectOf(sub).top, anchor.y);
    EXPECT_EQ(RectOf(sub).right - RectOf(sub).left, 190);
    // One Esc for the sub-menu, one for the menu; the next row needs both closed to open afresh.
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
    ASSERT_EQ(MenuHwnd(), nullptr);
  }
}

// Return or Space opens the sub-menu with its first item selected; a second one activates
// that item, which closes both menus before it runs. Space goes through the menu's list;
// Return is given to the menu's key table as the list hands it on (the window base takes
// Enter for its default action before the list sees it).
TEST_F(MainMenuSubMenusFromAvatarTest, ReturnOpensWithTheFirstItemAndASecondActivatesIt) {
  for (UINT key : {static_cast<UINT>(VK_RETURN), static_cast<UINT>(VK_SPACE)}) {
    SCOPED_TRACE(key);
    auto press = [&] { Key(key); };
    OpenMenu();
    Select(u"ele_dnd");
    press();
    ASSERT_NE(SubHwnd(kDnd), nullptr);
    EXPECT_EQ(SubSelection(kDnd), u"ele_20_minutes");  // the turn-off item is hidden
    EXPECT_EQ(CurrentName(), u"ele_dnd");
    // Taken between the two presses, so the call must come from the second one and not from the
    // opening.
    const size_t from = Host().App().Calls().Lines().size();
    press();
    EXPECT_EQ(MenuHwnd(), nullptr);
    EXPECT_EQ(SubHwnd(kDnd), nullptr);
    const auto calls = CallsSince(from);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind("notify.SetSnooze(20,", 0), 0u) << calls[0];
    // Without this the snooze would still be in force for the next key, Turn off would show, and
    // the first selected item would no longer be 20 minutes.
    ASSERT_TRUE(Settings().SetSnooze(NotifySnoozeRecord{}));
  }
}

TEST_F(MainMenuSubMenusFromAvatarTest, TheArrowsAndEscMoveBetweenTheMenuAndItsSubMenus) {
  for (const char16_t* item : {u"ele_dnd", u"ele_help"}) {
    const UINT id = std::u16string_view(item) == u"ele_dnd" ? kDnd : kHelp;
    // The sub-menu that must stay closed while the other one opens.
    const UINT other = id == kDnd ? kHelp : kDnd;
    const std::u16string first = id == kDnd ? u"ele_20_minutes" : u"ele_about_kavo";
    const std::u16string second = id == kDnd ? u"ele_1_hour" : u"ele_help_center";
    SCOPED_TRACE(pt::Utf16ToUtf8(item));
    OpenMenu();
    Select(item);
    Key(VK_RIGHT);
    ASSERT_NE(SubHwnd(id), nullptr);
    EXPECT_EQ(SubHwnd(other), nullptr);
    EXPECT_EQ(SubSelection(id), first);
    // Up and Down move only the sub-menu's selection.
    Key(VK_DOWN);
    EXPECT_EQ(SubSelection(id), second);
    EXPECT_EQ(CurrentName(), item);
    Key(VK_UP);
    EXPECT_EQ(SubSelection(id), first);
    EXPECT_EQ(CurrentName(), item);
    // Right on an open sub-menu changes nothing; Left closes it.
    Key(VK_RIGHT);
    EXPECT_EQ(SubSelection(id), first);
    Key(VK_LEFT);
    EXPECT_EQ(SubHwnd(id), nullptr);
    ASSERT_NE(MenuHwnd(), nullptr);
    // With the sub-menu closed, Down moves the main list again.
    Key(VK_DOWN);
    // The item reached is left open; what matters is that the main list's selection moves again,
    // unlike under the open sub-menu.
    EXPECT_NE(CurrentName(), item);
    // Esc closes the open sub-menu, a second Esc the menu.
    Select(item);
    Key(VK_RIGHT);
    ASSERT_NE(SubHwnd(id), nullptr);
    Key(VK_ESCAPE);
    EXPECT_EQ(SubHwnd(id), nullptr);
    ASSERT_NE(MenuHwnd(), nullptr);
    Key(VK_ESCAPE);
    EXPECT_EQ(MenuHwnd(), nullptr);
  }
}

// The focus moving into a sub-menu and back keeps both menus; anywhere else closes both.
TEST_F(MainMenuSubMenusFromAvatarTest, FocusInsideTheMenuFamilyKeepsItOpen) {
  OpenMenu();
  Select(u"ele_help");
  Key(VK_RIGHT);
  HWND sub = SubHwnd(kHelp);
  ASSERT_NE(sub, nullptr);
  // The handle is kept in sub from before, because SubHwnd could no longer supply it once the
  // menus have closed.
  SetFocus(sub);
  Pump();
  EXPECT_NE(MenuHwnd(), nullptr);
  SetFocus(MenuHwnd());
  Pump();
  EXPECT_NE(SubHwnd(kHelp), nullptr);
  // The focus goes back into the sub-menu first, so this leaves the family from the sub-menu and
  // not from the main menu's window.
  SetFocus(sub);
  SetFocus(main);
  Pump();
  EXPECT_EQ(MenuHwnd(), nullptr);
  EXPECT_FALSE(IsWindow(sub));
}

// The mouse resting 200 ms on Do not disturb or Help opens its sub-menu; a keyboard
// selection, or a selection that moved on meanwhile, opens nothing.
TEST_F(MainMenuSubMenusFromAvatarTest, TheMouseRestingOnAnItemOpensItsSubMenuAfter200Ms) {
  struct Row {
    const char* name;
    const char16_t* hover;
    const char16_t* then;  // hovered 100 ms later, or null
    UINT opened;           // 0: none
  } rows[] = {
      {"do not disturb", u"ele_dnd", nullptr, kDnd},
      {"help", u"ele_help", nullptr, kHelp},
      {"moved on to Away", u"ele_dnd", u"ele_away", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OpenMenu();
    ASSERT_TRUE(pt::test::UiHover(MenuHwnd(), row.hover));
    if (row.then) {
      // The first hover's 200 ms run out at the second advance, by which time the selection is on
      // Away.
      pt::testing::AdvanceClock(100);
      ASSERT_TRUE(pt::test::UiHover(MenuHwnd(), row.then));
      pt::testing::AdvanceClock(100);
    } else {
      // 199 ms and then 1 ms pin the delay to exactly 200. Rows that come here have a real
      // sub-menu id in opened.
      pt::testing::AdvanceClock(199);
      EXPECT_EQ(SubHwnd(row.opened), nullptr);
      pt::testing::AdvanceClock(1);
    }
    EXPECT_EQ(SubHwnd(kDnd) != nullptr, row.opened == kDnd);
    EXPECT_EQ(SubHwnd(kHelp) != nullptr, row.opened == kHelp);
    // A further second shows that an opened sub-menu stays, and that no late timer opens one after
    // the pointer moved on.
    pt::testing::AdvanceClock(1000);
    EXPECT_EQ(SubHwnd(kDnd) != nullptr, row.opened == kDnd);
    CloseAll();
  }
  OpenMenu();
  Select(u"ele_away");
  // Down brings the selection from Away to Do not disturb without the mouse; five times the hover
  // delay must then pass with no sub-menu.
  Key(VK_DOWN);
  ASSERT_EQ(CurrentName(), u"ele_dnd");
  pt::testing::AdvanceClock(1000);
  EXPECT_EQ(SubHwnd(kDnd), nullptr);
}

TEST_F(MainMenuSubMenusFromAvatarTest, AboutClosesBothMenus) {
  OpenMenu();
  Select(u"ele_help");
  Key(VK_RIGHT);
  HWND sub = SubHwnd(kHelp);
  ASSERT_NE(sub, nullptr);
  ASSERT_TRUE(pt::test::UiClick(sub, u"ele_about_kavo"));
  Pump();
  EXPECT_EQ(MenuHwnd(), nullptr);
  EXPECT_FALSE(IsWindow(sub));
  // Then the about dialog shows, owned by the main window.
  HWND about = FindWindowW(u"TKAboutWndCls", nullptr);
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(IsWindowVisible(about));
  // The owner is compared with the container's main frame, as a dialog owned by one of the menus
  // would have lost its owner when they closed.
  EXPECT_EQ(GetWindow(about, GW_OWNER), CYLWndContainer::GetInstance()->GetMainFrameHwnd());
}

// The Do-not-disturb item is 48 high with the quiet-hours line and 38 without; screen
// readers hear the lines that show after the item's name.
TEST_F(MainMenuSubMenusFromAvatarTest, TheDndItemShowsTheQuietHoursAndSnoozeLines) {
  struct Row {
    const char* name;
    bool scheduled;
    bool snoozed;
  } rows[] = {
      {"neither", false, false},
      {"a schedule switched on", true, false},
      {"a snooze", false, true},
      {"both", true, true},
  };
  // Indexed by scheduled: 0 without the quiet-hours line, 1 with it. Two rows write each entry and
  // the later one stays.
  int menuHeights[2] = {};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Quiet hours from 1 to 2 in the night: switched on, but not in force now.
    ASSERT_TRUE(Settings().SetQuietHours({row.scheduled ? 0 : 1, 1, 0, 2, 0, 1}));
    // Clears the snooze left by an earlier row before this row decides on its own.
    ASSERT_TRUE(Settings().SetSnooze(NotifySnoozeRecord{}));
    if (row.snoozed) Snooze();
    OpenMenu();
    DuiLib::CControlUI* item = Menu()->FindControl(u"ele_dnd");
    DuiLib::CControlUI* period = Menu()->FindControl(u"lb_dnd_period");
    DuiLib::CControlUI* time = Menu()->FindControl(u"lb_dnd_time");
    EXPECT_EQ(item->GetFixedHeight(), row.scheduled ? 48 : 38);
    EXPECT_EQ(Menu()->FindControl(u"lb_dnd")->GetFixedHeight(), row.scheduled ? 0 : 38);
    EXPECT_EQ(period->IsVisible(), row.scheduled);
    EXPECT_EQ(time->IsVisible(), row.snoozed);
    IPTUIIMPresenceManager* presence = GetIMPresenceUIManager();
    // Both texts are taken from the presence manager, so the test checks that the menu shows the
    // manager's wording without fixing that wording here.
    const std::u16string hours(presence->GetDoNotDisturbScheduleText().GetString());
    const std::u16string left(presence->GetSnoozeRemainingText().GetString());
    std::u16string expected;
    if (row.scheduled) {
      EXPECT_EQ(std::u16string(period->GetText().View()), hours);
      expected = u"Quiet hours: " + hours;
    }
    if (row.snoozed) {
      EXPECT_FALSE(left.empty());
      EXPECT_EQ(std::u16string(time->GetText().View()), left);
      // The comma appears only after a schedule text: both together read as Quiet hours, a comma,
      // then Snoozed; a snooze alone starts with Snoozed.
      expected += (expected.empty() ? u"" : u", ") + (u"Snoozed: " + left);
    }
    DuiLib::CAccProxyObject* acc = item->GetAccProxyObject();
    ASSERT_NE(acc, nullptr);
    EXPECT_EQ(std::u16string(acc->GetPrefixName().View()), u"Do Not Disturb");
    // With neither line showing, the display name is left unchecked.
    if (!expected.empty()) {
      EXPECT_EQ(std::u16string(acc->GetDisplayName().View()), expected);
    }
    menuHeights[row.scheduled] = RectOf(MenuHwnd()).bottom - RectOf(MenuHwnd()).top;
    Key(VK_ESCAPE);
  }
  // The quiet-hours line adds 10 to the menu.
  EXPECT_EQ(menuHeights[1] - menuHeights[0], 10);
}

}  // namespace
