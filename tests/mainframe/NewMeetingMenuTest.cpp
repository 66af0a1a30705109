// The home page's new-meeting menu and its personal-meeting-ID sub-menu on the sample data
// after a sign-in (personal meeting 1234567890): what the menu shows, its size without the
// personal meeting ID rows, the keys, the 200 ms hover, the sub-menu's place and commands,
// and the focus rule that keeps or closes both.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "duilib/CheckBoxUI.h"
#include "duilib/LabelUI.h"
#include "duilib/ListUI.h"
#include "duilib/UIlib.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/NewMeetingMenuController.h"
#include "mainframe/menus/NewMeetingMenuWnd.h"
#include "mainframe/menus/PMISubMenuController.h"
#include "mainframe/menus/PMISubMenuWnd.h"
#include "mainframe/menus/PTMenuController.h"
#include "meetings/IMeetingControlUIManager.h"
#include "meetings/MeetingOptionDataModel.h"
#include "module/ModuleAccessors.h"
#include "skarn/LoadResString.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/ManagerDoubles.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/module/MenuWndBaseTestApi.h"
#include "support/module/NewMeetingMenuControllerTestApi.h"
#include "support/module/NewMeetingMenuWndTestApi.h"
#include "testing/Accessibility.h"
#include "testing/Clipboard.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kNmtMenuClass[] = u"TKPTNewMeetingMenuWndClass";
constexpr WCHAR kNmtSubMenuClass[] = u"TKPTPMISubMenuWndClass";

std::u16string NmtText(UINT id) { return std::u16string(Skarn::LoadResStringEx(id, -1)); }

class NewMeetingMenuTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    main = FindWindowOfClass(pt::test::kMainFrameClass);
    ASSERT_NE(main, nullptr);
  }
  CNewMeetingMenuController* Controller() {
    CPTMenuController* root = GetPTMenuController();
    return root ? dynamic_cast<CNewMeetingMenuController*>(
                      root->GetOrCreateChildController(CNewMeetingMenuController::kControllerId))
                : nullptr;
  }
  void Open(POINT at = {600, 300}) {
    ASSERT_NE(Controller(), nullptr);
    ASSERT_EQ(Controller()->ShowMenu(main, at), 1);
    Pump();
  }
  static HWND Live(const WCHAR* className) {
    HWND hwnd = FindWindowOfClass(className);
    return hwnd && IsWindow(hwnd) && IsWindowVisible(hwnd) ? hwnd : nullptr;
  }
  HWND Menu() { return Live(kNmtMenuClass); }
  HWND SubMenu() { return Live(kNmtSubMenuClass); }
  CNewMeetingMenuWnd* Wnd() { return CNewMeetingMenuControllerTestApi::GetMenuWnd(*Controller()); }
  bool WithVideoChecked() { return Wnd()->GetWithVideoCheck()->GetCheck(); }
  bool UsePMIChecked() { return Wnd()->GetUsePMICheck()->GetCheck(); }
  int Selection() { return Wnd()->GetList()->GetCurSel(); }
  // A key as the user presses it, to the window that has the focus.
  void Key(UINT vk) {
    pt::testing::PressKey(nullptr, vk);
    Pump();
  }
  void KeyDown(UINT vk) {
    pt::testing::SendKey(nullptr, vk, true);
    Pump();
  }
  void KeyUp(UINT vk) {
    pt::testing::SendKey(nullptr, vk, false);
    Pump();
  }
  static int Height(HWND hwnd) {
    RECT rc = {};
    GetWindowRect(hwnd, &rc);
    return rc.bottom - rc.top;
  }
  CMeetingOptionDataModel* Options() { return GetMeetingOptionDataModel(); }

  HWND main = nullptr;
};

TEST_F(NewMeetingMenuTest, TheRootMakesTheMenuOnceAndItMakesOnlyItsSubMenu) {
  CPTMenuController* root = GetPTMenuController();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->FindChildController(CNewMeetingMenuController::kControllerId), nullptr);
  CNewMeetingMenuController* menu = Controller();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Controller(), menu);
  EXPECT_EQ(menu->GetOrCreateChildController(10826), nullptr);
  CPTUIControllerBase* sub = menu->GetOrCreateChildController(CPMISubMenuController::kControllerId);
  ASSERT_NE(dynamic_cast<CPMISubMenuController*>(sub), nullptr);
  EXPECT_EQ(menu->GetOrCreateChildController(CPMISubMenuController::kControllerId), sub);
  // Closing what was never opened is harmless.
  menu->CloseMenu();
  menu->CloseSubMenu();
  EXPECT_EQ(Menu(), nullptr);
}

TEST_F(NewMeetingMenuTest, AScreenReaderFindsThreeRecordsWithTheirStates) {
  Open();
  CNewMeetingMenuWnd* window = Wnd();
  window->BuildAccItems();
  ASSERT_EQ(window->GetItemCount(), 3);
  EXPECT_EQ(std::u16string(window->GetItem(0)->GetName()),
            NmtText(mainframe_res::kStringNewMeetingWithVideo));
  EXPECT_TRUE(window->GetItem(0)->IsCheckable());
  EXPECT_EQ(window->GetItem(0)->GetChecked(), 1);
  EXPECT_EQ(window->GetItem(1)->GetChecked(), 0);
  EXPECT_EQ(std::u16string(window->GetItem(2)->GetName()),
            NmtText(mainframe_res::kStringNewMeetingPMIAcc) + u"123 456 7890," +
                NmtText(mainframe_res::kStringHasSubMenuAcc));
  // Moving to a row focuses its record with the check box's state.
  Key(VK_DOWN);
  EXPECT_EQ(window->GetFocusedItemIndex(), 0);
  EXPECT_EQ(window->GetItem(0)->GetChecked(), 1);
  Key(VK_SPACE);
  EXPECT_EQ(window->GetItem(0)->GetChecked(), 0);
}

TEST_F(NewMeetingMenuTest, TheMenuHangsCentredUnderThePointWithTheOptions) {
  Open({600, 300});
  HWND menu = Menu();
  ASSERT_NE(menu, nullptr);
  RECT rc = {};
  GetWindowRect(menu, &rc);
  EXPECT_EQ(rc.top, 300);
  EXPECT_EQ(rc.left, 600 - (rc.right - rc.left) / 2);
  EXPECT_EQ(std::u16string(Wnd()->GetWithVideoCheck()->GetText().View()),
            NmtText(mainframe_res::kStringNewMeetingWithVideo));
  EXPECT_TRUE(WithVideoChecked());
  EXPECT_FALSE(UsePMIChecked());
  EXPECT_TRUE(Wnd()->GetUsePMICheck()->IsEnabled());
  EXPECT_EQ(std::u16string(CNewMeetingMenuWndTestApi::GetPMILabel(*Wnd())->GetText().View()),
            u"123 456 7890");
  // A second opening keeps the open menu as it is.
  EXPECT_EQ(Controller()->ShowMenu(main, {100, 100}), 1);
  GetWindowRect(menu, &rc);
  EXPECT_EQ(rc.top, 300);
}

TEST_F(NewMeetingMenuTest, HiddenPersonalRowsMakeItShorterAndSwitchTheOptionOff) {
  Open();
  const int full = Height(Menu());
  Controller()->CloseMenu();
  Pump();
  ASSERT_EQ(Menu(), nullptr);

  Host().Script().SetPMIOption(1);
  Host().Script().SetPMIHidden(1);
  Open();
  ASSERT_NE(Menu(), nullptr);
  EXPECT_EQ(Height(Menu()), full - 80);
  EXPECT_FALSE(Options()->GetPMIOptionFlag());
  EXPECT_FALSE(UsePMIChecked());
  EXPECT_FALSE(pt::test::UiFindControl(Menu(), u"ele_pmi")->IsVisible());
}

// The size the texts make is in logical units: the client area takes it in pixels.
TEST_F(NewMeetingMenuTest, OnAScreenAt150PercentTheMenuIsOneAndAHalfTimesAsLarge) {
  Open();
  RECT normal = {};
  GetClientRect(Menu(), &normal);
  Controller()->CloseMenu();
  Pump();
  pt::testing::SetScreenDpi(0, 144);
  Pump();
  Open();
  ASSERT_NE(Menu(), nullptr);
  RECT scaled = {};
  GetClientRect(Menu(), &scaled);
  EXPECT_EQ(scaled.bottom, normal.bottom * 3 / 2);
  EXPECT_NEAR(scaled.right, normal.right * 3 / 2, 2);
  Controller()->CloseMenu();
  Pump();
  pt::testing::ResetScreens();
}

// A personal meeting number that formats to nothing leaves the label and the width alone.
class NewMeetingMenuWithoutPMITest : public NewMeetingMenuTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    Json::Value kept(Json::arrayValue);
    for (const Json::Value& meeting : root["meetings"])
      if (!meeting["pmi"].asBool()) kept.append(meeting);
    root["meetings"] = kept;
    return true;
  }
};

TEST_F(NewMeetingMenuWithoutPMITest, AnEmptyNumberLeavesTheLabel) {
  Open();
  ASSERT_NE(Menu(), nullptr);
  EXPECT_EQ(std::u16string(CNewMeetingMenuWndTestApi::GetPMILabel(*Wnd())->GetText().View()), u"");
  RECT rc = {};
  GetWindowRect(Menu(), &rc);
  EXPECT_GT(rc.right - rc.left, 0);
}

TEST_F(NewMeetingMenuTest, ReturnAndSpaceToggleTheOptionsOnKeyUpOnly) {
  Open();
  Key(VK_DOWN);
  ASSERT_EQ(Selection(), 0);
  KeyDown(VK_SPACE);
  EXPECT_EQ(Options()->IsStartWithVideo(), 1) << "a key going down changes nothing";
  KeyUp(VK_SPACE);
  EXPECT_EQ(Options()->IsStartWithVideo(), 0);
  EXPECT_FALSE(WithVideoChecked());
  Key(VK_SPACE);
  EXPECT_EQ(Options()->IsStartWithVideo(), 1);

  // Row 1: the use-PMI option, which brings the personal meeting's video with it.
  ASSERT_TRUE(Host().Script().SetPMIHostVideoOff(1));
  Key(VK_DOWN);
  ASSERT_EQ(Selection(), 1);
  Key(VK_RETURN);
  EXPECT_TRUE(Options()->GetPMIOptionFlag());
  EXPECT_TRUE(UsePMIChecked());
  EXPECT_EQ(Options()->IsStartWithVideo(), 0);
  EXPECT_FALSE(WithVideoChecked());
  ASSERT_NE(Menu(), nullptr);
}

TEST_F(NewMeetingMenuTest, RightOpensTheSubMenuLeftAndEscCloseItThenEscTheMenu) {
  Open();
  Key(VK_DOWN);
  Key(VK_DOWN);
  Key(VK_DOWN);
  ASSERT_EQ(Selection(), 2);
  EXPECT_EQ(SubMenu(), nullptr) << "a keyboard selection starts no timer";
  Advance(300);
  EXPECT_EQ(SubMenu(), nullptr);

  Key(VK_RIGHT);
  ASSERT_NE(SubMenu(), nullptr);
  auto* sub = dynamic_cast<CPMISubMenuController*>(
      Controller()->FindChildController(CPMISubMenuController::kControllerId));
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(CMenuWndBaseTestApi::GetMenuList(*sub->GetPMIWnd())->GetCurSel(), 0);
  EXPECT_EQ(Selection(), 2) << "the menu's row stays";
  Key(VK_DOWN);
  EXPECT_EQ(CMenuWndBaseTestApi::GetMenuList(*sub->GetPMIWnd())->GetCurSel(), 1);
  EXPECT_EQ(Selection(), 2);
  Key(VK_LEFT);
  EXPECT_EQ(SubMenu(), nullptr);
  ASSERT_NE(Menu(), nullptr);

  // Return opens it again; Esc closes the sub-menu first, then the menu.
  Key(VK_RETURN);
  ASSERT_NE(SubMenu(), nullptr);
  Key(VK_ESCAPE);
  EXPECT_EQ(SubMenu(), nullptr);
  ASSERT_NE(Menu(), nullptr);
  Key(VK_ESCAPE);
  EXPECT_EQ(Menu(), nullptr);
}

TEST_F(NewMeetingMenuTest, Resting200MsOnThePersonalRowOpensTheSubMenu) {
  Open();
  ASSERT_TRUE(pt::test::UiHover(Menu(), u"ele_pmi"));
  Pump();
  ASSERT_EQ(Selection(), 2);
  Advance(199);
  EXPECT_EQ(SubMenu(), nullptr);
  Advance(1);
  EXPECT_NE(SubMenu(), nullptr);

  // Leaving the row before the time opens nothing.
  ASSERT_TRUE(pt::test::UiHover(Menu(), u"ele_chk_with_video"));
  Pump();
  EXPECT_EQ(SubMenu(), nullptr) << "a row change closes the sub-menu";
  ASSERT_TRUE(pt::test::UiHover(Menu(), u"ele_pmi"));
  Advance(100);
  ASSERT_TRUE(pt::test::UiHover(Menu(), u"ele_chk_use_pmi"));
  Advance(300);
  EXPECT_EQ(SubMenu(), nullptr);
}

TEST_F(NewMeetingMenuTest, FocusBetweenTheMenusKeepsBothAndElsewhereClosesBoth) {
  Open();
  Key(VK_DOWN);
  Key(VK_DOWN);
  Key(VK_DOWN);
  Key(VK_RIGHT);
  ASSERT_NE(SubMenu(), nullptr);
  SetFocus(SubMenu());
  Pump();
  SetFocus(Menu());
  Pump();
  SetFocus(SubMenu());
  Pump();
  EXPECT_NE(Menu(), nullptr);
  EXPECT_NE(SubMenu(), nullptr);
  SetFocus(main);
  Pump();
  EXPECT_EQ(SubMenu(), nullptr);
  EXPECT_EQ(Menu(), nullptr);
}

TEST_F(NewMeetingMenuTest, NearTheMonitorsRightEdgeTheSubMenuOpensLeftOfTheMenu) {
  pt::testing::SetScreens(
      {{{0, 0, 1920, 1080}, {}, 96, true, u""}, {{1920, 0, 3840, 1080}, {}, 96, false, u""}});
  struct Row {
    const char* name;
    POINT at;
    bool left;
  };
  const Row rows[] = {
      {"middle of the first monitor", {800, 300}, false},
      {"right edge of the first monitor", {1800, 300}, true},
      {"middle of the second monitor", {2600, 300}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open(row.at);
    ASSERT_NE(Menu(), nullptr);
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_RIGHT);
    ASSERT_NE(SubMenu(), nullptr);
    RECT menu = {};
    RECT sub = {};
    GetWindowRect(Menu(), &menu);
    GetWindowRect(SubMenu(), &sub);
    if (row.left) {
      EXPECT_LT(sub.left, menu.left);
      EXPECT_GE(sub.left, 0);
    } else {
      EXPECT_GE(sub.left, menu.right - 1);
    }
    Controller()->CloseMenu();
    Pump();
  }
  pt::testing::ResetScreens();
}

class PMISubMenuTest : public NewMeetingMenuTest {
 protected:
  void OpenSub() {
    Open();
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_RIGHT);
    ASSERT_NE(SubMenu(), nullptr);
  }
  std::vector<std::u16string> Heard() {
    std::vector<std::u16string> texts;
    for (const auto& a : pt::testing::AccAnnouncements()) texts.push_back(a.text);
    return texts;
  }
  const std::vector<std::string>& ItemCalls() {
    return Host().App().MeetingItems().Calls().Lines();
  }
  CPMISubMenuController* Sub() {
    return dynamic_cast<CPMISubMenuController*>(
        Controller()->FindChildController(CPMISubMenuController::kControllerId));
  }
};

TEST_F(PMISubMenuTest, CopyPutsTheNumberOnTheClipboardAndClosesBothMenus) {
  pt::testing::SetScreenReaderRunning(true);
  pt::testing::ClearAccAnnouncements();
  OpenSub();
  // The selected row still runs its command when clicked.
  ASSERT_TRUE(pt::test::UiClick(SubMenu(), u"ele_copy_pmi"));
  Pump();
  EXPECT_EQ(pt::testing::ClipboardText(), std::u16string(u"123 456 7890"));
  EXPECT_EQ(Heard(), (std::vector<std::u16string>{NmtText(mainframe_res::kStringPMIIdCopied)}));
  EXPECT_EQ(SubMenu(), nullptr);
  EXPECT_EQ(Menu(), nullptr);
}

TEST_F(PMISubMenuTest, EachRowIsEnabledWhileItsCommandCanAct) {
  // The settings open in the scheduler's windows; a missing invitation would be asked for
  // with nothing to copy the answer yet. Disabled rows are skipped by the keys and the mouse.
  struct Case {
    const char* name;
    bool invitation, scheduler;
    bool copyEnabled, invitationEnabled, editEnabled;
    std::vector<int> downs;  // the selection after each Down from the first row
  };
  const Case cases[] = {
      {.name = "the sample: invitation known, no scheduler",
       .invitation = true,
       .scheduler = false,
       .copyEnabled = true,
       .invitationEnabled = true,
       .editEnabled = false,
       .downs = {1, 1}},
      {.name = "no invitation yet",
       .invitation = false,
       .scheduler = false,
       .copyEnabled = true,
       .invitationEnabled = false,
       .editEnabled = false,
       .downs = {0, 0}},
      {.name = "a scheduler",
       .invitation = true,
       .scheduler = true,
       .copyEnabled = true,
       .invitationEnabled = true,
       .editEnabled = true,
       .downs = {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Host().Script().SetPMIInvitation(c.invitation ? u"Join my meeting" : u""));
    pt::test::ScheduleDouble schedule;
    std::optional<pt::test::MeetingManagersInstall> install;
    if (c.scheduler) {
      install.emplace(nullptr, GetMeetingListUIManager(), nullptr, GetMeetingControlUIManager(),
                      &schedule);
      ASSERT_TRUE(install->installed());
    }
    OpenSub();
    CPMISubMenuWnd* window = Sub()->GetPMIWnd();
    const std::pair<const WCHAR*, const WCHAR*> rows[] = {
        {u"ele_copy_pmi", u"lb_copy_pmi"},
        {u"ele_copy_invitation", u"lb_copy_invitation"},
        {u"ele_edit", u"lb_edit"}};
    const bool enabled[] = {c.copyEnabled, c.invitationEnabled, c.editEnabled};
    for (size_t i = 0; i < 3; ++i) {
      DuiLib::CControlUI* row = pt::test::UiFindControl(SubMenu(), rows[i].first);
      DuiLib::CControlUI* label = pt::test::UiFindControl(SubMenu(), rows[i].second);
      ASSERT_NE(row, nullptr);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(row->IsEnabled(), enabled[i]) << i;
      EXPECT_EQ(label->IsEnabled(), enabled[i]) << i;
    }
    ASSERT_EQ(CMenuWndBaseTestApi::GetMenuList(*window)->GetCurSel(), 0);
    for (int expected : c.downs) {
      Key(VK_DOWN);
      EXPECT_EQ(CMenuWndBaseTestApi::GetMenuList(*window)->GetCurSel(), expected);
    }
    // The mouse over the edit row selects it only when it is enabled.
    DuiLib::CControlUI* edit = pt::test::UiFindControl(SubMenu(), u"ele_edit");
    const RECT pos = edit->GetPos();
    ::SendMessageW(SubMenu(), WM_MOUSEMOVE, 0,
                   MAKELPARAM((pos.left + pos.right) / 2, (pos.top + pos.bottom) / 2));
    EXPECT_EQ(CMenuWndBaseTestApi::GetMenuList(*window)->GetCurSel() == 2, c.editEnabled);
    EXPECT_EQ(static_cast<DuiLib::CListContainerElementUI*>(edit)->IsSelected(), c.editEnabled);
    Controller()->CloseMenu();
    Pump();
    ASSERT_EQ(SubMenu(), nullptr);
  }
}

TEST_F(PMISubMenuTest, TheInvitationIsCopiedOrAskedFor) {
  pt::testing::SetScreenReaderRunning(true);
  pt::testing::ClearAccAnnouncements();
  OpenSub();
  ASSERT_TRUE(pt::test::UiClick(SubMenu(), u"ele_copy_invitation"));
  Pump();
  const std::u16string invitation = Host().App().MeetingItems().Find(1234567890)->invitation;
  EXPECT_EQ(pt::testing::ClipboardText(), invitation);
  EXPECT_EQ(Heard(),
            (std::vector<std::u16string>{NmtText(mainframe_res::kStringPMIInvitationCopied)}));
  EXPECT_EQ(SubMenu(), nullptr);

  // The text goes while the sub-menu is open: nothing is announced and the manager asks
  // the backend for it.
  pt::testing::ClearAccAnnouncements();
  OpenSub();
  ASSERT_TRUE(Host().Script().SetPMIInvitation(u""));
  ASSERT_TRUE(pt::test::UiClick(SubMenu(), u"ele_copy_invitation"));
  Pump();
  EXPECT_TRUE(Heard().empty());
  IMeetingControlUIManager* control = GetMeetingControlUIManager();
  EXPECT_EQ(control->GetPendingAction(), CPMISubMenuController::kPendingInvitation);
  EXPECT_EQ(control->GetPendingMeetingNumber(), 1234567890);
  EXPECT_EQ(ItemCalls().back(), "RequestMeetingInvitation(1234567890,)");
}

TEST_F(PMISubMenuTest, WithASchedulerEditAsksForThePersonalMeetingAfterTheMenusAreGone) {
  pt::test::ScheduleDouble schedule;
  pt::test::MeetingManagersInstall install(nullptr, GetMeetingListUIManager(), nullptr,
                                           GetMeetingControlUIManager(), &schedule);
  ASSERT_TRUE(install.installed());
  OpenSub();
  const size_t before = ItemCalls().size();
  ASSERT_TRUE(pt::test::UiClick(SubMenu(), u"ele_edit"));
  Pump();
  EXPECT_EQ(Menu(), nullptr);
  EXPECT_EQ(SubMenu(), nullptr);
  IMeetingControlUIManager* control = GetMeetingControlUIManager();
  EXPECT_EQ(control->GetPendingAction(), CPMISubMenuController::kPendingEdit);
  ASSERT_GT(ItemCalls().size(), before);
  EXPECT_EQ(ItemCalls().back(), "RequestMeetingDetail(1234567890,)");
}

TEST_F(PMISubMenuTest, AScreenReaderFindsTheSelectedRowFocused) {
  OpenSub();
  auto* sub = dynamic_cast<CPMISubMenuController*>(
      Controller()->FindChildController(CPMISubMenuController::kControllerId));
  ASSERT_NE(sub, nullptr);
  Key(VK_DOWN);
  CPMISubMenuWnd* window = sub->GetPMIWnd();
  ASSERT_EQ(CMenuWndBaseTestApi::GetMenuList(*window)->GetCurSel(), 1);
  window->BuildAccItems();
  ASSERT_EQ(window->GetItemCount(), 3);
  EXPECT_EQ(window->GetFocusedItemIndex(), 1);
  EXPECT_EQ(std::u16string(window->GetItem(1)->GetName()),
            NmtText(mainframe_res::kStringPMICopyInvitation));
}

}  // namespace
