// Signing in with outside accounts, joining without an account, and the sign-in method
// buttons and menu, on the simulated backend: the provider answers by login type, the
// provider pages, the join button's life, the method list by region and options, the menu,
// the crash-report properties and the reopening and completing notifications.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SignInFixture.h"
#include "account/FTEWindowExTestApi.h"
#include "account/signin/FTEWindowEx.h"
#include "duilib/UIlib.h"
#include "host/AppSinkRecords.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "sim/SimHost.h"
#include "skarn/ClickGuard.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/ResString.h"
#include "support/platform/UiInput.h"
#include "testing/CrashReport.h"
#include "testing/Desktop.h"
#include "testing/Process.h"
#include "testing/DrawMenus.h"
#include "vadorar/Time.h"
#include "win32/Win32.h"

namespace {

using pt::test::ResString;

class ExternalSignInTest : public pt::test::SignInFixture {
 protected:
  void SetUp() override {
    SignInFixture::SetUp();
    Skarn::ForgetLastClick();
    Provider()->ShowMainWindow(0, 0, 0);
    Pump();
  }
  void OpenEmailPage() {
    ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_startlogin"));
    ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 4);
  }
  // The calls of the outside sign-ins that begin with `op`.
  std::vector<std::string> Calls(const std::string& op) {
    std::vector<std::string> out;
    for (const std::string& line : Host().App().ExternalCalls().Lines())
      if (line.rfind(op, 0) == 0) out.push_back(line);
    return out;
  }
  std::vector<std::u16string> BrowserPages() {
    std::vector<std::u16string> out;
    for (const auto& page : Host().App().OpenedPages())
      if (page.first == 5) out.push_back(page.second);
    return out;
  }
  std::vector<int> MethodKinds() {
    std::vector<int> kinds;
    for (const tagLoginMethodEntry& entry : CFTEWindowExTestApi::GetLoginMethods(Window()))
      kinds.push_back(entry.kind);
    return kinds;
  }
};

// The provider answers are handled only while the backend's login type is the provider's or
// none, and only a clean answer (B 0, C empty) completes the sign-in.
TEST_F(ExternalSignInTest, ProviderAnswersCompleteOnlyForTheirLoginType) {
  struct Row {
    const char* name;
    int loginType;
    int hub;  // 7 Facebook, 8 Google, 9 Google with two texts
    int error;
    const char16_t* errorText;
    const char* completion;  // expected call; empty: none
    int page;
    UINT errorId;  // on page 6
  };
  const Row rows[] = {
      {.name = "Google answer while Facebook is signing in",
       .loginType = 0,
       .hub = 8,
       .error = 0,
       .errorText = u"",
       .completion = "",
       .page = 4,
       .errorId = 0},
      {.name = "Google record while Facebook is signing in",
       .loginType = 0,
       .hub = 9,
       .error = 0,
       .errorText = u"",
       .completion = "",
       .page = 4,
       .errorId = 0},
      {.name = "Facebook answer while Google is signing in",
       .loginType = 2,
       .hub = 7,
       .error = 0,
       .errorText = u"",
       .completion = "",
       .page = 4,
       .errorId = 0},
      {.name = "Google refused",
       .loginType = 2,
       .hub = 8,
       .error = 1,
       .errorText = u"",
       .completion = "",
       .page = 6,
       .errorId = 12585},
      {.name = "Google with an error text",
       .loginType = 102,
       .hub = 8,
       .error = 0,
       .errorText = u"no",
       .completion = "",
       .page = 6,
       .errorId = 12585},
      {.name = "Facebook with an error text",
       .loginType = 0,
       .hub = 7,
       .error = 0,
       .errorText = u"no",
       .completion = "",
       .page = 6,
       .errorId = 12585},
      // The sim did not issue the token: its answer is an error, shown with the default text
      // of the login type (none without one).
      {.name = "Google answer completes",
       .loginType = 2,
       .hub = 8,
       .error = 0,
       .errorText = u"",
       .completion = "CompleteGoogleSignIn(tok)",
       .page = 6,
       .errorId = 13172},
      {.name = "Google record completes",
       .loginType = 102,
       .hub = 9,
       .error = 0,
       .errorText = u"",
       .completion = "CompleteGoogleSignInEx(X)",
       .page = 6,
       .errorId = 0},
      {.name = "Facebook answer completes",
       .loginType = 102,
       .hub = 7,
       .error = 0,
       .errorText = u"",
       .completion = "CompleteFacebookSignIn(tok)",
       .page = 6,
       .errorId = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Window()->ShowPage(4, 1);
    Host().Script().SetSignInState(row.loginType);
    const size_t before = Host().App().ExternalCalls().Lines().size();
    CYLPTUI* ui = GetYLPTUI();
    if (row.hub == 7) ui->OnSignInProgressRecord(u"tok", 5, row.error, row.errorText);
    if (row.hub == 8) ui->OnSignInString(u"tok", row.error, row.errorText);
    if (row.hub == 9) ui->OnSignInAccount(u"X", u"Y", row.error, row.errorText);
    Pump();
    const auto& lines = Host().App().ExternalCalls().Lines();
    const std::vector<std::string> made(lines.begin() + before, lines.end());
    if (*row.completion) {
      EXPECT_NE(std::find(made.begin(), made.end(), row.completion), made.end());
    } else {
      EXPECT_TRUE(made.empty());
    }
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), row.page);
    if (row.page == 6) {
      EXPECT_EQ(Text(u"lb_errorinfo"), row.errorId ? ResString(row.errorId) : u"");
    }
  }
  // The record of the second Google answer carries X and Y and nothing else.
  EXPECT_EQ(Calls("GoogleSignInRecord"), std::vector<std::string>{"GoogleSignInRecord(X,Y,,0,,)"});
}

// A start the backend refuses without a special message opens the provider's page in the
// browser and leaves the window where it is; the sim's provider then refuses an account it
// does not know, and a linked one completes into the waiting page.
TEST_F(ExternalSignInTest, ARefusedStartOpensTheProviderPage) {
  OpenEmailPage();
  Window()->SignInWithFacebook();
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 4);
  EXPECT_EQ(BrowserPages(), std::vector<std::u16string>{u"https://accounts.sim.local/facebook"});
  Host().Script().SetSignInState(102);
  Pump();
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 6);
  EXPECT_EQ(Text(u"lb_errorinfo"), ResString(12585));

  Window()->ShowPage(4, 1);
  Host().Script().LinkAccount(u"google");
  Window()->SignInWithGoogle();
  Pump();
  ASSERT_EQ(Calls("CompleteGoogleSignIn(").size(), 1u);
  EXPECT_EQ(Calls("CompleteGoogleSignIn(")[0].rfind("CompleteGoogleSignIn(sim-token-google-", 0),
            0u);
  // It waited with the Google text, then the sim signed in with Google's login type.
  EXPECT_EQ(Text(u"lb_waitinginfo"), ResString(12039));
  EXPECT_EQ(Host().App().GetSignInState(), 2);
}

// The addresses of the web-login helper are outside input: only web addresses open.
TEST_F(ExternalSignInTest, OnlyWebAddressesOfTheProviderOpen) {
  struct Row {
    const char* address;
    bool opens;
  };
  const Row rows[] = {
      {"javascript:x", false}, {"file:///c:/x", false},  {"https://", false},
      {"ftp://host/x", false}, {"HTTPS://host/x", true}, {"http://host/x", true},
  };
  OpenEmailPage();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.address);
    Host().App().WebLogin().facebookUrl = row.address;
    const size_t before = BrowserPages().size();
    Window()->SignInWithFacebook();
    EXPECT_EQ(BrowserPages().size(), before + (row.opens ? 1 : 0));
    Pump();
    Window()->ShowPage(4, 1);
  }
}

TEST_F(ExternalSignInTest, JoinIsOffFromTheClickUntilTheJoinFlowEndsOutsideAMeeting) {
  ASSERT_TRUE(Find(u"btn_joinmeeting")->IsEnabled());
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_joinmeeting"));
  EXPECT_FALSE(Find(u"btn_joinmeeting")->IsEnabled());
  EXPECT_TRUE(Host().Conf().IsJoinFlowOpen());
  const auto& joins = Host().App().SignInBackend().Reporter().joins;
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0].first, 2);
  EXPECT_EQ(joins[0].second, u"From Login window button");
  // A meeting runs: the join flow's end leaves the button off.
  Host().Script().SetMeeting(2, u"m1", 123);
  Host().Script().CloseJoinFlow();
  Pump();
  EXPECT_FALSE(Find(u"btn_joinmeeting")->IsEnabled());
  Host().Script().SetMeeting(0);
  Host().Script().CloseJoinFlow();
  Pump();
  EXPECT_TRUE(Find(u"btn_joinmeeting")->IsEnabled());
}

// Hub 1 starts the Facebook sign-in only while nobody signs in and nobody is signed in.
TEST_F(ExternalSignInTest, TheBackendsFacebookStartWaitsForAnIdleSession) {
  OpenEmailPage();
  Find(u"edit_username")->SetText(u"ada.quill@example.com");
  ASSERT_EQ(Host().App().LoginWithEmail(u"ada.quill@example.com", "Quill-demo-2026", 0), 0);
  CNotificationCenter::GetInstance()->SendNotification(kNotifyStartFacebookSignIn, 0, 0);
  EXPECT_TRUE(Calls("StartFacebookLogin").empty());
  Pump();
  Pump();
  Host().Script().SetSignInState(102);
  Window()->ShowPage(4, 1);
  CNotificationCenter::GetInstance()->SendNotification(kNotifyStartFacebookSignIn, 0, 0);
  EXPECT_EQ(Calls("StartFacebookLogin"), std::vector<std::string>{"StartFacebookLogin(0,0)"});
}

TEST_F(ExternalSignInTest, GoogleRecordsItsCrashPropertyAndStartsOncePerDoubleClick) {
  HMODULE reporter = LoadLibraryW(u"kCrashReport.dll");
  ASSERT_NE(reporter, nullptr);
  OpenEmailPage();
  ASSERT_EQ(Find(u"btn_loginwithgoogle")->GetTag(), 1u);
  const size_t before = pt::testing::CrashReportProperties().size();
  const std::u16string stamp = Vrel::CTime::GetCurrentTime().Format(u"%Y%m%d_%H%M%S").GetString();
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_loginwithgoogle"));
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_loginwithgoogle"));
  EXPECT_EQ(Calls("StartGoogleLogin").size(), 1u);
  const auto properties = pt::testing::CrashReportProperties();
  ASSERT_EQ(properties.size(), before + 1);
  EXPECT_EQ(properties.back().name, u"UI_LoginWithGG");
  EXPECT_EQ(properties.back().value, stamp + u" LoginWithGG");
  const auto& events = Host().App().SignInBackend().Reporter().events;
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().first, 4);
  FreeLibrary(reporter);
}

TEST_F(ExternalSignInTest, ResultTwentyTwelveStartsGoogleOnceAfterTheResult) {
  OpenEmailPage();
  CNotificationCenter::GetInstance()->SendNotification(kNotifySignInResult, 2012, 0);
  EXPECT_TRUE(Calls("StartGoogleLogin").empty());
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 4);
  Pump();
  EXPECT_EQ(Calls("StartGoogleLogin"), std::vector<std::string>{"StartGoogleLogin(0,0)"});
}

TEST_F(ExternalSignInTest, ReopeningSingleSignOnWhileItIsDisabledShowsOnlyTheReturnPage) {
  OpenEmailPage();
  Window()->ShowPage(0, 1);
  Host().Script().SetLoginOptions(1, 0, 0, 0);
  CNotificationCenter::GetInstance()->SendNotification(kNotifyEntryState, 101, 0);
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 4);
  Host().Script().SetLoginOptions(0, 0, 0, 0);
  CNotificationCenter::GetInstance()->SendNotification(kNotifyEntryState, 101, 0);
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 7);
  // Google reopens the provider's page.
  CNotificationCenter::GetInstance()->SendNotification(kNotifyEntryState, 2, 0);
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 4);
  EXPECT_EQ(BrowserPages(), std::vector<std::u16string>{u"https://accounts.sim.local/google"});
}

TEST_F(ExternalSignInTest, TheRegionalRecordCompletesOrShowsTheProviderError) {
  OpenEmailPage();
  Host().Script().SetSignInState(21);
  tagAppSignInResult record;
  record.code = 21;
  record.first = u"A-code";
  record.second = u"B-state";
  record.valueB = 7;
  record.third = u"refused";
  record.fourth = u"C";
  GetYLPTUI()->OnSignInResultRecord(&record);
  Pump();
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 6);
  EXPECT_EQ(Text(u"lb_errorinfo"), ResString(12585));
  EXPECT_TRUE(Calls("RegionalSignInRequest").empty());

  record.valueB = 0;
  record.third = u"";
  GetYLPTUI()->OnSignInResultRecord(&record);
  Pump();
  EXPECT_EQ(Calls("RegionalSignInRequest"),
            std::vector<std::string>{"RegionalSignInRequest(C,1,B-state,A-code,21)"});
}

class RegionalMethodsTest : public ExternalSignInTest {
 protected:
  void BeforeInitModule() override {
    pt::testing::SetUserGeo(45, u"CN");
    Host().Script().SetRegionalLoginOptions(0, 0, 0);
  }
};

TEST_F(ExternalSignInTest, OutsideTheRegionTheButtonsShowSsoGoogleAndFacebook) {
  EXPECT_EQ(MethodKinds(), (std::vector<int>{0, 1, 2}));
  OpenEmailPage();
  EXPECT_EQ(Text(u"btn_loginwithSSO"), ResString(12275));
  EXPECT_EQ(Text(u"btn_loginwithgoogle"), ResString(12273));
  EXPECT_EQ(Text(u"btn_loginwithfacebook"), ResString(12274));
  EXPECT_FALSE(Visible(u"third_panel_top_ctrl_space"));
}

TEST_F(RegionalMethodsTest, TheRegionOffersItsMethodsFirstAndTheRestInTheMenu) {
  EXPECT_EQ(MethodKinds(), (std::vector<int>{3, 5, 6, 0, 1, 2}));
  OpenEmailPage();
  EXPECT_EQ(Text(u"btn_loginwithSSO"), ResString(13436));
  EXPECT_EQ(Text(u"btn_loginwithgoogle"), ResString(13438));
  EXPECT_EQ(Text(u"btn_loginwithfacebook"), ResString(13445));
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_loginwithfacebook"));
  const auto showings = pt::testing::DrawMenuShowings();
  ASSERT_FALSE(showings.empty());
  const auto& items = showings.back().items;
  ASSERT_EQ(items.size(), 3u);
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].nID, 8132u + i);
    EXPECT_EQ(items[i].nData, i);  // SSO, Google, Facebook
  }
  ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(8133));
  Pump();
  EXPECT_EQ(Calls("StartGoogleLogin"), std::vector<std::string>{"StartGoogleLogin(0,0)"});
}

class OneMethodTest : public ExternalSignInTest {
 protected:
  void BeforeInitModule() override { Host().Script().SetLoginOptions(1, 1, 0, 0); }
};

TEST_F(OneMethodTest, OneMethodShowsTheFirstButtonAndBothSpacers) {
  OpenEmailPage();
  EXPECT_TRUE(Visible(u"btn_loginwithSSO"));
  EXPECT_EQ(Text(u"btn_loginwithSSO"), ResString(12274));
  EXPECT_FALSE(Visible(u"btn_loginwithgoogle"));
  EXPECT_FALSE(Visible(u"btn_loginwithfacebook"));
  EXPECT_TRUE(Visible(u"third_panel_top_ctrl_space"));
  EXPECT_TRUE(Visible(u"third_panel_bottom_ctrl_space"));
}

// Beside a single method the line under the inputs is matched by the error spacer, and the
// method panel's gaps close up while it shows; several methods keep the panel's gaps.
void CheckErrorSpacer(CFTEWindowEx* window, bool single) {
  struct Row {
    const char* name;
    bool error;
    bool notice;
    int height;  // -1: the spacer is hidden
  };
  const Row rows[] = {
      {"nothing under the inputs", false, false, -1}, {"the sign-in error", true, false, 20},
      {"the inactivity notice", false, true, 16},     {"both: the error counts", true, true, 20},
      {"the error gone again", false, false, -1},
  };
  DuiLib::CPaintManagerUI* pm = window->GetPaintManager();
  auto* methods = dynamic_cast<DuiLib::CContainerUI*>(pm->FindControl(u"panel_login3rd"));
  DuiLib::CControlUI* spacer = pm->FindControl(u"third_panel_error_ctrl_space");
  ASSERT_TRUE(methods && spacer);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    window->ShowInactiveLogoutNotice(false);
    window->HideLoginError();
    if (row.notice) {
      window->SetInactiveLogoutMessage(u"You were signed out after a period of inactivity.");
      window->ShowInactiveLogoutNotice(true);
    }
    if (row.error) window->ShowLoginError(u"The password is wrong.", false, nullptr);
    const bool shown = single && row.height >= 0;
    EXPECT_EQ(spacer->IsVisible(), shown);
    if (shown) {
      EXPECT_EQ(spacer->GetFixedHeight(true), row.height);
    }
    EXPECT_EQ(methods->GetChildPadding(), shown ? 0 : 20);
  }
}

TEST_F(OneMethodTest, TheErrorSpacerMatchesTheLineUnderTheInputs) {
  OpenEmailPage();
  CheckErrorSpacer(Window(), true);
}

TEST_F(ExternalSignInTest, SeveralMethodsKeepTheErrorSpacerHidden) {
  OpenEmailPage();
  ASSERT_GT(CFTEWindowExTestApi::GetLoginMethods(Window()).size(), 1u);
  CheckErrorSpacer(Window(), false);
}

}  // namespace

namespace {

// What the window starts later (the posted start of 2012, a pick in the process-wide menu)
// reaches nothing once the window is gone.
TEST_F(RegionalMethodsTest, StartsArrivingAfterTheWindowWentReachNothing) {
  OpenEmailPage();
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_loginwithfacebook"));
  ASSERT_NE(pt::testing::ShownDrawMenu(), nullptr);
  CNotificationCenter::GetInstance()->SendNotification(kNotifySignInResult, 2012, 0);
  DestroyWindow(Hwnd());
  // The window's going closed its menu.
  EXPECT_EQ(pt::testing::ShownDrawMenu(), nullptr);
  EXPECT_FALSE(pt::testing::AnswerShownDrawMenu(8133));
  Pump();
  EXPECT_TRUE(Calls("StartGoogleLogin").empty());
}

// WeChat asks the backend first; a refusal opens the provider's address with the edition's
// application id, and the provider's refusal (378) shows the error page.
TEST_F(RegionalMethodsTest, WeChatOpensTheProviderPageAndItsRefusalShowsTheError) {
  OpenEmailPage();
  Host().Script().SetSignInState(102);
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_loginwithSSO"));
  EXPECT_EQ(Calls("LoginByType"), std::vector<std::string>{"LoginByType(21)"});
  ASSERT_EQ(BrowserPages().size(), 1u);
  EXPECT_EQ(BrowserPages()[0].rfind(u"https://accounts.sim.local/wechat?type=21&app=", 0), 0u);
  Pump();
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 6);
  EXPECT_EQ(Text(u"lb_errorinfo"), ResString(12585));
  // Retry repeats the WeChat request.
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_retry"));
  EXPECT_EQ(Calls("LoginByType").size(), 2u);
}

}  // namespace

namespace {

// The data set's user has linked Facebook: that sign-in completes without a script step, and
// Google, which the user did not link, is still refused.
class LinkedAccountTest : public ExternalSignInTest {
 protected:
  bool EditDataSet(Json::Value& root) override {
    root["user"]["linkedAccounts"].append("facebook");
    return true;
  }
};

TEST_F(LinkedAccountTest, TheDataSetsLinkedAccountSignsInAndAnotherIsRefused) {
  OpenEmailPage();
  Window()->SignInWithGoogle();
  Pump();
  EXPECT_TRUE(Calls("CompleteGoogleSignIn(").empty());
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 6);

  Window()->ShowPage(4, 1);
  Window()->SignInWithFacebook();
  Host().Script().SetSignInState(102);
  Pump();
  ASSERT_EQ(Calls("CompleteFacebookSignIn(").size(), 1u);
}

}  // namespace
