// The container's stand-alone windows of the account, update, feedback and chat sides: each
// made with its owner, name, style and extended style as read from the desktop's window
// table, placed where it belongs, and what a refused or repeated showing leaves behind.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "account/ResourceIds.h"
#include "account/dialogs/AboutDlgEx.h"
#include "account/dialogs/ErrorMessageWnd.h"
#include "chat/ResourceIds.h"
#include "chat/items/cards/AppTemplateMessageContentEditWnd.h"
#include "chat/input/snippet/CodeSnippetPreviewWnd.h"
#include "duilib/ControlUI.h"
#include "host/AppSinkRecords.h"
#include "host/CaptchaRecord.h"
#include "module/WindowStyles.h"
#include "module/YLWndContainer.h"
#include "notifications/ResourceIds.h"
#include "notifications/settings/GroupNotificationSettingsWnd.h"
#include "sim/SimScript.h"
#include "skarn/Globals.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/ResString.h"
#include "support/platform/UiFind.h"
#include "testing/Policies.h"
#include "testing/WindowTable.h"
#include "win32/Win32.h"
#include "support/module/WndContainerTestApi.h"

namespace {

using pt::test::ResString;
using pt::testing::CreatedWindowCount;
using pt::testing::LastCreatedWindow;

// Where a window is expected once shown.
enum class Place { kMain, kScreen, kOwn };

class ContainerWindowsTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    SignInToMainWindow();
    if (HasFatalFailure()) return;
    main = container->GetMainFrameHwnd();
    ASSERT_TRUE(IsWindow(main));
    // Off the screen's centre, so centring on it and on the screen differ.
    ShowWindow(main, SW_RESTORE);
    SetWindowPos(main, nullptr, 40, 30, 1000, 700, SWP_NOZORDER | SWP_NOACTIVATE);
    signIn = LastCreatedWindow(u"TKFTEWndClass");
    pt::testing::ClearCreatedWindows();
  }
  void TearDown() override {
    pt::testing::SetBooleanPolicy(268, false);
    ModuleFixture::TearDown();
    pt::testing::ResetWindowTable();
  }

  static POINT Centre(const RECT& rc) {
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }
  static POINT CentreOf(HWND hwnd) {
    RECT rc{};
    GetWindowRect(hwnd, &rc);
    return Centre(rc);
  }
  static POINT ScreenCentre() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return Centre(work);
  }
  static void ExpectNear(POINT got, POINT want) {
    EXPECT_NEAR(got.x, want.x, 2);
    EXPECT_NEAR(got.y, want.y, 2);
  }

  CYLWndContainer* container = CYLWndContainer::GetInstance();
  HWND main = nullptr;
  std::optional<pt::testing::CreatedWindow> signIn;  // as the module's start made it
};

struct WindowRow {
  const char* name;
  const WCHAR* windowClass;
  std::function<void(CYLWndContainer*, HWND main)> show;
  bool ownedByMain;
  std::u16string windowName;
  DWORD style;
  DWORD exStyle;
  Place place;
};

TEST_F(ContainerWindowsTest, EachAccountAndUpdateWindowIsMadeAsItsRowSays) {
  using namespace account_res;
  const std::u16string logo = ResString(kStringLogoName);
  const WindowRow rows[] = {
      {.name = "sign-in disclaimer",
       .windowClass = u"kRichMsgBoxClass",
       .show = [](CYLWndContainer* c,
                  HWND) { c->ShowLoginDisclaimerWnd(u"Terms", u"Read these."); },
       .ownedByMain = false,
       .windowName = u"",
       .style = kStyleBarePopup,
       .exStyle = kExStyleTopmost,
       .place = Place::kMain},
      {.name = "about",
       .windowClass = u"TKAboutWndCls",
       .show = [](CYLWndContainer* c, HWND m) { c->ShowAboutDlg(m); },
       .ownedByMain = true,
       .windowName = ResString(kStringAboutTitle),
       .style = kStyleDialog,
       .exStyle = kExStyleEdge,
       .place = Place::kMain},
      {.name = "proxy settings without a tray window",
       .windowClass = u"TKProxySettingWndCls",
       .show = [](CYLWndContainer* c,
                  HWND) { c->ShowProxySettingWnd(nullptr, u"proxy.sim.local", 8080, u""); },
       .ownedByMain = false,
       .windowName = ResString(kStringProxyWindowText),
       .style = kStyleDialog,
       .exStyle = kExStyleEdgeTopmost,
       .place = Place::kScreen},
      {.name = "update, any kind but 1",
       .windowClass = u"CTKUpdateWndCls",
       .show = [](CYLWndContainer* c,
                  HWND) { c->ShowUpdateWnd(0, u"notes", FALSE, 2, u"", 0, FALSE, u""); },
       .ownedByMain = false,
       .windowName = ResString(kStringUpdateWndTitle),
       .style = kStyleDialogMinimize,
       .exStyle = kExStyleEdge,
       .place = Place::kMain},
      {.name = "required update",
       .windowClass = u"TKForceUpdateWnd",
       .show = [](CYLWndContainer* c, HWND) { c->ShowForceUpdateWnd(0, ForceUpdateInfo{}); },
       .ownedByMain = true,
       .windowName = u"",
       .style = kStyleDialog,
       .exStyle = kExStyleEdgeTopmost,
       .place = Place::kMain},
      {.name = "report a problem from the main window",
       .windowClass = u"TKWndReportProblemClass",
       .show = [](CYLWndContainer* c, HWND) { c->ShowReportProblemWnd(0, u"source"); },
       .ownedByMain = true,
       .windowName = ResString(kStringReportProblemTitle),
       .style = kStyleBorderlessPopup,
       .exStyle = WS_EX_APPWINDOW | kExStyleToolTopmost,
       .place = Place::kMain},
      {.name = "crash report",
       .windowClass = u"TKWndReportCrashClass",
       .show = [](CYLWndContainer* c, HWND) { c->ShowReportCrashWnd(); },
       .ownedByMain = false,
       .windowName = logo,
       .style = kStyleDialog,
       .exStyle = kExStyleEdgeTopmost,
       .place = Place::kScreen},
      {.name = "feedback",
       .windowClass = u"kFeedbackWndClass",
       .show = [](CYLWndContainer* c, HWND) { c->ShowFeedbackWnd(0, u"meeting"); },
       .ownedByMain = false,
       .windowName = u"",
       .style = kStyleBorderlessPopup,
       .exStyle = kExStyleToolEdgeTopmost,
       .place = Place::kMain},
      {.name = "meeting survey",
       .windowClass = u"kBadExperienceWndClass",
       .show =
           [](CYLWndContainer* c, HWND) {
             c->ShowBadExperienceWnd(0, {300, 200}, u"meeting", nullptr);
           },
       .ownedByMain = false,
       .windowName = u"",
       .style = kStyleBorderlessPopup,
       .exStyle = kExStyleToolEdgeTopmost,
       .place = Place::kOwn},
      {.name = "leave a message",
       .windowClass = u"TKLeaveMsgWndClass",
       .show = [](CYLWndContainer* c, HWND) { c->ShowLeaveMsgWnd(u"meeting"); },
       .ownedByMain = false,
       .windowName = logo,
       .style = kStyleDialog,
       .exStyle = kExStyleEdgeTopmost,
       .place = Place::kMain},
      {.name = "error message",
       .windowClass = u"TKErrorMessageWndClass",
       .show = [](CYLWndContainer* c, HWND) { c->ShowErrorMessageWnd(0, u"Error", u"It failed."); },
       .ownedByMain = false,
       .windowName = u"KavoPTUIShadow",
       .style = kStyleBorderlessPopup,
       .exStyle = kExStyleToolTopmost,
       .place = Place::kScreen},
      {.name = "captcha",
       .windowClass = u"kCaptchaCheckWndClass",
       .show =
           [](CYLWndContainer* c, HWND) {
             tagCaptchaRecord record;
             c->ShowCaptchaWnd(0, &record);
           },
       .ownedByMain = false,
       .windowName = logo,
       .style = kStyleDialog,
       .exStyle = kExStyleEdgeTopmost,
       .place = Place::kMain},
  };
  for (const WindowRow& row : rows) {
    SCOPED_TRACE(row.name);
    row.show(container, main);
    Pump();
    const auto made = LastCreatedWindow(row.windowClass);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->owner, row.ownedByMain ? main : nullptr);
    EXPECT_EQ(made->name, row.windowName);
    EXPECT_EQ(made->style, row.style);
    EXPECT_EQ(made->exStyle, row.exStyle);
    ASSERT_TRUE(IsWindow(made->hwnd));
    EXPECT_TRUE(IsWindowVisible(made->hwnd));
    if (row.place == Place::kMain) {
      RECT rc{};
      GetWindowRect(main, &rc);
      ExpectNear(CentreOf(made->hwnd), Centre(rc));
    } else if (row.place == Place::kScreen) {
      ExpectNear(CentreOf(made->hwnd), ScreenCentre());
    }
  }
  // The survey sits where the meeting asked for it.
  const auto survey = LastCreatedWindow(u"kBadExperienceWndClass");
  RECT rc{};
  GetWindowRect(survey->hwnd, &rc);
  EXPECT_EQ(rc.left, 300);
  EXPECT_EQ(rc.top, 200);
}

TEST_F(ContainerWindowsTest, TheSignInWindowIsAnUnownedTopLevelWindowWithAMinimizeBox) {
  ASSERT_TRUE(signIn.has_value());
  EXPECT_EQ(signIn->owner, nullptr);
  EXPECT_EQ(signIn->name, ResString(2032));
  EXPECT_EQ(signIn->style, kStyleTopLevelMinimize);
  EXPECT_EQ(signIn->exStyle, kExStyleEdge);
}

TEST_F(ContainerWindowsTest, TheAboutDialogAskedTwiceIsRaisedNotMadeAgain) {
  container->ShowAboutDlg(main);
  Pump();
  HWND about = CYLWndContainerTestApi::GetAboutDlg(*container)->GetHWND();
  SetActiveWindow(main);
  container->ShowAboutDlg(main);
  Pump();
  EXPECT_EQ(CreatedWindowCount(u"TKAboutWndCls"), 1);
  EXPECT_EQ(CYLWndContainerTestApi::GetAboutDlg(*container)->GetHWND(), about);
  EXPECT_EQ(GetActiveWindow(), about);
  // An owner that is no window opens nothing once the dialog is gone.
  DestroyWindow(about);
  container->ShowAboutDlg(reinterpret_cast<HWND>(0x7ff0));
  EXPECT_EQ(CreatedWindowCount(u"TKAboutWndCls"), 1);
}

TEST_F(ContainerWindowsTest, TheUpdateWindowsChecksComeInOrder) {
  const auto show = [this](BOOL forced, int kind) {
    return container->ShowUpdateWnd(0, u"notes", forced, kind, u"", 0, FALSE, u"");
  };
  // An optional update the administrator holds back, unless it is forced.
  pt::testing::SetBooleanPolicy(268, true);
  EXPECT_FALSE(show(FALSE, 1));
  EXPECT_EQ(CreatedWindowCount(u"CTKUpdateWndCls"), 0);
  EXPECT_TRUE(show(TRUE, 1));
  const auto made = LastCreatedWindow(u"CTKUpdateWndCls");
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(made->name, ResString(account_res::kStringUpdateWndTitleMeeting));
  EXPECT_EQ(made->exStyle, kExStyleEdgeTopmost);
  EXPECT_TRUE(container->IsUpdateWndVisible());

  // The required update hides the update window, and holds back every further one.
  container->ShowForceUpdateWnd(0, ForceUpdateInfo{});
  Pump();
  EXPECT_TRUE(container->IsForceUpdateWndVisible());
  EXPECT_FALSE(container->IsUpdateWndVisible());
  EXPECT_FALSE(show(TRUE, 2));
  EXPECT_FALSE(container->IsUpdateWndVisible());
  EXPECT_EQ(CreatedWindowCount(u"CTKUpdateWndCls"), 1);
}

TEST_F(ContainerWindowsTest, TheReportProblemOwnerFollowsTheSourceKind) {
  EXPECT_EQ(container->GetReportProblemOwner(0), main);
  EXPECT_EQ(container->GetReportProblemOwner(6), main);
  EXPECT_EQ(container->GetReportProblemOwner(5), main) << "no content view";
  EXPECT_EQ(container->GetReportProblemOwner(7), nullptr);
  EXPECT_EQ(container->GetReportProblemOwner(1), nullptr) << "no settings window";
}

TEST_F(ContainerWindowsTest, EachChatSideWindowIsMadeAsItsRowSays) {
  const std::u16string client = ResString(chat_res::kStringSnippetWindowCaption);
  const WindowRow rows[] = {
      {.name = "group notification settings",
       .windowClass = u"TKGroupNotificationSettingsWndClass",
       .show = [](CYLWndContainer* c, HWND) { c->ShowGroupNotificationSettingsWnd(); },
       .ownedByMain = false,
       .windowName = ResString(notifications_res::kStringGroupDialogTitle),
       .style = kStyleTopLevel,
       .exStyle = kExStyleTopmost,
       .place = Place::kOwn},
      {.name = "contact notification settings",
       .windowClass = u"TKContactNotificationSettingsWndClass",
       .show = [](CYLWndContainer* c, HWND) { c->ShowContactNotificationSettingsWnd(); },
       .ownedByMain = false,
       .windowName = ResString(notifications_res::kStringContactDialogTitle),
       .style = kStyleTopLevel,
       .exStyle = kExStyleTopmost,
       .place = Place::kOwn},
      {.name = "keyword notification settings",
       .windowClass = u"TKKeywordNotificationSettingsWndClass",
       .show = [](CYLWndContainer* c, HWND) { c->ShowKeywordNotificationSettingsWnd(); },
       .ownedByMain = false,
       .windowName = ResString(notifications_res::kStringKeywordDialogTitle),
       .style = kStyleTopLevel,
       .exStyle = kExStyleTopmost,
       .place = Place::kOwn},
      {.name = "snippet download",
       .windowClass = u"TKCodeSnippetDownload",
       .show = [](CYLWndContainer* c,
                  HWND m) { c->ShowCodeSnippetDownloadWnd(m, u"alex@sim.local", u"", u"m1"); },
       .ownedByMain = true,
       .windowName = client,
       .style = kStyleTopLevel,
       .exStyle = 0,
       .place = Place::kMain},
      {.name = "snippet preview",
       .windowClass = u"TKCodeSnippetPreview",
       .show = [](CYLWndContainer* c,
                  HWND m) { c->ShowCodeSnippetPreviewWnd(m, u"C:\\code\\", u"", u""); },
       .ownedByMain = true,
       .windowName = client,
       .style = kStyleResizableMaximize,
       .exStyle = 0,
       .place = Place::kMain},
      {.name = "card text editor",
       .windowClass = u"TKAppTemplateMessageContentEditWndClass",
       .show =
           [](CYLWndContainer* c, HWND m) {
             c->ShowAppTemplateContentEditWnd(m, 1, u"alex@sim.local", u"m1", u"e1", u"k", u"old");
           },
       .ownedByMain = true,
       .windowName = u"Kavo",
       .style = kStyleTopLevel,
       .exStyle = kExStyleEdge,
       .place = Place::kOwn},
  };
  for (const WindowRow& row : rows) {
    SCOPED_TRACE(row.name);
    row.show(container, main);
    const auto made = LastCreatedWindow(row.windowClass);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->owner, row.ownedByMain ? main : nullptr);
    EXPECT_EQ(made->name, row.windowName);
    EXPECT_EQ(made->style, row.style);
    EXPECT_EQ(made->exStyle, row.exStyle);
    ASSERT_TRUE(IsWindow(made->hwnd));
    if (row.place == Place::kMain) {
      RECT rc{};
      GetWindowRect(main, &rc);
      ExpectNear(CentreOf(made->hwnd), Centre(rc));
    }
  }
  // The card editor runs once the request that made it is handled.
  CAppTemplateMessageContentEditWnd* card =
      CYLWndContainerTestApi::GetAppTemplateContentEditWnd(*container);
  ASSERT_NE(card, nullptr);
  MSG msg;
  EXPECT_TRUE(PeekMessageW(&msg, card->GetHWND(), 0x8023, 0x8023, PM_NOREMOVE));
  // A path without a file name gives the preview the untitled title.
  DuiLib::CControlUI* title = pt::test::UiFindControl(
      CYLWndContainerTestApi::GetCodeSnippetPreviewWnd(*container)->GetHWND(), u"window_title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(std::u16string(title->GetText().GetData()), Skarn::g_strUntitled);
  DestroyWindow(card->GetHWND());
  Pump();
}

TEST_F(ContainerWindowsTest, ARefusedSendCheckTouchesNoWindow) {
  Host().Script().SetSendBlockState(1);
  container->ShowCodeSnippetEditWnd(main, 0, u"alex@sim.local", u"", u"", u"", u"", u"", nullptr);
  Pump();
  EXPECT_EQ(CreatedWindowCount(u"TKCodeSnippetEdit"), 0);
  EXPECT_EQ(CYLWndContainerTestApi::GetCodeSnippetEditWnd(*container), nullptr);
  Host().Script().SetSendBlockState(0);
}

// The desktop refusing a window's class: nothing half-made stays, and the next request,
// with the class allowed again, shows the window.
TEST_F(ContainerWindowsTest, AFailedCreationLeavesTheContainerAbleToShowItNextTime) {
  // Reuse keeps its object for the next try.
  pt::testing::RefuseWindowClass(u"TKAboutWndCls");
  container->ShowAboutDlg(main);
  EXPECT_EQ(wnd_pattern::LiveHandle(CYLWndContainerTestApi::GetAboutDlg(*container)), nullptr);
  pt::testing::RefuseWindowClass(u"TKAboutWndCls", false);
  container->ShowAboutDlg(main);
  HWND about = wnd_pattern::LiveHandle(CYLWndContainerTestApi::GetAboutDlg(*container));
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(IsWindowVisible(about));

  // Recreate deletes the object it could not give a window, also the one it replaced.
  container->ShowErrorMessageWnd(0, u"Error", u"first");
  ASSERT_NE(CYLWndContainerTestApi::GetErrorMessageWnd(*container), nullptr);
  HWND first = CYLWndContainerTestApi::GetErrorMessageWnd(*container)->GetHWND();
  pt::testing::RefuseWindowClass(u"TKErrorMessageWndClass");
  container->ShowErrorMessageWnd(0, u"Error", u"second");
  EXPECT_EQ(CYLWndContainerTestApi::GetErrorMessageWnd(*container), nullptr);
  EXPECT_FALSE(IsWindow(first));
  pt::testing::RefuseWindowClass(u"TKErrorMessageWndClass", false);
  container->ShowErrorMessageWnd(0, u"Error", u"third");
  ASSERT_NE(CYLWndContainerTestApi::GetErrorMessageWnd(*container), nullptr);
  EXPECT_TRUE(IsWindowVisible(CYLWndContainerTestApi::GetErrorMessageWnd(*container)->GetHWND()));

  // The same for a dialog of the chat side.
  pt::testing::RefuseWindowClass(u"TKGroupNotificationSettingsWndClass");
  container->ShowGroupNotificationSettingsWnd();
  EXPECT_EQ(CYLWndContainerTestApi::GetGroupNotificationSettingsWnd(*container), nullptr);
  pt::testing::RefuseWindowClass(u"TKGroupNotificationSettingsWndClass", false);
  container->ShowGroupNotificationSettingsWnd();
  ASSERT_NE(CYLWndContainerTestApi::GetGroupNotificationSettingsWnd(*container), nullptr);
  EXPECT_TRUE(
      IsWindow(CYLWndContainerTestApi::GetGroupNotificationSettingsWnd(*container)->GetHWND()));
}

}  // namespace
