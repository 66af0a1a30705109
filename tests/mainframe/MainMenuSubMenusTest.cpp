// The main menu's two sub-menus, Do not disturb and Help, on the simulated backend after a
// sign-in: their items, texts and heights, what each item asks of the presence manager, the
// settings and the account manager, their screen-reader records, and the navigation map that
// hands their keys and focus to the menu driving them.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/EditionHookTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "support/module/PTUIManagerTestApi.h"
#include "support/platform/UiInput.h"
#include "testing/Accessibility.h"
#include "vadorar/Time.h"
#include "win32/Win32.h"

namespace {

using pt::test::kMainFrameClass;

// Stands for the main menu: records the messages a sub-menu hands over and answers them.
class SmtDriver : public ISubMenuMsgHandler {
 public:
  std::vector<std::pair<UINT, WPARAM>> seen;
  LRESULT OnSubMenuMessage(UINT uMsg, WPARAM wParam, LPARAM, BOOL& handled) override {
    if (uMsg != WM_KEYDOWN && uMsg != WM_KILLFOCUS) return 0;
    seen.emplace_back(uMsg, wParam);
    handled = TRUE;
    return 7;
  }
};

class MainMenuSubMenusTest : public pt::test::ModuleFixture {
 public:
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    main = FindWindowOfClass(kMainFrameClass);
    ASSERT_NE(main, nullptr);
  }
  void TearDown() override {
    dnd.reset();
    help.reset();
    ModuleFixture::TearDown();
  }

  INotificationSettingMgr& Settings() { return Host().App().NotificationSettings(); }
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

  CDndSubMenuWnd* OpenDnd() {
    dnd = std::make_unique<CDndSubMenuController>(nullptr);
    EXPECT_TRUE(dnd->ShowMenu(main, {400, 300}, &driver));
    return dnd->GetDndWnd();
  }
  CHelpSubMenuWnd* OpenHelp() {
    help = std::make_unique<CHelpSubMenuController>(nullptr);
    EXPECT_TRUE(help->ShowMenu(main, {400, 300}, &driver));
    return help->GetHelpWnd();
  }
  static std::u16string LabelText(CSubMenuWnd* wnd, const char16_t* name) {
    DuiLib::CControlUI* label = wnd->GetPaintManager()->FindControl(name);
    return label ? std::u16string(label->GetText().View()) : u"(missing)";
  }
  static std::u16string ClassOf(HWND hwnd) {
    WCHAR name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
  }
  static int ClientHeight(HWND hwnd) {
    RECT rc = {};
    GetWindowRect(hwnd, &rc);
    return rc.bottom - rc.top;
  }

  HWND main = nullptr;
  SmtDriver driver;
  std::unique_ptr<CDndSubMenuController> dnd;
  std::unique_ptr<CHelpSubMenuController> help;
};

TEST_F(MainMenuSubMenusTest, TheDndSubMenuShowsItsPeriodsAndTheTurnOffItemOnlyWhileSilenced) {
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
    if (row.setUp) (this->*row.setUp)();
    CDndSubMenuWnd* wnd = OpenDnd();
    ASSERT_NE(wnd, nullptr);
    HWND hwnd = dnd->GetMenuHwnd();
    ASSERT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(ClassOf(hwnd), u"TKPTDndSubMenuWndClass");
    DuiLib::CPaintManagerUI* pm = wnd->GetPaintManager();
    EXPECT_EQ(pm->FindControl(u"ele_turn_off")->IsVisible(), row.on);
    EXPECT_EQ(pm->FindControl(u"ele_20_minutes")->GetBorderSize().top, row.on ? 1 : 0);
    // Eight 32-high items, or seven, inside the frame's 4 + 4.
    EXPECT_EQ(ClientHeight(hwnd), (row.on ? 8 : 7) * 32 + 8);
    dnd->CloseMenu();
    Pump();
    EXPECT_FALSE(IsWindow(hwnd));
    ASSERT_TRUE(Settings().SetSnooze(NotifySnoozeRecord{}));
    ASSERT_TRUE(Settings().SetQuietHours({1, 22, 0, 7, 0, 1}));
  }
}

TEST_F(MainMenuSubMenusTest, TheDndItemsCarryTheirTextsAndTheScreenReaderReadsThem) {
  CDndSubMenuWnd* wnd = OpenDnd();
  ASSERT_NE(wnd, nullptr);
  const std::pair<const char16_t*, const char16_t*> labels[] = {
      {u"lb_turn_off", u"Turn off"}, {u"lb_20_minute", u"20 minutes"},
      {u"lb_1_hour", u"1 hour"},     {u"lb_2_hour", u"2 hours"},
      {u"lb_4_hour", u"4 hours"},    {u"lb_8_hour", u"8 hours"},
      {u"lb_24_hour", u"24 hours"},  {u"lb_dnd_period_title", u"Set a quiet-hours schedule"},
  };
  for (const auto& [name, text] : labels) EXPECT_EQ(LabelText(wnd, name), text);

  // The main menu moves the selection; the record of the selected item is the focused one.
  dnd->MoveSelection(true);
  dnd->MoveSelection(true);
  pt::testing::AccClientRead read;
  ASSERT_TRUE(pt::testing::ReadAccClient(dnd->GetMenuHwnd(), read));
  ASSERT_EQ(read.children.size(), 8u);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(read.children[i].name, labels[i].second);
  // The hidden turn-off item is skipped: the second move lands on 1 hour, child 3.
  EXPECT_EQ(read.focusedChild, 3);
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
    const size_t from = Host().App().Calls().Lines().size();
    ASSERT_TRUE(pt::test::UiClick(dnd->GetMenuHwnd(), item));
    const auto calls = CallsSince(from);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind("notify.SetSnooze(" + std::to_string(minutes) + ",", 0), 0u)
        << calls[0];
    // From now for the minutes.
    NotifySnoozeState state;
    ASSERT_TRUE(Settings().GetSnooze(state));
    EXPECT_EQ(state.end - state.start, minutes * 60000000LL);
    EXPECT_EQ(state.start, Vrel::Time::Now());
    Pump();
  }
  const size_t from = Host().App().Calls().Lines().size();
  for (int index : {0, 7, -1, 100}) {
    EXPECT_EQ(CDndSubMenuController::SnoozeMinutes(index), 0) << index;
    dnd->SnoozeFor(index);
  }
  EXPECT_TRUE(CallsSince(from).empty());
}

TEST_F(MainMenuSubMenusTest, TurnOffEndsTheSnoozeOrQuietHoursWithFlagOneAndSetsNoPresence) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ASSERT_NE(messenger, nullptr);
  const int presence = messenger->GetMyPresence();
  pt::test::HubRecorder hub({kNotifyMyPresenceChanged});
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
    EXPECT_EQ(CallsSince(from), std::vector<std::string>{row.expected});
    Pump();
  }
  EXPECT_EQ(messenger->GetMyPresence(), presence);
  EXPECT_TRUE(hub.Events().empty());
}

TEST_F(MainMenuSubMenusTest, TheScheduleItemPreparesTheSettingsAndOpensTheirQuietHoursPage) {
  OpenDnd();
  const int prepared = Host().App().SettingsPreparations();
  const size_t asked = Host().App().OwnedDialogValues().size();
  ASSERT_TRUE(pt::test::UiClick(dnd->GetMenuHwnd(), u"ele_dnd_period"));
  EXPECT_EQ(Host().App().SettingsPreparations(), prepared + 1);
  ASSERT_EQ(Host().App().OwnedDialogValues().size(), asked + 1);
  EXPECT_EQ(Host().App().OwnedDialogValues().back(), (std::pair<WPARAM, LPARAM>(13, 0)));
  EXPECT_EQ(Host().App().OwnedWindowRequests().back(), GetYLPTUI()->GetTrayIconHwnd());
}

TEST_F(MainMenuSubMenusTest, TheHelpSubMenuHasThreeItemsAndTheEditionMayHideTheProblemReport) {
  for (bool hidden : {false, true}) {
    SCOPED_TRACE(hidden);
    CEditionHookTestApi hook;
    if (hidden) {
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
    ASSERT_FALSE(hook.CallsOf(21, 159).empty());
    EXPECT_EQ(hook.CallsOf(21, 159)[0].args[0], reinterpret_cast<INT_PTR>(wnd));
    EXPECT_EQ(ClientHeight(hwnd), (hidden ? 2 : 3) * 32 + 8);
    pt::testing::AccClientRead read;
    ASSERT_TRUE(pt::testing::ReadAccClient(hwnd, read));
    ASSERT_EQ(read.children.size(), 3u);
    EXPECT_EQ(read.children[1].name, u"Help center");
    help->CloseMenu();
    Pump();
  }
}

// The help-centre page opens from the task runner, after the click; with no account manager
// by then nothing opens.
TEST_F(MainMenuSubMenusTest, HelpCenterRunsFromTheTaskRunnerThroughTheAccountManager) {
  auto* registry = static_cast<CPTUIManager*>(GetPTUIManager());
  for (bool withAccount : {true, false}) {
    SCOPED_TRACE(withAccount);
    OpenHelp();
    const size_t pages = Host().App().OpenedPages().size();
    LRESULT result = 0;
    help->OnUIEvent(3, CHelpSubMenuWnd::kCmdHelpCenter, 0, &result);
    EXPECT_EQ(Host().App().OpenedPages().size(), pages);  // posted, not run
    std::unique_ptr<IPTUIAccountManager> saved;
    if (!withAccount) saved = PTUIManagerTestApi::ReplaceAccountManager(registry, nullptr);
    Pump();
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
  EXPECT_EQ(SendMessageW(hwnd, WM_KEYDOWN, VK_DOWN, 0), 7);
  SetFocus(hwnd);
  SetFocus(main);
  ASSERT_GE(driver.seen.size(), 2u);
  EXPECT_EQ(driver.seen[0], (std::pair<UINT, WPARAM>(WM_KEYDOWN, VK_DOWN)));
  EXPECT_EQ(driver.seen.back(),
            (std::pair<UINT, WPARAM>(WM_KILLFOCUS, reinterpret_cast<WPARAM>(main))));
  // The sub-menu did not move its own selection.
  EXPECT_EQ(dnd->GetDndWnd()->GetMenuList()->GetCurSel(), -1);
}

}  // namespace
