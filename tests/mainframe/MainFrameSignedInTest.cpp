// The main window of a signed-in client on the simulated backend: opening and placement,
// the page controllers and their panels, the tabs by chat switch and messenger state, the
// page switch, layout modes, closing, the hub's window requests, and input it must refuse.

#include <gtest/gtest.h>

#include <string>

#include "duilib/BubbleOptionUI.h"
#include "duilib/UIlib.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameDataModel.h"
#include "mainframe/MainFrameWindow.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "search/SearchDetailPanel.h"
#include "skarn/ClickableRichEdit.h"
#include "skarn/GDPRWnd.h"
#include "skarn/LoadResString.h"
#include "skarn/NewAvatarUI.h"
#include "support/module/EditionHookTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/RectAsserts.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "testing/Policies.h"
#include "testing/Process.h"
#include "testing/Session.h"
#include "testing/Shell.h"
#include "win32/Win32.h"

namespace {

using pt::test::HubRecorder;
using pt::test::kMainFrameClass;
using pt::testing::HeightOf;
using pt::testing::WidthOf;

// SPI_GETWORKAREA describes the primary monitor without its taskbar, in screen coordinates, so the
// result can be compared directly with what GetWindowRect returns.
RECT WorkArea() {
  RECT work = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

// Several tests check the window right after a Send without a Pump, so they rely on the hub
// calling its listeners before SendNotification returns.
void Send(UINT id, WPARAM value1 = 0, LPARAM value2 = 0) {
  CNotificationCenter::GetInstance()->SendNotification(id, value1, value2);
}

class MainFrameSignedInTest : public pt::test::ModuleFixture {
 protected:
  // The window is looked up only after the Pump, when the messages that sign-in queues have been
  // handled. Nothing is asserted here: window stays null when there is no controller, so a test
  // that depends on the window has to check it first.
  void SignIn() {
    Host().Script().SignIn(0);
    Pump();
    main = FindWindowOfClass(kMainFrameClass);
    window = GetMainFrameController() ? GetMainFrameController()->GetMainFrameWindow() : nullptr;
  }
  DuiLib::CControlUI* Find(const WCHAR* name) { return pt::test::UiFindControl(main, name); }
  // Pages count from 1 and the names from 0, so Tab(3) reads kNames[2], the phone tab. The index
  // is not checked: only 1 to 5 are valid. The result is null when the control is missing or is
  // not a bubble option.
  DuiLib::CBubbleOptionUI* Tab(int page) {
    static constexpr const WCHAR* kNames[] = {u"tbtn_home", u"tbtn_chats", u"tbtn_sipcall",
                                              u"tbtn_mymeeting", u"tbtn_contacts"};
    return dynamic_cast<DuiLib::CBubbleOptionUI*>(Find(kNames[page - 1]));
  }
  // Reads the page from the layout itself, so a test can compare it with the page number that
  // GetMainFramePage reports. The layout counts from 0: selection 1 is page 2. A missing layout
  // gives 0, which is no page number and so fails a comparison with a real one.
  int ShownPage() {
    auto* layout = dynamic_cast<DuiLib::CTabLayoutUI*>(Find(u"panel_main"));
    return layout ? layout->GetCurSel() + 1 : 0;
  }
  // Each press or release is pumped by itself, so its effects are complete before the next one. A
  // key stays down until it is sent again with false, which is how Control is held across several
  // Tab strokes.
  void Key(UINT vk, bool down) {
    pt::testing::SendKey(main, vk, down);
    Pump();
  }

  // Both are filled in at sign-in and refer to that one window. After StopModule they are out of
  // date, so a test that restarts the module has to look them up again.
  HWND main = nullptr;
  CMainFrameWindow* window = nullptr;
};

TEST_F(MainFrameSignedInTest, SigningInOpensTheMainWindowCentredWithItsTitleAndPages) {
  SignIn();
  ASSERT_TRUE(IsWindow(main));
  EXPECT_TRUE(IsWindowVisible(main));
  // 1920 wide is the widest default: 1080 x 780 of client, centred in the work area.
  RECT client = {}, rc = {};
  // The size is checked on the client area, because the default sizes are client sizes, while the
  // centring is checked on the outer rectangle, frame included.
  GetClientRect(main, &client);
  GetWindowRect(main, &rc);
  EXPECT_EQ(WidthOf(client), 1080);
  EXPECT_EQ(HeightOf(client), 780);
  const RECT work = WorkArea();
  // Halving whole pixels can drop half a pixel on either side, hence the tolerance of 1.
  EXPECT_NEAR((rc.left + rc.right) / 2, (work.left + work.right) / 2, 1);
  EXPECT_NEAR((rc.top + rc.bottom) / 2, (work.top + work.bottom) / 2, 1);

  WCHAR title[128] = {};
  GetWindowTextW(main, title, 128);
  EXPECT_EQ(std::u16string(title),
            std::u16string(Skarn::LoadResStringEx(2033)) + u" - " + Skarn::LoadResStringEx(12107));

  // The sign-in window goes with the first second of the hide timer.
  Advance(1000);
  EXPECT_FALSE(IsWindowVisible(CYLWndContainer::GetInstance()->GetWindowHandleByKind(2)));

  CMainFrameController* controller = GetMainFrameController();
  ASSERT_NE(controller, nullptr);
  const struct {
    UINT id;
    const WCHAR* panel;
  } pages[] = {{2, u"panel_home"},     {3, u"panel_chat"},     {4, u"panel_phone"},
               {5, u"panel_mettings"}, {6, u"panel_contacts"}, {10833, u"search_detail_view"}};
  // For the five pages the controller id is the page number plus one: page 1, home, is 2 and page
  // 5, contacts, is 6. The search detail view has a controller of its own but no tab.
  for (const auto& page : pages) {
    SCOPED_TRACE(page.id);
    CPTUIControllerBase* child = controller->FindChildController(page.id);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetOwner(), controller);
    // The controller's view has to be the very control that the window's tree holds under that
    // name. The cast brings both sides to the same base type before the addresses are compared.
    EXPECT_EQ(dynamic_cast<DuiLib::CControlUI*>(child->GetView()), Find(page.panel));
  }
  // No phone plug-in: the phone tab is hidden, the others are shown.
  EXPECT_FALSE(Tab(3)->IsVisible());
  for (int page : {1, 2, 4, 5}) EXPECT_TRUE(Tab(page)->IsVisible()) << page;
}

TEST_F(MainFrameSignedInTest, EitherOrderOfTheSignInReportsOpensTheSameWindow) {
  struct Row {
    const char* name;
    bool resultFirst;  // the sign-in result before app event 7
  };
  const Row rows[] = {{"app event 7 first", false}, {"the result first", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The module is restarted for each row, so the second order also begins without a main window
    // and cannot pass on what the first row left behind.
    StopModule();
    ASSERT_TRUE(StartModule());
    if (row.resultFirst) {
      Host().Script().SignInResultFirst();
    } else {
      Host().Script().SignIn(0);
    }
    Pump();
    // The lookup of SignIn is repeated here because calling SignIn would itself send the sign-in
    // in the usual order, and the row chooses that order.
    main = FindWindowOfClass(kMainFrameClass);
    window = GetMainFrameController() ? GetMainFrameController()->GetMainFrameWindow() : nullptr;
    ASSERT_TRUE(IsWindowVisible(main));
    ASSERT_NE(window, nullptr);

    WCHAR title[128] = {};
    GetWindowTextW(main, title, 128);
    EXPECT_EQ(std::u16string(title), std::u16string(Skarn::LoadResStringEx(2033)) + u" - " +
                                         Skarn::LoadResStringEx(12107));
    ASSERT_NE(window->GetAvatar(), nullptr);
    EXPECT_EQ(std::u16string(window->GetAvatar()->GetUserName().GetData()),
              std::u16string(Host().App().GetMyDisplayName()));
    // No phone plug-in: no phone tab; the chat tabs are there.
    EXPECT_FALSE(Tab(3)->IsVisible());
    for (int page : {1, 2, 4, 5}) EXPECT_TRUE(Tab(page)->IsVisible()) << page;
    // No page number is fixed here: what matters is that the layout and the recorded page agree
    // whichever report came first.
    EXPECT_EQ(ShownPage(), GetMainFramePage());
  }
}

TEST_F(MainFrameSignedInTest, AnsweringThePrivacyNoticeShowsAWindowAgain) {
  struct Row {
    const char* name;
    UINT key;
    bool mainShown;  // else the sign-in window, after a sign-out
  };
  // Enter has to lead back to the main window with the user still signed in, Escape to the sign-in
  // window with the user signed out.
  const Row rows[] = {{"accepted with Enter", VK_RETURN, true},
                      {"declined with Escape", VK_ESCAPE, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StopModule();
    ASSERT_TRUE(StartModule());
    SignIn();
    ASSERT_TRUE(IsWindowVisible(main));
    Host().Script().PrivacyNotice(u"https://example.com/terms", u"https://example.com/privacy");
    Pump();
    HWND notice = FindWindowOfClass(Skarn::CGDPRWnd::kClassName);
    ASSERT_TRUE(IsWindowVisible(notice));
    ASSERT_FALSE(IsWindowVisible(main)) << "the notice hides the main window";

    pt::testing::PressKey(notice, row.key);
    Pump();
    EXPECT_FALSE(IsWindow(notice));
    HWND signIn = CYLWndContainer::GetInstance()->GetWindowHandleByKind(2);
    // Exactly one of the two windows may be visible, so both are checked in each row. The Win32
    // calls return a BOOL, where anything but zero is true, so it is turned into a bool before it
    // is compared.
    EXPECT_EQ(IsWindowVisible(main) != FALSE, row.mainShown);
    EXPECT_EQ(IsWindowVisible(signIn) != FALSE, !row.mainShown);
    EXPECT_EQ(Host().App().IsSignedIn() != FALSE, row.mainShown);
  }
}

TEST_F(MainFrameSignedInTest, TheChatSwitchAndTheMessengerStateDecideTheChatTabs) {
  struct Row {
    const char* name;
    // The contacts tab and the search box depend on chatEnabled alone: both stay when the
    // messenger state is 2. The chat tab depends on all three values. The chatEnabledTab value is
    // compared only when the chat tab is visible, so in the rows that hide the tab it has no
    // effect.
    int chatEnabled, state, secondState;
    bool chatVisible, chatEnabledTab, contactsVisible;
  };
  const Row rows[] = {
      {.name = "usable",
       .chatEnabled = 1,
       .state = 1,
       .secondState = 0,
       .chatVisible = true,
       .chatEnabledTab = true,
       .contactsVisible = true},
      {.name = "chat switched off",
       .chatEnabled = 0,
       .state = 1,
       .secondState = 0,
       .chatVisible = false,
       .chatEnabledTab = true,
       .contactsVisible = false},
      {.name = "restricted with the second state",
       .chatEnabled = 1,
       .state = 2,
       .secondState = 1,
       .chatVisible = true,
       .chatEnabledTab = false,
       .contactsVisible = true},
      {.name = "restricted without it",
       .chatEnabled = 1,
       .state = 2,
       .secondState = 0,
       .chatVisible = false,
       .chatEnabledTab = true,
       .contactsVisible = true},
  };
  // There is one sign-in for all rows, so each row also shows that the window leaves the state of
  // the row before: the third row disables the tab and the fourth hides it.
  SignIn();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().SetChatEnabled(row.chatEnabled);
    Host().Script().SetMessengerState(row.state);
    Host().Script().SetSecondState(row.secondState);
    // Sent once all three values are set, so the window judges the finished combination and not a
    // mixture with the previous row.
    Send(kNotifyAppStatePost);
    EXPECT_EQ(Tab(2)->IsVisible(), row.chatVisible);
    if (row.chatVisible) {
      EXPECT_EQ(Tab(2)->IsEnabled(), row.chatEnabledTab);
    }
    EXPECT_EQ(Tab(5)->IsVisible(), row.contactsVisible);
    EXPECT_EQ(Find(u"edit_searchbox")->IsVisible(), row.chatEnabled != 0);
    // Only a tab that is shown but disabled has to explain itself, so the tip is checked in the
    // third row alone.
    if (row.chatVisible && !row.chatEnabledTab) {
      EXPECT_EQ(std::u16string(Tab(2)->GetToolTip().GetData()),
                std::u16string(Skarn::LoadResStringEx(13332)));
    }
  }
}

// A client that has stored no page yet: the chat page when chat is usable and the chat data
// manager's flag (policy 267's lowest bit) allows it, else home.
struct OpeningPageRow {
  const char* name;
  int messengerState;
  const char16_t* policy267;  // null: not set
  int page;
  // GoogleTest finds this function through the argument's type and prints the row's name in its
  // messages instead of the raw bytes of the struct.
  friend void PrintTo(const OpeningPageRow& row, std::ostream* os) { *os << row.name; }
};

class MainFrameOpeningPageTest : public MainFrameSignedInTest,
                                 public ::testing::WithParamInterface<OpeningPageRow> {};

TEST_P(MainFrameOpeningPageTest, WithoutAStoredPage) {
  const OpeningPageRow& row = GetParam();
  // The policy and the messenger state come before the sign-in, because the opening page is chosen
  // while the window opens. Policy text 3 has its lowest bit set and gives page 2, while text 2
  // has it clear and gives page 1.
  if (row.policy267) pt::testing::SetStringPolicy(267, row.policy267);
  Host().Script().SetMessengerState(row.messengerState);
  SignIn();
  ASSERT_TRUE(IsWindow(main));
  EXPECT_EQ(GetMainFramePage(), row.page);
  EXPECT_EQ(ShownPage(), row.page);
}

INSTANTIATE_TEST_SUITE_P(Rows, MainFrameOpeningPageTest,
                         ::testing::Values(OpeningPageRow{"ChatUsable", 1, nullptr, 2},
                                           OpeningPageRow{"ChatUsableFlagOn", 1, u"3", 2},
                                           OpeningPageRow{"ChatUsableFlagOff", 1, u"2", 1},
                                           OpeningPageRow{"ChatRestricted", 2, nullptr, 1}),
                         [](const ::testing::TestParamInfo<OpeningPageRow>& info) {
                           // The returned text becomes part of the test's name, so GoogleTest
                           // requires it to be unique among the rows and to hold only letters,
                           // digits and underscores.
                           return std::string(info.param.name);
                         });

TEST_F(MainFrameSignedInTest, TabsSwitchPagesOnceAndOnlyOnAChange) {
  SignIn();
  ASSERT_EQ(GetMainFramePage(), 2) << "no stored page opens on chat";
  // The window opens on chat, so going home first makes the next click on the chat tab a real
  // change. The recorder is created after this click and does not count it.
  ASSERT_TRUE(pt::test::UiClick(main, u"tbtn_home"));
  ASSERT_EQ(ShownPage(), 1);
  HubRecorder hub({kNotifyMainFramePageChanged});
  ASSERT_TRUE(pt::test::UiClick(main, u"tbtn_chats"));
  EXPECT_EQ(ShownPage(), 2);
  EXPECT_EQ(hub.Count(kNotifyMainFramePageChanged), 1);
  ASSERT_TRUE(pt::test::UiClick(main, u"tbtn_chats"));
  EXPECT_EQ(hub.Count(kNotifyMainFramePageChanged), 1) << "the selected tab sends nothing";

  // Control stays down through both Tab strokes. Forward from page 2 skips the hidden 3 and lands
  // on 4; with Shift added the way back skips it again and lands on 2.
  Key(VK_CONTROL, true);
  Key(VK_TAB, true);
  Key(VK_TAB, false);
  EXPECT_EQ(GetMainFramePage(), 4) << "past the hidden phone tab";
  Key(VK_SHIFT, true);
  Key(VK_TAB, true);
  Key(VK_TAB, false);
  Key(VK_SHIFT, false);
  Key(VK_CONTROL, false);
  EXPECT_EQ(GetMainFramePage(), 2);

  // Space on a focused tab selects it.
  Tab(5)->SetFocus();
  Key(VK_SPACE, true);
  Key(VK_SPACE, false);
  EXPECT_EQ(GetMainFramePage(), 5);
  EXPECT_EQ(ShownPage(), 5);

  hub.Clear();
  // Pages run from 1 to 5, so 0 and 6 are the nearest values on either side that have to be
  // refused without a page change.
  for (WPARAM page : {WPARAM{0}, WPARAM{6}}) Send(kNotifyShowMainFrameOnPage, page);
  EXPECT_EQ(hub.Count(kNotifyMainFramePageChanged), 0);
  ShowWindow(main, SW_HIDE);
  Send(kNotifyShowMainFrameOnPage, 5);
  EXPECT_TRUE(IsWindowVisible(main)) << "the current page only shows the window";
  EXPECT_EQ(hub.Count(kNotifyMainFramePageChanged), 0);
  Send(kNotifyShowMainFrameOnPage, 1);
  EXPECT_EQ(ShownPage(), 1);
}

TEST_F(MainFrameSignedInTest, ClosingHidesOrMinimisesAndNeverDestroys) {
  SignIn();
  HubRecorder hub({kNotifyTrayClientState});
  for (int hide : {0, 1}) {
    SCOPED_TRACE(hide);
    // The first round leaves the window minimised, so it is restored and shown before the next
    // close. The recorder is cleared after that, so that it counts only what the close itself
    // reports.
    ShowWindow(main, SW_RESTORE);
    ShowWindow(main, SW_SHOW);
    Host().Script().SetCloseToHide(hide);
    hub.Clear();
    SendMessageW(main, WM_CLOSE, 0, 0);
    Pump();
    ASSERT_TRUE(IsWindow(main));
    if (hide) EXPECT_FALSE(IsWindowVisible(main));
    else EXPECT_TRUE(IsIconic(main));
    // The close may report the tray state more than once, for instance for separate steps, so only
    // a minimum is required.
    EXPECT_GE(hub.Count(kNotifyTrayClientState), 1);
  }
}

TEST_F(MainFrameSignedInTest, HubMinimiseRestoresOnlyWhatItMinimised) {
  SignIn();
  // A first value of 1 asks for minimising and 0 takes that request back. The second half of the
  // pair may restore the window only if the first half minimised it.
  Send(kNotifyMinimizeMainFrame, 1);
  Pump();
  EXPECT_TRUE(IsIconic(main));
  Send(kNotifyMinimizeMainFrame, 0);
  Pump();
  EXPECT_FALSE(IsIconic(main));

  // Already minimised by the user: no restore is pending.
  ShowWindow(main, SW_MINIMIZE);
  Send(kNotifyMinimizeMainFrame, 1);
  Send(kNotifyMinimizeMainFrame, 0);
  Pump();
  EXPECT_TRUE(IsIconic(main));
  ShowWindow(main, SW_RESTORE);

  // Disabled under a modal dialog, the window ignores the command; the later restore must
  // not undo the user's own minimising.
  EnableWindow(main, FALSE);
  Send(kNotifyMinimizeMainFrame, 1);
  Pump();
  EXPECT_FALSE(IsIconic(main));
  EnableWindow(main, TRUE);
  ShowWindow(main, SW_MINIMIZE);
  Send(kNotifyMinimizeMainFrame, 0);
  Pump();
  EXPECT_TRUE(IsIconic(main));
}

TEST_F(MainFrameSignedInTest, ResizingAcross650SwitchesTheLayoutWhileTheEditionAllows) {
  SignIn();
  ASSERT_EQ(GetMainFrameDataModel()->IsLandscapeMode(), 1);
  RECT rc = {}, client = {};
  GetWindowRect(main, &rc);
  GetClientRect(main, &client);
  // The resize helper takes outer rectangles while the limit of 650 applies to the client width,
  // so the frame's width is measured once and added to every request.
  const int frame = WidthOf(rc) - WidthOf(client);
  // Acts as a drag of the left edge: the right edge stays and left becomes right less the client
  // width and the frame. Each call starts from the rectangle measured at the beginning, so the
  // steps do not add up.
  auto resizeToClient = [&](int width) {
    RECT proposed = rc;
    proposed.left = proposed.right - (width + frame);
    return pt::testing::UserResizeWindow(main, WMSZ_LEFT, proposed);
  };
  resizeToClient(650);
  EXPECT_EQ(GetMainFrameDataModel()->IsLandscapeMode(), 0) << "650 is narrow";
  auto* bottom = dynamic_cast<DuiLib::CContainerUI*>(Find(u"tabbar_container_bottom"));
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(bottom->GetItemIndex(Find(u"panel_tab_bar")), 0) << "the tab bar moved down";
  EXPECT_TRUE(bottom->IsVisible());
  resizeToClient(651);
  EXPECT_EQ(GetMainFrameDataModel()->IsLandscapeMode(), 1);
  auto* top = dynamic_cast<DuiLib::CContainerUI*>(Find(u"tabbar_container_top"));
  EXPECT_EQ(top->GetItemIndex(Find(u"panel_tab_bar")), 0);

  // The edition may keep the narrow layout.
  CEditionHookTestApi edition;
  // The hook answers through the pointer in its first argument. With 0 written there, the window
  // goes narrow at 640 and stays narrow at 900, a width that would otherwise be wide. The hook is
  // set up last, so the resizes above run without it.
  edition.AnswerWith(20, 168, [](const INT_PTR* args) { *reinterpret_cast<int*>(args[0]) = 0; });
  resizeToClient(640);
  resizeToClient(900);
  EXPECT_EQ(GetMainFrameDataModel()->IsLandscapeMode(), 0);
}

TEST_F(MainFrameSignedInTest, TheSearchDetailViewKeepsTheWindowAt655) {
  SignIn();
  GetMainFrameController()->OpenSearchDetail();
  ASSERT_TRUE(GetMainFrameController()->IsSearchDetailVisible());
  RECT rc = {}, client = {};
  GetWindowRect(main, &rc);
  GetClientRect(main, &client);
  const int frame = WidthOf(rc) - WidthOf(client);
  RECT proposed = rc;
  // Asks for a client width of 500. The window has to answer with 655 by moving the left edge, the
  // one being dragged: left ends at right less 655 and the frame. As 655 is above 650, the layout
  // stays wide as well.
  proposed.left = proposed.right - (500 + frame);
  RECT used = pt::testing::UserResizeWindow(main, WMSZ_LEFT, proposed);
  EXPECT_EQ(used.right, rc.right) << "the right edge stays";
  EXPECT_EQ(WidthOf(used), 655 + frame);
}

TEST_F(MainFrameSignedInTest, AnEnableRequestTouchesOnlyThisProcessesWindows) {
  SignIn();
  HWND own = CYLWndContainer::GetInstance()->GetWindowHandleByKind(2);  // the sign-in window
  ASSERT_TRUE(IsWindow(own));
  // The shell's tray window belongs to another process.
  HWND foreign = FindWindowW(u"Shell_TrayWnd", nullptr);
  ASSERT_TRUE(IsWindow(foreign));
  // The first parameter carries the window handle and the second the wanted state. The order
  // matters: 0 disables the own window first, so that the 7 sent afterwards shows that a value
  // other than 0 and 1 does not enable it. Only then does 1 enable it again.
  SendMessageW(main, 0x8014, reinterpret_cast<WPARAM>(own), 0);
  SendMessageW(main, 0x8014, reinterpret_cast<WPARAM>(foreign), 0);
  SendMessageW(main, 0x8014, reinterpret_cast<WPARAM>(own), 7);
  EXPECT_FALSE(IsWindowEnabled(own));
  EXPECT_TRUE(IsWindowEnabled(foreign));
  SendMessageW(main, 0x8014, reinterpret_cast<WPARAM>(own), 1);
  EXPECT_TRUE(IsWindowEnabled(own));
}

TEST_F(MainFrameSignedInTest, ShiftF10OpensNoSystemMenu) {
  SignIn();
  // The key messages name only F10, so Shift has to be set in the key state separately. It is
  // released afterwards so that it does not stay pressed.
  pt::testing::SetKeyState(VK_SHIFT, true);
  SendMessageW(main, WM_SYSKEYDOWN, VK_F10, 0);
  SendMessageW(main, WM_SYSKEYUP, VK_F10, 0);
  pt::testing::SetKeyState(VK_SHIFT, false);
  EXPECT_EQ(pt::testing::SystemMenuOpenCount(main), 0);
}

TEST_F(MainFrameSignedInTest, ModuleShutdownDestroysTheWindowAndUnregistersIt) {
  SignIn();
  EXPECT_TRUE(pt::testing::IsRegisteredForSessionChanges(main));
  // Windows expects one unregistering call for each registration, so a second registration would
  // survive a single call at shutdown.
  EXPECT_EQ(pt::testing::SessionChangeRegistrations(main), 1);
  Send(kNotifyModuleUninit1);
  EXPECT_FALSE(IsWindow(main));
  EXPECT_FALSE(pt::testing::IsRegisteredForSessionChanges(main));
  // The controller outlives its window and has to drop the pointer. The fixture's own window
  // member is not reset and must not be used after this.
  EXPECT_EQ(GetMainFrameController()->GetMainFrameWindow(), nullptr);
}

TEST_F(MainFrameSignedInTest, BeforeWindows10TheWindowIsNotRegisteredForSessionChanges) {
  // Version 6.3 is Windows 8.1, the last one before 10. It is set before the sign-in so that it
  // already applies when the window is created.
  pt::testing::SetOsVersion(6, 3);
  SignIn();
  ASSERT_TRUE(IsWindow(main));
  EXPECT_FALSE(pt::testing::IsRegisteredForSessionChanges(main));
  EXPECT_EQ(pt::testing::SessionChangeRegistrations(main), 0);
}

}  // namespace
