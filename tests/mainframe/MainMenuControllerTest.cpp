// The avatar's main menu on the simulated backend after a sign-in: the menu root's child,
// opening from the avatar, the commands (which close the menu first and which keep it), the
// hub's notifications, the tooltip watch and the items the filling shows or hides.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "duilib/LabelUI.h"
#include "duilib/ListUI.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameDataModel.h"
#include "mainframe/MainFrameWindow.h"
#include "mainframe/menus/MainMenuController.h"
#include "mainframe/menus/MainMenuWnd.h"
#include "mainframe/menus/PTMenuController.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "skarn/NewAvatarUI.h"
#include "support/module/ModuleFixture.h"
#include "support/module/PluginManagerTestApi.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "sim/SimAppModule.h"
#include "support/platform/UiInput.h"
#include "support/module/MainMenuControllerTestApi.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kMmctMenuClass[] = u"TKPTMainMenuWndClass";

class MainMenuControllerTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    SignInToMainWindow();
    main = FindWindowOfClass(pt::test::kMainFrameClass);
  }
  CMainMenuController* Controller() { return GetMainMenuController(); }
  CMainMenuWnd* Wnd() { return Controller() ? Controller()->GetMenuWnd() : nullptr; }
  HWND MenuHwnd() {
    HWND hwnd = FindWindowOfClass(kMmctMenuClass);
    return hwnd && IsWindow(hwnd) ? hwnd : nullptr;
  }
  bool MenuShown() {
    HWND hwnd = MenuHwnd();
    return hwnd && IsWindowVisible(hwnd);
  }
  void ClickAvatar() {
    ASSERT_TRUE(pt::test::UiClick(main, u"btn_avatar"));
    Pump();
  }
  void KeyAvatar(UINT vk) {
    CMainFrameWindow* frame = GetMainFrameController()->GetMainFrameWindow();
    frame->GetAvatar()->SetFocus();
    ASSERT_TRUE(pt::test::UiPressKey(main, vk));
    Pump();
  }
  void Command(int id, LPARAM parameter = 0) {
    LRESULT result = 0;
    Controller()->OnUIEvent(CMainMenuWndEventHandler::kEventCommand, static_cast<WPARAM>(id),
                            parameter, &result);
  }
  DuiLib::CControlUI* Find(const WCHAR* name) { return Wnd() ? Wnd()->FindControl(name) : nullptr; }
  std::u16string LabelText(const WCHAR* name) {
    DuiLib::CControlUI* control = Find(name);
    return control ? std::u16string(control->GetText().View()) : u"<none>";
  }
  bool Visible(const WCHAR* name) {
    DuiLib::CControlUI* control = Find(name);
    return control && control->IsVisible();
  }
  int MyPresence() {
    ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
    ns_kavo_messager::IMessengerBuddy* self = messenger ? messenger->GetMyself() : nullptr;
    return self ? self->GetPresenceState() : -1;
  }

  HWND main = nullptr;
};

TEST_F(MainMenuControllerTest, TheRootMakesOneMainMenuAndNoOtherChildren) {
  CPTMenuController* root = GetPTMenuController();
  ASSERT_NE(root, nullptr);
  // Closing before anything was opened is harmless and makes no child.
  root->CloseMainMenu();
  EXPECT_EQ(GetMainMenuController(), nullptr);
  CPTUIControllerBase* first = root->GetOrCreateChildController(CMainMenuController::kControllerId);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(root->GetOrCreateChildController(CMainMenuController::kControllerId), first);
  EXPECT_EQ(GetMainMenuController(), first);
  EXPECT_EQ(root->GetOrCreateChildController(10825), nullptr);
  EXPECT_EQ(root->FindChildController(10825), nullptr);
  // The main menu makes only its two sub-menus.
  EXPECT_EQ(GetMainMenuController()->GetOrCreateChildController(10825), nullptr);
  root->CloseMainMenu();
  EXPECT_EQ(MenuHwnd(), nullptr);
}

TEST_F(MainMenuControllerTest,
       AClickHangsTheMenuFromTheAvatarWithTheListFocusedAndNothingSelected) {
  ClickAvatar();
  ASSERT_TRUE(MenuShown());
  DuiLib::CControlUI* avatar = GetMainFrameController()->GetMainFrameWindow()->GetAvatar();
  RECT avatarRect = avatar->GetPos();
  POINT corner = {avatarRect.right, avatarRect.bottom};
  ClientToScreen(main, &corner);
  RECT menuRect = {};
  GetWindowRect(MenuHwnd(), &menuRect);
  EXPECT_EQ(menuRect.right, corner.x + 2);
  EXPECT_EQ(menuRect.top, corner.y);
  EXPECT_EQ(menuRect.right - menuRect.left, CMainMenuWnd::kWidth);
  ASSERT_NE(Wnd()->GetList(), nullptr);
  EXPECT_TRUE(Wnd()->GetList()->IsFocused());
  EXPECT_EQ(Wnd()->GetCurrentIndex(), -1);
  // A second request while the menu is open changes nothing.
  EXPECT_EQ(Controller()->ShowMenu(main, {0, 0}, 0), 1);
  RECT again = {};
  GetWindowRect(MenuHwnd(), &again);
  EXPECT_EQ(again.left, menuRect.left);
  EXPECT_EQ(Wnd()->GetCurrentIndex(), -1);
}

TEST_F(MainMenuControllerTest, TheAvatarsKeysPickTheFirstOrTheLastItem) {
  struct Row {
    UINT key;
    const char16_t* selected;
  };
  const Row rows[] = {
      {VK_DOWN, u"ele_user"},
      {VK_RETURN, u"ele_user"},
      {VK_UP, u"ele_sign_out"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    KeyAvatar(row.key);
    ASSERT_TRUE(MenuShown());
    DuiLib::CListUI* list = Wnd()->GetList();
    ASSERT_GE(list->GetCurSel(), 0);
    EXPECT_EQ(list->GetItemAt(list->GetCurSel())->GetName(), row.selected);
    GetPTMenuController()->CloseMainMenu();
    Pump();
    EXPECT_EQ(MenuHwnd(), nullptr);
  }
}

TEST_F(MainMenuControllerTest, CommandsThatLeaveTheMenuCloseItBeforeTheirPostedWorkRuns) {
  sim::SimAppModule& app = Host().App();
  struct Row {
    int command;
    const char* what;
  };
  const Row rows[] = {
      {CMainMenuController::kCmdSettings, "settings"},
      {CMainMenuController::kCmdMyProfile, "profile page"},
      {CMainMenuController::kCmdSwitchAccount, "switch account"},
      {CMainMenuController::kCmdSignOut, "sign out"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Switching the account signed the user out: sign in again for the last row.
    if (row.command == CMainMenuController::kCmdSignOut) {
      Host().Script().SignIn(0);
      Pump();
    }
    ClickAvatar();
    ASSERT_TRUE(MenuShown());
    const size_t pages = app.OpenedPages().size();
    const size_t dialogs = app.OwnedDialogValues().size();
    const size_t signOuts = app.SignOuts().size();
    const int preparations = app.SettingsPreparations();
    Command(row.command);
    // Nothing has run yet; the menu's close is on its way.
    EXPECT_EQ(app.SettingsPreparations(), preparations);
    EXPECT_EQ(app.OpenedPages().size(), pages);
    EXPECT_EQ(app.SignOuts().size(), signOuts);
    Pump();
    EXPECT_EQ(MenuHwnd(), nullptr);
    switch (row.command) {
      case CMainMenuController::kCmdSettings:
        EXPECT_EQ(app.SettingsPreparations(), preparations + 1);
        ASSERT_EQ(app.OwnedDialogValues().size(), dialogs + 1);
        EXPECT_EQ(app.OwnedDialogValues().back(), (std::pair<WPARAM, LPARAM>(0, 0)));
        EXPECT_EQ(app.OwnedWindowRequests().back(), GetYLPTUI()->GetTrayIconHwnd());
        break;
      case CMainMenuController::kCmdMyProfile:
        EXPECT_EQ(app.OpenedPages().size(), pages + 1);
        break;
      default: EXPECT_EQ(app.SignOuts().size(), signOuts + 1); break;
    }
  }
}

// Return in the list runs the current item as its click does (the window's default button
// never takes it).
TEST_F(MainMenuControllerTest, ReturnRunsTheCurrentItem) {
  sim::SimAppModule& app = Host().App();
  struct Row {
    const WCHAR* item;
    int presence;  // -1: the settings
  };
  const Row rows[] = {{u"ele_away", 1}, {u"ele_available", 3}, {u"ele_settings", -1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.item));
    ClickAvatar();
    ASSERT_TRUE(MenuShown());
    DuiLib::CListUI* list = Wnd()->GetList();
    const int index = list->GetItemIndex(Find(row.item));
    ASSERT_GE(index, 0);
    list->SelectItem(index, true);
    const int preparations = app.SettingsPreparations();
    ASSERT_TRUE(pt::test::UiPressKey(MenuHwnd(), VK_RETURN));
    Pump();
    EXPECT_EQ(MenuHwnd(), nullptr);
    if (row.presence >= 0) EXPECT_EQ(MyPresence(), row.presence);
    else EXPECT_EQ(app.SettingsPreparations(), preparations + 1);
  }
}

TEST_F(MainMenuControllerTest, AvailableAndAwayEndTheSnoozeThenSetThePresenceAtOnce) {
  struct Row {
    const WCHAR* item;
    int presence;
  };
  const Row rows[] = {{u"ele_away", 1}, {u"ele_available", 3}};
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.item));
    ClickAvatar();
    ASSERT_TRUE(MenuShown());
    ASSERT_TRUE(pt::test::UiClick(MenuHwnd(), row.item));
    EXPECT_EQ(MyPresence(), row.presence);
    Pump();
    EXPECT_EQ(MenuHwnd(), nullptr);
  }
}

TEST_F(MainMenuControllerTest, TheAccountButtonTheEmailButtonAndTheNoteDeleteKeepTheMenuOpen) {
  ClickAvatar();
  ASSERT_TRUE(MenuShown());
  for (int command : {CMainMenuController::kCmdAccountButton, CMainMenuController::kCmdShowEmail,
                      CMainMenuController::kCmdDeleteNote}) {
    SCOPED_TRACE(command);
    Command(command, 1);
    Pump();
    EXPECT_TRUE(MenuShown());
  }
  // Any command the table does not know only closes the menu.
  Command(1234);
  Pump();
  EXPECT_EQ(MenuHwnd(), nullptr);
}

TEST_F(MainMenuControllerTest, SwitchViewSwapsTheLayoutAfterTheMenuIsGone) {
  CMainFrameDataModel* model = GetMainFrameDataModel();
  ASSERT_NE(model, nullptr);
  const int before = model->IsLandscapeMode();
  ClickAvatar();
  const std::u16string text = LabelText(u"lb_switch_view");
  EXPECT_EQ(text, std::u16string(module_res::Text(before ? 12929 : 12928).GetString()));
  ASSERT_TRUE(pt::test::UiClick(MenuHwnd(), u"ele_switch_view"));
  Pump();
  EXPECT_EQ(MenuHwnd(), nullptr);
  EXPECT_EQ(model->IsLandscapeMode(), before ? 0 : 1);
}

TEST_F(MainMenuControllerTest, TheFillingShowsHelpProfileAndTellOthersByTheBackend) {
  struct Row {
    bool profileHidden;
    bool help;
    bool profile;
  };
  const Row rows[] = {{false, true, true}, {true, false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.profileHidden);
    Host().App().SetProfileEntriesHidden(row.profileHidden);
    ClickAvatar();
    ASSERT_TRUE(MenuShown());
    EXPECT_EQ(Visible(u"ele_help"), row.help);
    EXPECT_EQ(Visible(u"ele_my_profile"), row.profile);
    // The e-mail sign-in is no login type 0: no Tell others.
    EXPECT_FALSE(Visible(u"ele_tell_others"));
    if (row.profile) {
      const bool picture = GetMainFrameController()->HasCustomAvatar();
      EXPECT_EQ(LabelText(u"lb_my_profile"),
                std::u16string(module_res::Text(picture ? 12118 : 12138).GetString()));
    }
    GetPTMenuController()->CloseMainMenu();
    Pump();
  }
}

TEST_F(MainMenuControllerTest, TheHeightLosesTheFixedHeightsOfHiddenItemsButNeverOfQueueRows) {
  ClickAvatar();
  ASSERT_TRUE(MenuShown());
  auto height = [this] {
    RECT rc = {};
    GetWindowRect(MenuHwnd(), &rc);
    return static_cast<int>(rc.bottom - rc.top);
  };
  auto hiddenSum = [this] {
    int sum = 0;
    DuiLib::CListUI* list = Wnd()->GetList();
    for (int i = 0; i < list->GetCount(); ++i) {
      DuiLib::CControlUI* item = list->GetItemAt(i);
      if (!item->IsVisible() && item->GetUserData() != CMainMenuWnd::kQueueRowUserData)
        sum += item->GetFixedHeight();
    }
    return sum;
  };
  EXPECT_EQ(height(), CMainMenuWnd::kHeight - hiddenSum());
  EXPECT_GT(hiddenSum(), 0);
  // The quiet-hours line makes the start 650.
  Find(u"lb_dnd_period")->SetVisible(true);
  Wnd()->UpdateHeight();
  EXPECT_EQ(height(), CMainMenuWnd::kHeightWithDndPeriod - hiddenSum());
  Find(u"lb_dnd_period")->SetVisible(false);
  // Hidden queue rows change nothing.
  std::vector<tagQueueOptOutItem> queues(2);
  queues[0].id = u"q1";
  queues[0].name = u"Sales";
  queues[1].id = u"q2";
  queues[1].name = u"Support";
  Wnd()->UpdateHeight();
  const int before = height();
  CMainMenuQueueRows::SetQueueRows(Wnd()->GetQueueParts(), &queues, false);
  EXPECT_EQ(CMainMenuQueueRows::GetQueueRows(Wnd()->GetList()).size(), 2u);
  EXPECT_EQ(height(), before);
  // Hiding a real item gives its height back.
  const int away = Find(u"ele_away")->GetFixedHeight();
  Wnd()->ShowItem(u"ele_away", false);
  Wnd()->UpdateHeight();
  EXPECT_EQ(height(), before - away);
}

TEST_F(MainMenuControllerTest, NoteAnswersChangeTheNoteOnlyForThePendingRequest) {
  ClickAvatar();
  ASSERT_TRUE(MenuShown());
  DuiLib::CControlUI* editor = Find(u"edit_personal_note");
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(pt::test::UiType(MenuHwnd(), u"edit_personal_note", u"Out until noon"));
  // The editor loses the focus: the note goes to the messenger, whose answer comes on the
  // next pump.
  Wnd()->GetList()->SetFocus();
  const Vrel::CStringW pending = CMainMenuControllerTestApi::GetNoteRequestId(*Controller());
  ASSERT_FALSE(pending.IsEmpty());
  EXPECT_EQ(Controller()->GetPersonalNote(), u"Out until noon");
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  struct Row {
    const WCHAR* id;
    LPARAM error;
    bool cleared;
  };
  const Row rows[] = {
      {nullptr, 1, false},
      {u"another-request", 1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id ? pt::Utf16ToUtf8(row.id) : "null");
    hub->SendNotification(kNotifyPersonalNoteResult, reinterpret_cast<WPARAM>(row.id), row.error);
    EXPECT_EQ(CMainMenuControllerTestApi::GetNoteRequestId(*Controller()), pending);
    EXPECT_EQ(Controller()->GetPersonalNote(), u"Out until noon");
  }
  // The matching answer, in another case, with an error: the pending id and the note go.
  Vrel::CStringW upper = pending;
  upper.MakeUpper();
  hub->SendNotification(kNotifyPersonalNoteResult, reinterpret_cast<WPARAM>(upper.GetString()), 1);
  EXPECT_TRUE(CMainMenuControllerTestApi::GetNoteRequestId(*Controller()).IsEmpty());
  EXPECT_TRUE(Controller()->GetPersonalNote().IsEmpty());
}

// With a snooze running, Available and Away end it (the turn-off with flag 0) before they
// set the presence.
class MainMenuSnoozedTest : public MainMenuControllerTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    Json::Value snooze(Json::arrayValue);
    snooze.append(1);
    snooze.append(0);
    snooze.append(Json::Int64(INT64_C(4000000000000000)));
    root["notificationSettings"]["snooze"] = snooze;
    return true;
  }
  std::vector<std::string> SnoozeCalls() {
    std::vector<std::string> calls;
    for (const std::string& line : Host().App().Calls().Lines())
      if (line.rfind("notify.SetSnooze", 0) == 0) calls.push_back(line);
    return calls;
  }
};

TEST_F(MainMenuSnoozedTest, AvailableEndsTheSnoozeWithFlagZeroAndThenSetsThePresence) {
  ClickAvatar();
  ASSERT_TRUE(MenuShown());
  ASSERT_TRUE(SnoozeCalls().empty());
  ASSERT_TRUE(pt::test::UiClick(MenuHwnd(), u"ele_available"));
  const std::vector<std::string> calls = SnoozeCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], "notify.SetSnooze(0,0,0,0,0,0,0,0)");
  EXPECT_EQ(MyPresence(), 3);
}

// A member of call queues with the switch on, the phone plug-in running; the data set lists
// one queue twice under ids that differ only in case.
class MainMenuQueuesTest : public MainMenuControllerTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    Json::Value queues(Json::arrayValue);
    for (const char* id : {"q1", "Q1", "q2"}) {
      Json::Value queue;
      queue["id"] = id;
      queue["name"] = std::string("Queue ") + id;
      queue["extra"] = "";
      queue["opted"] = true;
      queues.append(queue);
    }
    root["app"]["callQueues"]["flags"] = 3;
    root["app"]["callQueues"]["queues"] = queues;
    return true;
  }
  void SetUp() override {
    m_sip.sipCallAvailable = 1;
    MainMenuControllerTest::SetUp();
    m_original = PluginManagerTestApi::ReplaceSipcallPluginManager(GetPTUIPluginManager(), &m_sip);
  }
  void TearDown() override {
    PluginManagerTestApi::ReplaceSipcallPluginManager(GetPTUIPluginManager(), m_original);
    MainMenuControllerTest::TearDown();
  }
  std::vector<std::u16string> RowIds() {
    std::vector<std::u16string> ids;
    for (DuiLib::CControlUI* row : CMainMenuQueueRows::GetQueueRows(Wnd()->GetList()))
      ids.push_back(std::u16string(CMainMenuQueueRows::GetRowLabelText(row).View()));
    return ids;
  }
  LRESULT Query(int id, LPARAM parameter) {
    LRESULT result = -7;
    Controller()->OnUIEvent(CMainMenuWndEventHandler::kEventQuery, static_cast<WPARAM>(id),
                            parameter, &result);
    return result;
  }

  pt::test::CSipcallPluginManagerDouble m_sip;
  ptui_sipcall_plugin_manager* m_original = nullptr;
};

TEST_F(MainMenuQueuesTest, TheSwitchAndOneRowPerQueueShowAndTheQueriesReachTheBackend) {
  ClickAvatar();
  ASSERT_TRUE(MenuShown());
  EXPECT_TRUE(Visible(u"ele_opt_out"));
  EXPECT_EQ(RowIds(), (std::vector<std::u16string>{u"Queue Q1", u"Queue q2"}));
  // A null queue record is refused; another id leaves the result alone.
  EXPECT_EQ(Query(CMainMenuController::kQuerySetQueueOptOutItem, 0), 0);
  EXPECT_EQ(Query(1, 0), -7);
  tagQueueOptOutItem record;
  record.id = u"q2";
  record.name = u"Queue q2";
  record.opted = 0;
  EXPECT_EQ(Query(CMainMenuController::kQuerySetQueueOptOutItem, reinterpret_cast<LPARAM>(&record)),
            1);
  EXPECT_EQ(Query(CMainMenuController::kQuerySetQueueOptOut, 0), 1);
  const std::vector<std::string>& calls = Host().App().Calls().Lines();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SetQueueOptOutAll(1,0)"), calls.end());
  // The plug-in's list result goes through its manager to the rows, the height unchanged.
  RECT before = {};
  GetWindowRect(MenuHwnd(), &before);
  std::vector<tagQueueOptOutItem> items(1);
  items[0].id = u"q3";
  items[0].name = u"Queue q3";
  m_sip.OnQueueOptOutResult(1, &items, 0);
  EXPECT_EQ(RowIds(), (std::vector<std::u16string>{u"Queue q3"}));
  RECT after = {};
  GetWindowRect(MenuHwnd(), &after);
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
}

}  // namespace
