// Single sign-on on the simulated backend: the Continue button, the link opened in the default
// browser, the simulated browser's hand-off and its completion, resuming a completed single
// sign-on, the look-up by work e-mail, the embedded host, and the addresses that must not
// open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SignInFixture.h"
#include "account/FTEWindowExTestApi.h"
#include "account/signin/FTEWindowEx.h"
#include "account/signin/LoginFBDlg.h"
#include "duilib/UIlib.h"
#include "module/YLPTUI.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/ResString.h"
#include "support/platform/UiInput.h"
#include "testing/Process.h"
#include "vadorar/AppPropData.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using pt::test::ResString;

constexpr char16_t kAcmeLink[] =
    u"https://acme.sso.sim.local/saml/login?from=desktop&km-cid=desk-5.5%2F7Qm2%20Lx";
constexpr WCHAR kChoiceKey[] = u"com.kavo.account.sso.login.open.in.default.browser";

class SsoSignInTest : public pt::test::SignInFixture {
 protected:
  // These sign-ons complete at the company's page; the sample's company also asks a second
  // factor, which SsoSecondFactorTest keeps.
  bool EditDataSet(Json::Value& root) override {
    for (Json::Value& company : root["sso"]["companies"]) company.removeMember("secondFactor");
    return true;
  }
  void SetUp() override {
    SignInFixture::SetUp();
    Provider()->ShowMainWindow(0, 0, 0);
    Pump();
  }
  void TearDown() override {
    pt::testing::ResetCommandLine();
    SignInFixture::TearDown();
  }
  void OpenSsoPage() {
    Window()->ShowPage(CFTEWindowEx::kSsoPage, 1);
    Pump();
  }
  // Replaces the edit's text the way the user does: cleared, then typed key by key.
  void TypeSso(const char16_t* text) {
    Find(u"edit_sso")->SetText(u"");
    ASSERT_TRUE(pt::test::UiType(Hwnd(), u"edit_sso", text));
  }
  bool ContinueEnabled() { return Find(u"btn_continue")->IsEnabled(); }
  void ClickContinue() {
    ASSERT_TRUE(ContinueEnabled());
    ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_continue"));
    Pump();
  }
  std::vector<std::u16string> OpenedLinks() {
    std::vector<std::u16string> out;
    for (const auto& [kind, address] : Host().App().OpenedPages())
      if (kind == 5) out.push_back(address);
    return out;
  }
  size_t CallCount(const std::string& op) {
    size_t n = 0;
    for (const std::string& call : Host().App().Calls().Lines())
      if (call.rfind(op, 0) == 0) ++n;
    return n;
  }
  DuiLib::CCheckBoxUI* ChoiceBox() {
    return dynamic_cast<DuiLib::CCheckBoxUI*>(Find(u"chk_sso_open_in_default_browser"));
  }
  int StoredChoice() {
    int value = -1;
    Vrel::GetKavoAppPropData()->GetIntProperty(kChoiceKey, value, u"KavoChat");
    return value;
  }
};

TEST_F(SsoSignInTest, ContinueFollowsTheTextOfTheMode) {
  struct Row {
    const char* name;
    bool emailLookup;
    const char16_t* text;
    bool enabled;
  };
  const Row rows[] = {
      {"empty", false, u"", false},
      {"blanks", false, u"   ", false},
      {"a scheme alone", false, u"https://", false},
      {"a plain scheme in capitals and a blank", false, u"HTTP:// ", false},
      {"a company", false, u"acme", true},
      {"a company behind a scheme", false, u"https://acme", true},
      {"a name is no e-mail address", true, u"ada", false},
      {"a work e-mail address", true, u"ada.quill@example.com", true},
  };
  OpenSsoPage();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Window()->ShowSsoPageMode(
        row.emailLookup ? CFTEWindowEx::kSsoModeWorkEmail : CFTEWindowEx::kSsoModeCompanyDomain,
        false);
    TypeSso(row.text);
    EXPECT_EQ(ContinueEnabled(), row.enabled);
  }
}

TEST_F(SsoSignInTest, TheLinkOfATypedCompany) {
  struct Row {
    const char* name;
    const char16_t* typed;
    bool government;
    const char16_t* clientId;
    std::u16string link;
  };
  const std::u16string page = u"/saml/login?from=desktop";
  const Row rows[] = {
      {.name = "with the client id",
       .typed = u"acme",
       .government = false,
       .clientId = u"desk-5.5/7Qm2 Lx",
       .link = kAcmeLink},
      {.name = "without a client id",
       .typed = u"acme",
       .government = false,
       .clientId = u"",
       .link = u"https://acme.sso.sim.local" + page},
      {.name = "a typed secure scheme is not doubled",
       .typed = u"https://acme",
       .government = false,
       .clientId = u"",
       .link = u"https://acme.sso.sim.local" + page},
      {.name = "a plain scheme in capitals moves to the secure one",
       .typed = u"HTTP://Acme",
       .government = false,
       .clientId = u"",
       .link = u"https://acme.sso.sim.local" + page},
      {.name = "the government suffix chosen",
       .typed = u"acme",
       .government = true,
       .clientId = u"",
       .link = u"https://acme.sso.gov.sim.local" + page},
  };
  OpenSsoPage();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().SetClientIdentifier(row.clientId);
    Window()->ShowSsoPageMode(CFTEWindowEx::kSsoModeCompanyDomain, false);
    auto* radio =
        dynamic_cast<DuiLib::COptionUI*>(Find(row.government ? u"radio_gov" : u"radio_kavo"));
    ASSERT_NE(radio, nullptr);
    radio->Selected(true);
    Pump();
    Host().App().HoldSsoBrowser(true);
    TypeSso(row.typed);
    const size_t before = OpenedLinks().size();
    ClickContinue();
    ASSERT_EQ(OpenedLinks().size(), before + 1);
    EXPECT_EQ(OpenedLinks().back(), row.link);
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), CFTEWindowEx::kSsoPage)
        << "the window waits on its page";
  }
}

TEST_F(SsoSignInTest, AddressesThatAreNoHostOpenNothing) {
  const char16_t* const companies[] = {u"evil.example/?https://", u"a b", u"x@y", u"evil.example#",
                                       u"acme:8080"};
  OpenSsoPage();
  for (const char16_t* company : companies) {
    SCOPED_TRACE(pt::Utf16ToUtf8(company));
    Window()->ShowSsoPageMode(CFTEWindowEx::kSsoModeCompanyDomain, false);
    TypeSso(company);
    const size_t stores = Host().App().SsoState().stores.size();
    ClickContinue();
    EXPECT_TRUE(OpenedLinks().empty());
    EXPECT_EQ(Host().App().SsoState().stores.size(), stores) << "nothing stored either";
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), CFTEWindowEx::kSsoPage);
    EXPECT_TRUE(Visible(u"lb_notmatchingdomain"));
    EXPECT_EQ(Text(u"lb_notmatchingdomain"), ResString(13181));
  }
}

TEST_F(SsoSignInTest, TheBrowsersHandOffCompletesTheSignIn) {
  OpenSsoPage();
  Host().App().HoldSsoBrowser(true);
  TypeSso(u"acme");
  ClickContinue();
  ASSERT_EQ(OpenedLinks(), (std::vector<std::u16string>{kAcmeLink}));
  EXPECT_EQ(std::u16string(Host().App().GetStoredSSODomain()), u"https://acme.sso.sim.local");
  // Held: the browser has not handed back yet, the window waits on page 7.
  Pump();
  EXPECT_EQ(CallCount("CompleteSsoSignIn"), 0u);
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), CFTEWindowEx::kSsoPage);
  Host().App().HandOffSsoBrowser();
  Pump();
  EXPECT_EQ(CallCount("CompleteSsoSignIn"), 1u);
  EXPECT_EQ(Host().App().GetSignInState(), 101);
  EXPECT_NE(Container()->GetMainFrameHwnd(), nullptr);
  EXPECT_FALSE(IsWindowVisible(Hwnd()));
}

TEST_F(SsoSignInTest, AnotherTokenIsRefusedWithTheDefaultError) {
  OpenSsoPage();
  GetYLPTUI()->OnSignInIds(u"forged-token", u"acme.sso.sim.local", pt::test::kEmail);
  Pump();
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), CFTEWindowEx::kErrorPage);
  EXPECT_EQ(Text(u"lb_errorinfo"), ResString(13172));
  EXPECT_NE(Host().App().GetSignInState(), 101);
}

TEST_F(SsoSignInTest, TheUnchangedAddressResumesTheCompletedSignOnFirst) {
  // A first single sign-on completes for the stored address.
  OpenSsoPage();
  TypeSso(u"acme");
  ClickContinue();
  Pump();
  ASSERT_EQ(Host().App().GetSignInState(), 101);
  // Back on page 7 with that address pre-filled: Continue resumes, no browser opens.
  Window()->SetSsoEditText(u"https://acme.sso.sim.local");
  OpenSsoPage();
  ASSERT_TRUE(ContinueEnabled()) << "a pre-filled address can be continued";
  const size_t links = OpenedLinks().size();
  ClickContinue();
  EXPECT_EQ(CallCount("ResumeSsoSession"), 1u);
  EXPECT_EQ(OpenedLinks().size(), links);
  // Another text goes straight to the browser.
  OpenSsoPage();
  TypeSso(u"acme");
  ClickContinue();
  EXPECT_EQ(CallCount("ResumeSsoSession"), 1u);
  EXPECT_EQ(OpenedLinks().size(), links + 1);
}

TEST_F(SsoSignInTest, AResumeStartedInTheBackgroundStopsOnThePage) {
  Host().App().SetSsoDomain(u"https://acme.sso.sim.local", 0);
  pt::testing::SetCommandLine(u"ptui-host.exe --background=true");
  Window()->ShowPage(CFTEWindowEx::kWaitingPage, 1);
  Window()->SignInWithSso(true, true);
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), CFTEWindowEx::kSsoPage);
  EXPECT_TRUE(OpenedLinks().empty());
  // Without the switch the stored address opens.
  pt::testing::SetCommandLine(u"ptui-host.exe");
  Window()->SignInWithSso(true, true);
  EXPECT_EQ(OpenedLinks(), (std::vector<std::u16string>{kAcmeLink}));
}

TEST_F(SsoSignInTest, ResumingLoginType101GoesThroughSingleSignOn) {
  OpenSsoPage();
  TypeSso(u"acme");
  ClickContinue();
  ASSERT_EQ(Host().App().GetSignInState(), 101);
  const size_t links = OpenedLinks().size();
  // In the background the resume stops on page 7; otherwise the stored address opens.
  pt::testing::SetCommandLine(u"ptui-host.exe --background=true");
  Window()->ResumeLoginByType(CFTEWindowEx::kEmailPage);
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), CFTEWindowEx::kSsoPage);
  EXPECT_EQ(OpenedLinks().size(), links);
  pt::testing::SetCommandLine(u"ptui-host.exe");
  Host().App().HoldSsoBrowser(true);
  Window()->ResumeLoginByType(CFTEWindowEx::kEmailPage);
  EXPECT_EQ(OpenedLinks().size(), links + 1);
}

TEST_F(SsoSignInTest, TheLookUpByWorkEmailFindsTheCompany) {
  OpenSsoPage();
  Host().App().HoldSsoBrowser(true);
  Window()->ShowSsoPageMode(CFTEWindowEx::kSsoModeWorkEmail, false);
  TypeSso(u"someone@unknown.example");
  Window()->QuerySsoVanityUrl();
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), CFTEWindowEx::kWaitingPage);
  EXPECT_EQ(Text(u"lb_waitinginfo"), ResString(2010));
  // A second look-up before the first is answered: the first answer is stale and changes
  // nothing, the second finds the company.
  Find(u"edit_sso")->SetText(pt::test::kEmail);
  Window()->QuerySsoVanityUrl();
  ASSERT_EQ(Host().App().SsoLookups(),
            (std::vector<std::u16string>{u"someone@unknown.example", pt::test::kEmail}));
  Pump();
  EXPECT_FALSE(Visible(u"lb_notmatchingdomain"));
  EXPECT_EQ(std::u16string(Host().App().GetStoredSSODomain()), u"acme.sso.sim.local");
  EXPECT_EQ(OpenedLinks(), (std::vector<std::u16string>{kAcmeLink}));
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), CFTEWindowEx::kSsoPage);
  // An answer nobody waits for any more changes nothing either.
  GetYLPTUI()->OnSignInNotice(u"sso-lookup-2", 0, u"evil.example");
  Pump();
  EXPECT_EQ(OpenedLinks().size(), 1u);
}

TEST_F(SsoSignInTest, AnUnknownWorkEmailShowsTheErrorStateOfTheLookUp) {
  OpenSsoPage();
  Window()->ShowSsoPageMode(CFTEWindowEx::kSsoModeWorkEmail, false);
  TypeSso(u"someone@unknown.example");
  ClickContinue();
  Pump();
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), CFTEWindowEx::kSsoPage);
  EXPECT_TRUE(Visible(u"lb_notmatchingdomain"));
  EXPECT_TRUE(Visible(u"lb_mannuallyenterdomain")) << "still the e-mail look";
  EXPECT_TRUE(OpenedLinks().empty());
}

TEST_F(SsoSignInTest, TheEmbeddedHostWhenTheDefaultBrowserIsNotChosen) {
  Host().Script().SetSsoBrowserChoice(1);
  OpenSsoPage();
  ASSERT_TRUE(Visible(u"chk_sso_open_in_default_browser"));
  ChoiceBox()->SetCheck(false, false);
  TypeSso(u"acme");
  ClickContinue();
  // The browser's page up (page 1), then the hand-off completes: the main window opens.
  EXPECT_TRUE(OpenedLinks().empty());
  EXPECT_EQ(StoredChoice(), 0);
  EXPECT_EQ(CallCount("CompleteSsoSignIn"), 1u);
  EXPECT_EQ(Host().App().GetSignInState(), 101);
  EXPECT_NE(Container()->GetMainFrameHwnd(), nullptr);
  // The box checked: the default browser, and the choice stored.
  OpenSsoPage();
  ChoiceBox()->SetCheck(true, false);
  TypeSso(u"acme");
  ClickContinue();
  EXPECT_EQ(OpenedLinks(), (std::vector<std::u16string>{kAcmeLink}));
  EXPECT_EQ(StoredChoice(), 1);
}

TEST_F(SsoSignInTest, TheEmbeddedPagesWhileTheBrowserComesUp) {
  Host().Script().SetSsoBrowserChoice(1);
  Host().App().HoldSsoBrowser(true);
  OpenSsoPage();
  ChoiceBox()->SetCheck(false, false);
  TypeSso(u"acme");
  Window()->SignInWithSso(false, false);
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), CFTEWindowEx::kWaitingPage);
  ASSERT_TRUE(CFTEWindowExTestApi::GetWebHost(Window())->IsWindow());
  EXPECT_FALSE(IsWindowVisible(CFTEWindowExTestApi::GetWebHost(Window())->m_hWnd))
      << "hidden until the page is up";
  Pump();
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 1);
  Host().App().HandOffSsoBrowser();
  Pump();
  EXPECT_EQ(Host().App().GetSignInState(), 101);
}

TEST_F(SsoSignInTest, ABrowserThatCannotComeUpShowsTheDefaultError) {
  Host().Script().SetSsoBrowserChoice(1);
  Host().App().WebLogin().ready = false;
  OpenSsoPage();
  ChoiceBox()->SetCheck(false, false);
  TypeSso(u"acme");
  ClickContinue();
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), CFTEWindowEx::kErrorPage);
  EXPECT_EQ(Text(u"lb_errorinfo"), ResString(13172));
}

TEST_F(SsoSignInTest, RetryAndResumeContinueSingleSignOnWithTheStoredAddress) {
  Host().App().HoldSsoBrowser(true);
  OpenSsoPage();
  TypeSso(u"acme");
  ClickContinue();
  ASSERT_EQ(OpenedLinks().size(), 1u);
  // The request failed: retry opens the stored address again.
  Window()->ShowPage(CFTEWindowEx::kErrorPage, 1);
  Window()->RetryLogin();
  EXPECT_EQ(OpenedLinks(), (std::vector<std::u16string>(2, kAcmeLink)));
}

TEST_F(SsoSignInTest, ACompletionAfterTheWindowClosedIsDropped) {
  HWND hwnd = Hwnd();
  DestroyWindow(hwnd);
  Pump();
  GetYLPTUI()->OnSignInIds(u"sso-token-1", u"acme.sso.sim.local", pt::test::kEmail);
  Pump();
  EXPECT_EQ(CallCount("CompleteSsoSignIn"), 0u);
}

}  // namespace

namespace {

class SsoSecondFactorTest : public SsoSignInTest {
 protected:
  bool EditDataSet(Json::Value& /*root*/) override { return false; }
};

}  // namespace

TEST_F(SsoSecondFactorTest, TheCompanysSecondFactorComesBeforeTheSignIn) {
  OpenSsoPage();
  TypeSso(u"acme");
  ClickContinue();
  Pump();
  // The company's page handed back and the token was taken, but the company asks SMS or call.
  ASSERT_EQ(CallCount("CompleteSsoSignIn"), 1u);
  EXPECT_NE(Host().App().GetSignInState(), 101);
  ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), CFTEWindowEx::kMfaSendPage);
  EXPECT_TRUE(Visible(u"btn_mfa_send_sms"));
  EXPECT_TRUE(Visible(u"btn_mfa_send_phonecall"));
  EXPECT_FALSE(Visible(u"btn_mfa_auth_app_verify")) << "nothing to verify before a send";
  EXPECT_EQ(Host().App().ResumeSsoSession(), sim::SimAppModule::kResultSsoRefused)
      << "nothing to resume before the second factor";
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_mfa_send_sms"));
  Pump();
  ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), CFTEWindowEx::kMfaSentCodePage);
  ASSERT_EQ(Host().App().SecondFactor().Outbox().size(), 1u);
  const std::u16string code = Host().App().SecondFactor().Outbox().back();
  for (size_t i = 0; i < code.size(); ++i) {
    const std::u16string edit =
        u"edit_mfa_auth_code_" + std::u16string(1, static_cast<char16_t>(u'1' + i));
    ASSERT_TRUE(pt::test::UiType(Hwnd(), edit.c_str(), code.substr(i, 1).c_str()));
  }
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_mfa_auth_app_verify"));
  Pump();
  Pump();
  EXPECT_EQ(Host().App().GetSignInState(), 101);
  EXPECT_NE(Container()->GetMainFrameHwnd(), nullptr);
  EXPECT_FALSE(IsWindowVisible(Hwnd()));
  EXPECT_EQ(Host().App().ResumeSsoSession(), 0) << "the verified sign-on resumes";
  Pump();
  // The countdown is the process's: the next test starts without one.
  for (int i = 0; i < 60 && CFTEWindowExTestApi::GetMfaCountdownCounter() != 0; ++i) Advance(1000);
}
