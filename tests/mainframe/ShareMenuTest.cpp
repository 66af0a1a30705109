// The home page's share menu after a sign-in: the share-sound check box follows the meeting
// face's option and its administrator lock, a click or a released Return/Space stores the
// opposite value (never for a locked option), and the model refuses without the app.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "mainframe/menus/PTMenuController.h"
#include "mainframe/menus/ShareMenuController.h"
#include "mainframe/menus/ShareMenuWnd.h"
#include "meetings/ShareOptionDataModel.h"
#include "module/PTUIManager.h"
#include "mainframe/ResourceIds.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "skarn/Globals.h"
#include "skarn/LoadResString.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiInput.h"
#include "support/module/MenuWndBaseTestApi.h"
#include "support/module/ShareMenuControllerTestApi.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr const WCHAR* kSmtClass = u"TKPTShareMenuWndClass";

class SmtListener : public INotifcationHandler {
 public:
  SmtListener() { CNotificationCenter::GetInstance()->AddHandler(kNotifyShareSoundsChanged, this); }
  ~SmtListener() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT, WPARAM value1, LPARAM value2) override {
    heard.push_back({static_cast<int>(value1), static_cast<int>(value2)});
  }
  std::vector<std::pair<int, int>> heard;
};

class ShareMenuTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    main = FindWindowOfClass(pt::test::kMainFrameClass);
  }
  void TearDown() override {
    Skarn::g_qel_xml.erase(CShareMenuWnd::kLayoutId);
    ModuleFixture::TearDown();
  }
  CShareMenuController* Menu() {
    CPTMenuController* root = GetPTMenuController();
    return root ? dynamic_cast<CShareMenuController*>(
                      root->GetOrCreateChildController(CShareMenuController::kControllerId))
                : nullptr;
  }
  // Opens the menu under a point of the main window and answers its check box.
  DuiLib::CCheckBoxUI* Open() {
    CShareMenuController* menu = Menu();
    if (!menu || menu->ShowMenu(main, POINT{400, 300}) != 1) return nullptr;
    Pump();
    return CShareMenuControllerTestApi::GetMenuWnd(*menu)
               ? CShareMenuControllerTestApi::GetMenuWnd(*menu)->GetShareSoundsCheck()
               : nullptr;
  }
  std::vector<std::string> Stores() {
    std::vector<std::string> out;
    for (const std::string& line : Host().Conf().MeetingCalls().Lines())
      if (line.rfind("SetShareOption", 0) == 0) out.push_back(line);
    return out;
  }
  HWND MenuHwnd() { return FindWindowOfClass(kSmtClass); }

  HWND main = nullptr;
};

TEST_F(ShareMenuTest, TheCheckBoxShowsTheOptionAndItsLock) {
  struct Case {
    int value, locked;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{1, 1}, Case{0, 1}}) {
    SCOPED_TRACE(testing::Message() << c.value << c.locked);
    Host().Script().SetShareOptions(c.value, 0);
    Host().Script().SetShareOptionLocks(c.locked, 0);
    DuiLib::CCheckBoxUI* check = Open();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetCheck(), c.value != 0);
    EXPECT_EQ(check->IsEnabled(), c.locked == 0);
    ASSERT_NE(MenuHwnd(), nullptr);
    ::DestroyWindow(MenuHwnd());
    Pump();
  }
}

TEST_F(ShareMenuTest, AClickStoresTheOptionAndTellsTheHub) {
  DuiLib::CCheckBoxUI* check = Open();
  ASSERT_NE(check, nullptr);
  // Not activatable: the main window keeps the activation while the menu is shown.
  HWND menu = MenuHwnd();
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(::GetWindowLongPtrW(menu, GWL_EXSTYLE) & WS_EX_NOACTIVATE, 0);
  EXPECT_EQ(::SendMessageW(menu, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(menu),
                           MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);
  SmtListener listener;
  ASSERT_TRUE(pt::test::UiClick(menu, u"chk_share_sounds"));
  Pump();
  EXPECT_EQ(Stores(), std::vector<std::string>{"SetShareOptionA(1)"});
  BOOL locked = TRUE;
  EXPECT_EQ(GetShareOptionDataModel()->GetShareSounds(&locked), TRUE);
  EXPECT_EQ(locked, FALSE);
  EXPECT_EQ(listener.heard, (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST_F(ShareMenuTest, ReleasedSpaceOrReturnTogglesOncePressedDoesNothing) {
  DuiLib::CCheckBoxUI* check = Open();
  ASSERT_NE(check, nullptr);
  HWND menu = MenuHwnd();
  ASSERT_NE(menu, nullptr);
  CShareMenuWnd* wnd = CShareMenuControllerTestApi::GetMenuWnd(*Menu());
  ASSERT_NE(CMenuWndBaseTestApi::GetMenuList(*wnd), nullptr);
  CMenuWndBaseTestApi::GetMenuList(*wnd)->SelectItem(0, true, true, false);
  // Pressed only: nothing stored.
  ::SendMessageW(menu, WM_KEYDOWN, VK_SPACE, 0);
  Pump();
  EXPECT_TRUE(Stores().empty());
  // Released: stored once, the opposite of the option.
  ::SendMessageW(menu, WM_KEYUP, VK_SPACE, 0);
  Pump();
  EXPECT_EQ(Stores(), std::vector<std::string>{"SetShareOptionA(1)"});
  EXPECT_TRUE(check->GetCheck());
  ASSERT_TRUE(pt::test::UiPressKey(menu, VK_RETURN));
  Pump();
  EXPECT_EQ(Stores(), (std::vector<std::string>{"SetShareOptionA(1)", "SetShareOptionA(0)"}));
  EXPECT_FALSE(check->GetCheck());
  // Another key released changes nothing.
  ASSERT_TRUE(pt::test::UiPressKey(menu, 'A'));
  Pump();
  EXPECT_EQ(Stores().size(), 2u);
}

TEST_F(ShareMenuTest, ALockedOptionIsNeverStoredFromTheMenu) {
  Host().Script().SetShareOptions(1, 0);
  Host().Script().SetShareOptionLocks(1, 0);
  DuiLib::CCheckBoxUI* check = Open();
  ASSERT_NE(check, nullptr);
  HWND menu = MenuHwnd();
  CMenuWndBaseTestApi::GetMenuList(*CShareMenuControllerTestApi::GetMenuWnd(*Menu()))
      ->SelectItem(0, true, true, false);
  SmtListener listener;
  for (UINT key : {VK_SPACE, VK_RETURN}) ASSERT_TRUE(pt::test::UiPressKey(menu, key));
  pt::test::UiClick(menu, u"chk_share_sounds");
  Pump();
  EXPECT_TRUE(Stores().empty());
  EXPECT_TRUE(check->GetCheck());
  EXPECT_TRUE(listener.heard.empty());
  // The model itself: the meeting face refuses, nothing is announced.
  EXPECT_EQ(GetShareOptionDataModel()->SetShareSounds(FALSE), FALSE);
  EXPECT_TRUE(listener.heard.empty());
  BOOL locked = FALSE;
  EXPECT_EQ(GetShareOptionDataModel()->GetShareSounds(&locked), TRUE);
  EXPECT_EQ(locked, TRUE);
}

TEST_F(ShareMenuTest, TheSecondOptionHasItsOwnValueLockAndNotification) {
  Host().Script().SetShareOptions(0, 0);
  Host().Script().SetShareOptionLocks(1, 0);
  IPTShareOptionDataModel* model = GetShareOptionDataModel();
  EXPECT_EQ(model->SetSecondShareOption(TRUE), TRUE);
  BOOL locked = TRUE;
  EXPECT_EQ(model->GetSecondShareOption(&locked), TRUE);
  EXPECT_EQ(locked, FALSE);
  EXPECT_EQ(model->GetShareSounds(nullptr), FALSE);
  Host().Script().SetShareOptionLocks(0, 1);
  EXPECT_EQ(model->SetSecondShareOption(FALSE), FALSE);
  EXPECT_EQ(model->GetSecondShareOption(nullptr), TRUE);
}

TEST_F(ShareMenuTest, WithoutTheAppModuleTheOptionIsOnAndRefused) {
  IYLPTAppAPI* app = GetPTAppAPI();
  ASSERT_NE(app, nullptr);
  GetPTUIManager()->SetPTAppAPI(nullptr);
  IPTShareOptionDataModel* model = GetShareOptionDataModel();
  SmtListener listener;
  EXPECT_EQ(model->GetShareSounds(nullptr), TRUE);
  EXPECT_EQ(model->GetSecondShareOption(nullptr), TRUE);
  EXPECT_EQ(model->SetShareSounds(FALSE), FALSE);
  EXPECT_EQ(model->SetSecondShareOption(FALSE), FALSE);
  GetPTUIManager()->SetPTAppAPI(app);
  EXPECT_TRUE(listener.heard.empty());
  EXPECT_TRUE(Stores().empty());
}

TEST_F(ShareMenuTest, ALayoutWithoutTheCheckBoxStillOpensAndSaysSo) {
  Skarn::g_qel_xml[CShareMenuWnd::kLayoutId] =
      u"<Window size=\"200,60\"><UpTailVerticalLayout name=\"menu_layout\">"
      u"<ListWithoutAccNotify name=\"list_menu\"/></UpTailVerticalLayout></Window>";
  pt::ClearDebugLog();
  CShareMenuController* menu = Menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->ShowMenu(main, POINT{400, 300}), 1);
  Pump();
  EXPECT_TRUE(menu->HasWindow());
  EXPECT_EQ(CShareMenuControllerTestApi::GetMenuWnd(*menu)->GetShareSoundsCheck(), nullptr);
  const std::vector<std::string> log = pt::DebugLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "Attach UI fails. Check XML please!!!\n"), log.end());
  // A released Space on the row finds no check box and stores nothing.
  HWND hwnd = MenuHwnd();
  ASSERT_NE(hwnd, nullptr);
  pt::test::UiPressKey(hwnd, VK_SPACE);
  Pump();
  EXPECT_TRUE(Stores().empty());
}

TEST_F(ShareMenuTest, AnOpenMenuStaysAndLosingTheFocusClosesIt) {
  ASSERT_NE(Open(), nullptr);
  HWND first = MenuHwnd();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Menu()->ShowMenu(main, POINT{10, 10}), 1);
  Pump();
  EXPECT_EQ(MenuHwnd(), first);
  // Centred under the point it first opened at.
  RECT rc = {};
  ::GetWindowRect(first, &rc);
  EXPECT_EQ(rc.top, 300);
  EXPECT_LE(std::abs((rc.left + rc.right) / 2 - 400), 1);
  ::SetFocus(main);
  Pump();
  EXPECT_FALSE(Menu()->HasWindow());
}

TEST_F(ShareMenuTest, AnotherDpiLeavesTheMenuAsItIsAndScreenReadersSeeOneCheckBox) {
  ASSERT_NE(Open(), nullptr);
  HWND menu = MenuHwnd();
  ASSERT_NE(menu, nullptr);
  RECT before = {};
  ::GetWindowRect(menu, &before);
  RECT suggested = {0, 0, 900, 900};
  EXPECT_EQ(::SendMessageW(menu, WM_DPICHANGED, MAKEWPARAM(192, 192),
                           reinterpret_cast<LPARAM>(&suggested)),
            0);
  RECT after = {};
  ::GetWindowRect(menu, &after);
  EXPECT_TRUE(::EqualRect(&before, &after));

  CShareMenuWnd* wnd = CShareMenuControllerTestApi::GetMenuWnd(*Menu());
  CMenuWndBaseTestApi::GetMenuList(*wnd)->SelectItem(0, true, true, false);
  wnd->BuildAccItems();
  ASSERT_EQ(wnd->GetItemCount(), 1);
  IKAccViewMenuItemStub* item = wnd->GetItem(0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(std::u16string(item->GetName()),
            std::u16string(Skarn::LoadResStringEx(mainframe_res::kStringShareMenuShareSounds, -1)));
  EXPECT_TRUE(item->IsCheckable());
  EXPECT_TRUE(item->IsFocused());
  EXPECT_EQ(item->GetChecked(), 0);
  const RECT row = wnd->GetItemRect(0);
  EXPECT_GT(row.right - row.left, 0);
  EXPECT_GE(row.top, after.top);
}

}  // namespace
