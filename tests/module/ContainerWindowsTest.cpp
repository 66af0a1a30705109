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
      {"sign-in disclaimer", u"kRichMsgBoxClass",
       [](CYLWndContainer* c, HWND) { c->ShowLoginDisclaimerWnd(u"Terms", u"Read these."); }, false,
       u"", kStyleBarePopup, kExStyleTopmost, Place::kMain},
      {"about", u"TKAboutWndCls", [](CYLWndContainer* c, HWND m) { c->ShowAboutDlg(m); }, true,
       ResString(kStringAboutTitle), kStyleDialog, kExStyleEdge, Place::kMain},
      {"proxy settings without a tray window", u"TKProxySettingWndCls",
       [](CYLWndContainer* c, HWND) {
         c->ShowProxySettingWnd(nullptr, u"proxy.sim.local", 8080, u"");
       },
       false, ResString(kStringProxyWindowText), kStyleDialog, kExStyleEdgeTopmost, Place::kScreen},
      {"update, any kind but 1", u"CTKUpdateWndCls",
       [](CYLWndContainer* c, HWND) {
         c->ShowUpdateWnd(0, u"notes", FALSE, 2, u"", 0, FALSE, u"");
       },
       false, ResString(kStringUpdateWndTitle), kStyleDialogMinimize, kExStyleEdge, Place::kMain},
      {"required update", u"TKForceUpdateWnd",
       [](CYLWndContainer* c, HWND) { c->ShowForceUpdateWnd(0, ForceUpdateInfo{}); }, true, u"",
       kStyleDialog, kExStyleEdgeTopmost, Place::kMain},
      {"report a problem from the main window", u"TKWndReportProblemClass",
       [](CYLWndContainer* c, HWND) { c->ShowReportProblemWnd(0, u"source"); }, true,
       ResString(kStringReportProblemTitle), kStyleBorderlessPopup,
       WS_EX_APPWINDOW | kExStyleToolTopmost, Place::kMain},
      {"crash report", u"TKWndReportCrashClass",
       [](CYLWndContainer* c, HWND) { c->ShowReportCrashWnd(); }, false, logo, kStyleDialog,
       kExStyleEdgeTopmost, Place::kScreen},
      {"feedback", u"kFeedbackWndClass",
       [](CYLWndContainer* c, HWND) { c->ShowFeedbackWnd(0, u"meeting"); }, false, u"",
       kStyleBorderlessPopup, kExStyleToolEdgeTopmost, Place::kMain},
      {"meeting survey", u"kBadExperienceWndClass",
       [](CYLWndContainer* c, HWND) {
         c->ShowBadExperienceWnd(0, {300, 200}, u"meeting", nullptr);
       },
       false, u"", kStyleBorderlessPopup, kExStyleToolEdgeTopmost, Place::kOwn},
      {"leave a message", u"TKLeaveMsgWndClass",
       [](CYLWndContainer* c, HWND) { c->ShowLeaveMsgWnd(u"meeting"); }, false, logo, kStyleDialog,
       kExStyleEdgeTopmost, Place::kMain},
      {"error message", u"TKErrorMessageWndClass",
       [](CYLWndContainer* c, HWND) { c->ShowErrorMessageWnd(0, u"Error", u"It failed."); }, false,
       u"KavoPTUIShadow", kStyleBorderlessPopup, kExStyleToolTopmost, Place::kScreen},
      {"captcha", u"kCaptchaCheckWndClass",
       [](CYLWndContainer* c, HWND) {
         tagCaptchaRecord record;
         c->ShowCaptchaWnd(0, &record);
       },
       false, logo, kStyleDialog, kExStyleEdgeTopmost, Place::kMain},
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
      {"group notification settings", u"TKGroupNotificationSettingsWndClass",
       [](CYLWndContainer* c, HWND) { c->ShowGroupNotificationSettingsWnd(); }, false,
       ResString(notifications_res::kStringGroupDialogTitle), kStyleTopLevel, kExStyleTopmost,
       Place::kOwn},
      {"contact notification settings", u"TKContactNotificationSettingsWndClass",
       [](CYLWndContainer* c, HWND) { c->ShowContactNotificationSettingsWnd(); }, false,
       ResString(notifications_res::kStringContactDialogTitle), kStyleTopLevel, kExStyleTopmost,
       Place::kOwn},
      {"keyword notification settings", u"TKKeywordNotificationSettingsWndClass",
       [](CYLWndContainer* c, HWND) { c->ShowKeywordNotificationSettingsWnd(); }, false,
       ResString(notifications_res::kStringKeywordDialogTitle), kStyleTopLevel, kExStyleTopmost,
       Place::kOwn},
      {"snippet download", u"TKCodeSnippetDownload",
       [](CYLWndContainer* c, HWND m) {
         c->ShowCodeSnippetDownloadWnd(m, u"alex@sim.local", u"", u"m1");
       },
       true, client, kStyleTopLevel, 0, Place::kMain},
      {"snippet preview", u"TKCodeSnippetPreview",
       [](CYLWndContainer* c, HWND m) { c->ShowCodeSnippetPreviewWnd(m, u"C:\\code\\", u"", u""); },
       true, client, kStyleResizableMaximize, 0, Place::kMain},
      {"card text editor", u"TKAppTemplateMessageContentEditWndClass",
       [](CYLWndContainer* c, HWND m) {
         c->ShowAppTemplateContentEditWnd(m, 1, u"alex@sim.local", u"m1", u"e1", u"k", u"old");
       },
       true, u"Kavo", kStyleTopLevel, kExStyleEdge, Place::kOwn},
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
