// The main menu window after a sign-in: Esc, the focus-loss rule, the tooltip watch over
// the account-type button, the hover images of the selection and what a screen reader
// reads of the menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/ListUI.h"
#include "duilib/UIlib.h"
#include "host/IAppQueueSettings.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameWindow.h"
#include "mainframe/menus/MainMenuController.h"
#include "mainframe/menus/MainMenuQueueRows.h"
#include "mainframe/menus/MainMenuWnd.h"
#include "mainframe/menus/PTMenuController.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "skarn/NewAvatarUI.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiInput.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kMmwtMenuClass[] = u"TKPTMainMenuWndClass";

// Signs in to the main window once per test and leaves the opening of the menu to the test. The
// menu's window object and its HWND have separate lives: Wnd() can still return the object after
// the menu has closed, so MenuHwnd() is what tells whether it is open.
class MainMenuWndTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    SignInToMainWindow();
    main = FindWindowOfClass(pt::test::kMainFrameClass);
  }
  CMainMenuController* Controller() { return GetMainMenuController(); }
  CMainMenuWnd* Wnd() { return Controller() ? Controller()->GetMenuWnd() : nullptr; }
  // Accepts a hidden window as well; Open checks visibility separately.
  HWND MenuHwnd() {
    HWND hwnd = FindWindowOfClass(kMmwtMenuClass);
    return hwnd && IsWindow(hwnd) ? hwnd : nullptr;
  }
  // With 0 the avatar button is clicked. With a key the avatar gets the focus first and the key
  // goes to the main frame, the keyboard's way into the menu.
  void Open(UINT avatarKey = 0) {
    if (avatarKey) {
      GetMainFrameController()->GetMainFrameWindow()->GetAvatar()->SetFocus();
      ASSERT_TRUE(pt::test::UiPressKey(main, avatarKey));
    } else {
      ASSERT_TRUE(pt::test::UiClick(main, u"btn_avatar"));
    }
    Pump();
    ASSERT_NE(MenuHwnd(), nullptr);
    ASSERT_TRUE(IsWindowVisible(MenuHwnd()));
  }
  DuiLib::CControlUI* Find(const WCHAR* name) { return Wnd() ? Wnd()->FindControl(name) : nullptr; }
  static std::u16string Str(const Vrel::CStringW& text) { return std::u16string(text.GetString()); }
  static std::u16string Text(UINT id) { return Str(module_res::Text(id)); }
  // GetPos is relative to the menu's client area while screen-reader rectangles are in screen
  // coordinates, so both corners are converted. The menu must be open, as its HWND does the
  // conversion.
  RECT ScreenRect(DuiLib::CControlUI* control) {
    RECT rc = control->GetPos();
    POINT a = {rc.left, rc.top}, b = {rc.right, rc.bottom};
    ClientToScreen(MenuHwnd(), &a);
    ClientToScreen(MenuHwnd(), &b);
    return {a.x, a.y, b.x, b.y};
  }
  // Opens the shared tooltip over the account-type button, as the account type's tip does.
  HWND ShowAccountTip() {
    CYLWndContainer* container = CYLWndContainer::GetInstance();
    // The tip hangs from a control of the menu and is given the menu's controller; the test with a
    // tip over the avatar passes null there and expects the opposite answer.
    container->ShowNewTooltip(Find(u"btn_user_type"), u"Basic account", 200, 0, false,
                              Vrel::CStringW(), Controller(), false);
    Pump();
    CNewTooltipWnd* tip = container->GetSharedTooltip();
    return tip ? tip->GetHWND() : nullptr;
  }
  // Feeds the controller a window event directly, so the pointer's entering and leaving the button
  // can be told independently of the cursor position.
  void Event(int code) {
    LRESULT result = 0;
    Controller()->OnUIEvent(code, static_cast<WPARAM>(-1), 0, &result);
  }

  HWND main = nullptr;
};

TEST_F(MainMenuWndTest, EscClosesTheMenu) {
  Open();
  ASSERT_TRUE(pt::test::UiPressKey(MenuHwnd(), VK_ESCAPE));
  Pump();
  EXPECT_EQ(MenuHwnd(), nullptr);
  // The next opening builds a new window on the same object, its controls bound again.
  CMainMenuWnd* first = Wnd();
  Open();
  // The pointer is the same although the first HWND is gone, which shows that the object is
  // reused.
  EXPECT_EQ(Wnd(), first);
  EXPECT_NE(Find(u"lb_settings"), nullptr);
  EXPECT_EQ(Str(Vrel::CStringW(Find(u"lb_sign_out")->GetText().GetData())), Text(2249));
}

TEST_F(MainMenuWndTest, LosingTheFocusClosesTheMenuUnlessItStaysInTheMenuFamily) {
  struct Row {
    const char* to;
    bool stays;
  };
  const Row rows[] = {
      {"main window", false}, {"nothing", false}, {"the menu itself", true}, {"account tip", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.to);
    Open();
    // Stays null for the nothing row, which is what WM_KILLFOCUS carries when no window gains the
    // focus.
    HWND target = nullptr;
    if (std::string(row.to) == "main window") target = main;
    if (std::string(row.to) == "the menu itself") target = MenuHwnd();
    if (std::string(row.to) == "account tip") {
      target = ShowAccountTip();
      ASSERT_NE(target, nullptr);
      ASSERT_TRUE(Controller()->IsMenuTooltipWindow(target));
    }
    // The message is sent by hand, so the menu judges by the window named in wParam while the real
    // focus does not move.
    SendMessageW(MenuHwnd(), WM_KILLFOCUS, reinterpret_cast<WPARAM>(target), 0);
    Pump();
    EXPECT_EQ(MenuHwnd() != nullptr, row.stays);
    CYLWndContainer::GetInstance()->HideNewTooltip();
    // Needed after the rows where the menu stays; the next row's Open must start from a closed
    // menu.
    GetPTMenuController()->CloseMainMenu();
    Pump();
  }
}

TEST_F(MainMenuWndTest, ATooltipOverTheMenuIsNotTheMenusWhenItHangsFromAnotherWindow) {
  Open();
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  DuiLib::CControlUI* avatar = GetMainFrameController()->GetMainFrameWindow()->GetAvatar();
  container->ShowNewTooltip(avatar, u"Elsewhere", 200, 0, false, Vrel::CStringW(), nullptr, false);
  Pump();
  HWND tip = container->GetSharedTooltip()->GetHWND();
  // Makes sure the tip is really showing, so that the refusal below is due to where it hangs and
  // not to its absence.
  ASSERT_TRUE(IsWindowVisible(tip));
  EXPECT_FALSE(Controller()->IsMenuTooltipWindow(tip));
  container->HideNewTooltip();
}

TEST_F(MainMenuWndTest, TheTooltipWatchHidesTheTipHalfASecondAfterThePointerLeavesItAndTheButton) {
  Open();
  HWND tip = ShowAccountTip();
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(IsWindowVisible(tip));
  RECT tipRect = {};
  GetWindowRect(tip, &tipRect);
  // On the button: the firing leaves the tip shown.
  Event(CMainMenuWndEventHandler::kEventAccountButtonEnter);
  // The cursor is put far from both the tip and the button, yet the tip must stay: until the leave
  // event comes, the enter event counts and not the cursor.
  SetCursorPos(tipRect.right + 300, tipRect.bottom + 300);
  Advance(500);
  Pump();
  EXPECT_TRUE(IsWindowVisible(tip));
  // Left the button, the cursor inside the tip: the check repeats every half second.
  Event(CMainMenuWndEventHandler::kEventAccountButtonLeave);
  SetCursorPos((tipRect.left + tipRect.right) / 2, (tipRect.top + tipRect.bottom) / 2);
  // Three checks in a row, so the watch is seen to repeat and not to end after its first firing.
  for (int i = 0; i < 3; ++i) {
    Advance(500);
    Pump();
    EXPECT_TRUE(IsWindowVisible(tip));
  }
  // The cursor leaves the tip: hidden at the next check, not before.
  SetCursorPos(tipRect.right + 300, tipRect.bottom + 300);
  // The loop ended right on a check, so the next one is due 500 ms later: at 499 the tip still
  // shows, at 500 it is gone.
  Advance(499);
  Pump();
  EXPECT_TRUE(IsWindowVisible(tip));
  Advance(1);
  Pump();
  EXPECT_FALSE(IsWindowVisible(tip));
  EXPECT_NE(MenuHwnd(), nullptr);
}

TEST_F(MainMenuWndTest, AClickOnTheAccountButtonStopsTheWatch) {
  Open();
  HWND tip = ShowAccountTip();
  ASSERT_NE(tip, nullptr);
  RECT tipRect = {};
  GetWindowRect(tip, &tipRect);
  // Starts the watch, which would hide the tip at its next check if the click did not stop it.
  Event(CMainMenuWndEventHandler::kEventAccountButtonLeave);
  LRESULT result = 0;
  Controller()->OnUIEvent(CMainMenuWndEventHandler::kEventCommand,
                          CMainMenuController::kCmdAccountButton, 0, &result);
  SetCursorPos(tipRect.right + 300, tipRect.bottom + 300);
  // Time for two checks with the cursor outside the tip; a watch still running would have hidden
  // it.
  Advance(1000);
  Pump();
  EXPECT_TRUE(IsWindowVisible(tip));
  EXPECT_NE(MenuHwnd(), nullptr);
  CYLWndContainer::GetInstance()->HideNewTooltip();
}

TEST_F(MainMenuWndTest, TheSelectedItemsShowTheirHoverImages) {
  Open();
  DuiLib::CListUI* list = Wnd()->GetList();
  // The swapped picture belongs to a child control, image, not to the list item that is selected.
  struct Row {
    const WCHAR* item;
    const WCHAR* image;
    const WCHAR* hover;
    const WCHAR* normal;
  };
  const Row rows[] = {
      {u"ele_settings", u"lb_settings",
       u"res='ICON_SETTING_MENU_HOVER.SVG' restype='TKIMGRES' dest='0,18,12,32'",
       u"res='ICON_SETTING_MENU.SVG' restype='TKIMGRES' dest='0,18,12,32'"},
      {u"ele_away", u"lb_away",
       u"res='PRESENCE_AWAY_MIDDLE_SELECTED_DARK.svg' restype='TKIMGRES' dest='0,15,8,23'",
       u"res='PRESENCE_AWAY_MIDDLE_NORMAL_LIGHT.svg' restype='TKIMGRES' dest='0,15,8,23'"},
      {u"ele_dnd", u"lb_dnd_arrow", u"res='SUB_MENU_ARROW.SVG?light' restype='TKIMGRES'",
       u"res='SUB_MENU_ARROW.SVG' restype='TKIMGRES'"},
      {u"ele_help", u"lb_help_sub_menu_arrow", u"res='SUB_MENU_ARROW.SVG?light' restype='TKIMGRES'",
       u"res='SUB_MENU_ARROW.SVG' restype='TKIMGRES'"},
  };
  // A neutral item outside the table: selecting it takes the selection off the row's item, which
  // must then get its normal image back.
  const int signOut = list->GetItemIndex(Find(u"ele_sign_out"));
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.item));
    list->SelectItem(list->GetItemIndex(Find(row.item)), false, true);
    EXPECT_EQ(std::u16string(Find(row.image)->GetBkImage()), row.hover);
    list->SelectItem(signOut, false, true);
    EXPECT_EQ(std::u16string(Find(row.image)->GetBkImage()), row.normal);
  }
}

TEST_F(MainMenuWndTest, AScreenReaderReadsTwentyChildrenAndOnePerQueueRow) {
  // Opened with Up, so the selection starts on the last item, Sign out; the first Up further down
  // therefore arrives at child 21 of 22.
  Open(VK_UP);
  std::vector<tagQueueOptOutItem> queues(2);
  queues[0].id = u"q1";
  queues[0].name = u"Sales";
  queues[1].id = u"q2";
  queues[1].name = u"Support";
  // Two queues bring the twenty children to 22. Their rows take indexes 12 and 13 and push the
  // later items down by two, so Sign out is at 21 instead of 19.
  CMainMenuQueueRows::SetQueueRows(Wnd()->GetQueueParts(), &queues, true);
  pt::testing::AccClientRead read;
  ASSERT_TRUE(pt::testing::ReadAccClient(MenuHwnd(), read));
  ASSERT_EQ(read.children.size(), 22u);
  // Takes an index from 0, one less than the child numbers that focusedChild reports.
  auto name = [&read](int child) { return read.children[static_cast<size_t>(child)].name; };
  EXPECT_EQ(name(5), Text(13574));
  EXPECT_EQ(name(6), Text(13575));
  EXPECT_EQ(name(7), Text(2006));
  // The items with a variable ending are compared by their beginning: rfind with position 0 finds
  // the text only at the very start.
  EXPECT_EQ(name(10).rfind(Text(2336), 0), 0u);
  EXPECT_NE(name(10).find(u", " + Text(2279)), std::u16string::npos);
  EXPECT_EQ(name(11).rfind(Text(12901) + u" ", 0), 0u);
  EXPECT_EQ(name(12).rfind(u"Sales ", 0), 0u);
  EXPECT_EQ(name(13).rfind(u"Support ", 0), 0u);
  EXPECT_EQ(name(16), Text(12361) + u", " + Text(2279));
  EXPECT_EQ(name(21), Text(2249));
  // The records are made when first asked for; from then on the arrows move their focus
  // (children count from 1): Switch account, then Switch view.
  ASSERT_TRUE(pt::test::UiPressKey(MenuHwnd(), VK_UP));
  ASSERT_TRUE(pt::testing::ReadAccClient(MenuHwnd(), read));
  EXPECT_EQ(read.focusedChild, 21);
  ASSERT_TRUE(pt::test::UiPressKey(MenuHwnd(), VK_UP));
  ASSERT_TRUE(pt::testing::ReadAccClient(MenuHwnd(), read));
  EXPECT_EQ(read.focusedChild, 20);
  // Rectangles by the mapping: the items from child 7 on, the header's controls while shown,
  // their row while hidden.
  DuiLib::CListUI* list = Wnd()->GetList();
  struct Row {
    // Counted from 0, as an index into children.
    int child;
    DuiLib::CControlUI* control;
  };
  const Row rows[] = {
      {0, list->GetItemAt(0)},    {1, Find(u"btn_user_type")}, {4, list->GetItemAt(1)},
      {6, list->GetItemAt(1)},  // the delete button is hidden without a note
      {7, Find(u"ele_settings")}, {12, list->GetItemAt(7)},    {21, Find(u"ele_sign_out")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.child);
    ASSERT_NE(row.control, nullptr);
    const RECT want = ScreenRect(row.control);
    const RECT got = read.children[static_cast<size_t>(row.child)].location;
    // Only the top left corner is compared, not the size.
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.top, want.top);
  }
  // Indexes outside the list, below and above, must give a rectangle whose right is 0.
  EXPECT_EQ(Wnd()->GetItemRect(-1).right, 0);
  EXPECT_EQ(Wnd()->GetItemRect(400).right, 0);
}

TEST_F(MainMenuWndTest, TheUsersPresenceMarksItsItemForTheScreenReader) {
  // Choosing Away first and Available second makes the mark move: the second row also shows that
  // Away loses it again.
  struct Row {
    const WCHAR* item;
    int child;
    UINT label;
  };
  const Row rows[] = {{u"ele_away", 9, 2088}, {u"ele_available", 8, 12189}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.child);
    Open();
    ASSERT_TRUE(pt::test::UiClick(MenuHwnd(), row.item));
    Pump();
    // The menu is opened anew after the choice, and the records are read from this second opening.
    Open();
    pt::testing::AccClientRead read;
    ASSERT_TRUE(pt::testing::ReadAccClient(MenuHwnd(), read));
    ASSERT_GE(read.children.size(), 20u);
    EXPECT_EQ(read.children[static_cast<size_t>(row.child)].name, Text(13147) + Text(row.label));
    // The two presence items are neighbours, 8 and 9, so the other one is checked for not starting
    // with the mark's text.
    const int other = row.child == 9 ? 8 : 9;
    EXPECT_EQ(read.children[static_cast<size_t>(other)].name.rfind(Text(13147), 0),
              std::u16string::npos);
    GetPTMenuController()->CloseMainMenu();
    Pump();
  }
}

}  // namespace
