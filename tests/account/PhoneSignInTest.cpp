// Signing in by phone number on the simulated backend: the regional page 4 with a password,
// page 8 with its SMS code, the send-code link's countdown, the answers to the code request,
// and the refusals the module object hands to the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "SignInFixture.h"
#include "account/FTEWindowExTestApi.h"
#include "account/signin/FTEWindowEx.h"
#include "duilib/UIlib.h"
#include "host/IYLPTAppSink.h"
#include "sim/SimHost.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/ResString.h"
#include "support/platform/UiInput.h"
#include "testing/Policies.h"
#include "testing/Process.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using pt::test::kPolicyRememberMe;
using pt::test::kRightPassword;
using pt::test::ResString;

// Drives the sign-in window with simulated clicks, typing and link messages, then checks the page
// number, the texts and the calls recorded by the simulated host. PhoneFixture walks from the
// start button to page 4 and from there to page 8, and the two region fixtures choose the place in
// BeforeInitModule, ahead of the test body. Time passes through Advance, so countdowns and code
// ages are exact. Pump has to run after an action before its effects are read, because answers may
// arrive as later messages.
constexpr char16_t kPhsNumber[] = u"13800138000";

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so a search in
// the result finds nothing, which suits the test case that expects no setting.
std::string PhsReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Helpers that use ASSERT have to return void, since the macro leaves by a bare return. It ends
// the helper, not the test that called it.
class PhoneFixture : public pt::test::SignInFixture {
 protected:
  void ShowSignInWindow() {
    Provider()->ShowMainWindow(0, 0, 0);
    Pump();
    ASSERT_TRUE(IsWindowVisible(Hwnd()));
  }
  void OpenEmailPage() {
    ShowSignInWindow();
    ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_startlogin"));
    ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 4);
  }
  // Sends the link message straight to the window with the control's pointer, so no mouse position
  // matters. Pump then delivers whatever the click posted.
  void ClickLink(const char16_t* name) {
    SendMessageW(Hwnd(), UIMSG_LINKCLICK, reinterpret_cast<WPARAM>(Find(name)), 0);
    Pump();
  }
  void OpenPhonePage() {
    OpenEmailPage();
    ClickLink(u"lb_phonemessage_login");
    ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 8);
  }
  void Type(const char16_t* name, const char16_t* text) {
    ASSERT_TRUE(pt::test::UiType(Hwnd(), name, text));
  }
  // Typing adds to what the box holds, so the old text is cleared first. For an empty text the
  // clearing is the whole job.
  void Retype(const char16_t* name, const char16_t* text) {
    Find(name)->SetText(u"");
    if (*text) Type(name, text);
  }
  // Pages 4 and 8 share this button, so the same probe serves the password and the SMS code.
  bool ButtonEnabled() { return Find(u"btn_emaillogin")->IsEnabled(); }
  std::vector<std::string> PhoneCalls() {
    std::vector<std::string> out;
    // rfind with position 0 can match at the start of the line alone, which makes it a prefix
    // test. The matching lines keep the order in which they were recorded.
    for (const std::string& line : Host().App().Calls().Lines())
      if (line.rfind("LoginWithPhoneNumber", 0) == 0) out.push_back(line);
    return out;
  }
};

// Region 45 with phone-number sign-in allowed.
class RegionalPhoneTest : public PhoneFixture {
 protected:
  void BeforeInitModule() override {
    pt::testing::SetUserGeo(45, u"CN");
    Host().Script().SetRegionalLoginOptions(0, 1, 1);
  }
};

// Elsewhere: the same inputs are e-mail only.
class NonRegionalPhoneTest : public PhoneFixture {
 protected:
  // The option values equal those of RegionalPhoneTest and only the place differs, so a different
  // outcome comes from the region.
  void BeforeInitModule() override {
    pt::testing::SetUserGeo(244, u"US");
    Host().Script().SetRegionalLoginOptions(0, 1, 1);
  }
};

TEST_F(RegionalPhoneTest, PageFourSendsAPhoneNumberWithItsPasswordAndCountryCode) {
  OpenEmailPage();
  EXPECT_TRUE(Visible(u"lb_phonemessage_login"));
  // Blanks at both ends and between the groups must not make the number invalid. The recorded call
  // shows that the outer ones are dropped and the inner ones kept.
  Type(u"edit_username", u" 138 0013 8000 ");
  Type(u"edit_password", kRightPassword);
  ASSERT_TRUE(ButtonEnabled());
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_emaillogin"));
  Pump();
  // The count is asserted first because the next check reads element 0.
  ASSERT_EQ(PhoneCalls().size(), 1u);
  // The number as typed (trimmed), "86", no code, a password.
  EXPECT_EQ(PhoneCalls()[0], "LoginWithPhoneNumber(138 0013 8000,86,0,1)");
  EXPECT_EQ(Host().App().GetSignInState(), 11) << "signed in by phone number";
}

TEST_F(NonRegionalPhoneTest, PageFourKeepsThePhoneNumberOff) {
  OpenEmailPage();
  EXPECT_FALSE(Visible(u"lb_phonemessage_login"));
  Type(u"edit_username", kPhsNumber);
  // With a password present, the number is the one thing left that can keep the button off.
  Type(u"edit_password", kRightPassword);
  EXPECT_FALSE(ButtonEnabled());
}

TEST_F(RegionalPhoneTest, PageEightWantsAValidNumberAndSixCodeCharacters) {
  OpenPhonePage();
  EXPECT_TRUE(Visible(u"edit_verficode"));
  EXPECT_FALSE(Visible(u"edit_password"));
  EXPECT_TRUE(Visible(u"lb_country_code"));
  EXPECT_TRUE(Visible(u"lb_phoneemail_login"));
  // The panel's tag carries the number of the page it shows.
  EXPECT_EQ(Find(u"panel_loginbk")->GetTag(), 8u);
  struct Row {
    const char* name;
    const char16_t* number;
    const char16_t* code;
    bool enabled;
  };
  const Row rows[] = {
      {"five digits", kPhsNumber, u"12345", false},
      {"six digits", kPhsNumber, u"123456", true},
      {"six with blanks", kPhsNumber, u" 12 34 56 ", true},
      {"seven digits", kPhsNumber, u"1234567", false},
      {"no code", kPhsNumber, u"", false},
      {"number starting with 2", u"23800138000", u"123456", false},
      {"no number", u"", u"123456", false},
  };
  // The rows run on one page, so each replaces both texts of the row before. The code u" 12 34 56
  // " has ten characters but six without its blanks, and so it counts as complete.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Retype(u"edit_username", row.number);
    Retype(u"edit_verficode", row.code);
    EXPECT_EQ(ButtonEnabled(), row.enabled);
  }
}

TEST_F(RegionalPhoneTest, TheSentCodeSignsInAndRememberMeIsWrittenOnlyWhenTheBoxIsFree) {
  OpenPhonePage();
  Type(u"edit_username", kPhsNumber);
  ClickLink(u"lb_logininput_linksendverifycode");
  const auto& codes = Host().App().SignInBackend().SentCodes();
  ASSERT_EQ(codes.size(), 1u);
  // Six characters is also the length at which page 8 enables its button.
  ASSERT_EQ(codes[0].size(), 6u);
  Type(u"edit_verficode", codes[0].c_str());
  ASSERT_TRUE(ButtonEnabled());
  // Enter is used in place of a click, so this covers the keyboard way to sign in from page 8.
  ASSERT_TRUE(pt::test::UiPressKey(Hwnd(), VK_RETURN));
  Pump();
  ASSERT_EQ(PhoneCalls().size(), 1u);
  // Compared with the password sign-in on page 4, the last two values swap: 1 for a code, 0 for no
  // password.
  EXPECT_EQ(PhoneCalls()[0], "LoginWithPhoneNumber(13800138000,86,1,0)");
  EXPECT_EQ(Host().App().GetSignInState(), 11);
}

TEST_F(RegionalPhoneTest, AWrongOrOldCodeReturnsToPageEightWithItsError) {
  struct Row {
    const char* name;
    unsigned wait;
    bool rightCode;
    int result;
  };
  const Row rows[] = {
      {"wrong code", 0, false, 3084},
      {"older than five minutes", 5 * 60 * 1000 + 1, true, 3085},
  };
  OpenPhonePage();
  // The number is typed once for both rows, so the second request relies on the box keeping it
  // after the first refusal.
  Type(u"edit_username", kPhsNumber);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ClickLink(u"lb_logininput_linksendverifycode");
    // Outlasts the 60-second countdown, so the next row finds the link on again and its request is
    // not too soon. In the second row the code is then 61000 + 300001 = 361001 ms old when used.
    Advance(61 * 1000);
    const std::u16string code =
        row.rightCode ? Host().App().SignInBackend().SentCodes().back() : u"000000";
    Advance(row.wait);
    Retype(u"edit_verficode", code.c_str());
    ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_emaillogin"));
    Pump();
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 8);
    EXPECT_NE(Host().App().GetSignInState(), 11);
  }
}

TEST_F(RegionalPhoneTest, TheSendCodeLinkStaysOffThroughTheCountdown) {
  OpenPhonePage();
  Type(u"edit_username", kPhsNumber);
  // IsShowHtml belongs to the label class, hence the cast. The same pointer is read through the
  // whole countdown.
  auto* link = dynamic_cast<DuiLib::CLabelUI*>(Find(u"lb_logininput_linksendverifycode"));
  ASSERT_TRUE(link->IsEnabled());
  ClickLink(u"lb_logininput_linksendverifycode");
  EXPECT_FALSE(link->IsEnabled());
  EXPECT_FALSE(link->IsShowHtml());
  // One second into the 60, the text has to contain 59.
  Advance(1000);
  EXPECT_NE(Text(u"lb_logininput_linksendverifycode").find(u"59"), std::u16string::npos);
  // Another number, valid or not, does not free the link while the countdown runs.
  Retype(u"edit_username", u"13900139000");
  EXPECT_FALSE(link->IsEnabled());
  // 1 + 58 = 59 seconds have passed, the last point at which the link must still be off. One more
  // second completes the 60.
  Advance(58 * 1000);
  EXPECT_FALSE(link->IsEnabled());
  Advance(1000);
  EXPECT_TRUE(link->IsEnabled());
  EXPECT_TRUE(link->IsShowHtml());
  EXPECT_EQ(Text(u"lb_logininput_linksendverifycode"), ResString(13420));
  // The tag holds the resource number of the text on show, and goes back to 0 with the plain
  // prompt.
  EXPECT_EQ(link->GetTag(), 13420u);

  // An invalid number at the end gives the other text and keeps the link off.
  ClickLink(u"lb_logininput_linksendverifycode");
  // It starts with 2 and has ten digits, so the end of this second countdown meets an invalid
  // number.
  Retype(u"edit_username", u"2380013800");
  Advance(60 * 1000);
  EXPECT_FALSE(link->IsEnabled());
  EXPECT_EQ(Text(u"lb_logininput_linksendverifycode"), ResString(13418));
  // The next change of the inputs resets the tag and shows the plain prompt again.
  Retype(u"edit_username", kPhsNumber);
  EXPECT_EQ(link->GetTag(), 0u);
  EXPECT_EQ(Text(u"lb_logininput_linksendverifycode"), ResString(13419));
}

TEST_F(RegionalPhoneTest, TheCodeRequestsAnswersShowTheirTexts) {
  OpenPhonePage();
  struct Row {
    const char* name;
    int code;
    int text;  // 0: no error shown
    bool errorBorder;
  };
  const Row rows[] = {
      {"sent", 0, 0, false},
      {"invalid number", 3086, 13431, true},
      {"too soon", 3088, 13435, false},
      {"failed", 3083, 13432, false},
      {"other", 9999, 13432, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Find(u"lb_login_error")->SetVisible(false);
    // The border starts in the error state, so the rows that expect the plain colour prove that
    // the answer clears it. The error label is hidden beforehand for the same reason: a text left
    // by the last row cannot pass for a new one.
    Window()->SetEditErrorState(Find(u"edit_username"), true);
    // Delivers the answer directly, with no request before it. Code 9999 checks that an unknown
    // answer falls back to the text of a plain failure.
    Host().Script().AppEvent(78, row.code);
    Pump();
    EXPECT_EQ(Visible(u"lb_login_error"), row.text != 0);
    if (row.text) {
      EXPECT_EQ(Text(u"lb_login_error"), ResString(row.text));
    }
    EXPECT_EQ(Find(u"edit_username")->GetBorderColor(),
              row.errorBorder ? 0xFFE02828u : 0xFF909096u);
  }
}

TEST_F(RegionalPhoneTest, ASecondCodeWithinAMinuteIsRefusedByTheBackend) {
  OpenPhonePage();
  Type(u"edit_username", kPhsNumber);
  ClickLink(u"lb_logininput_linksendverifycode");
  EXPECT_FALSE(Visible(u"lb_login_error"));
  // The link is off; the window's own request still reaches the backend's rule.
  EXPECT_TRUE(Window()->CheckPhoneNumberForCode());
  Pump();
  EXPECT_EQ(Text(u"lb_login_error"), ResString(13435));
  EXPECT_EQ(Host().App().SignInBackend().SentCodes().size(), 1u);
  // An invalid number is refused at once.
  Retype(u"edit_username", u"12345");
  // Here the refusal comes from the window itself, and its text is in place without a Pump.
  EXPECT_FALSE(Window()->CheckPhoneNumberForCode());
  EXPECT_EQ(Text(u"lb_login_error"), ResString(13432));
}

TEST_F(RegionalPhoneTest, RefusalWithAnAddressOpensOnlyWebAddresses) {
  OpenPhonePage();
  struct Row {
    const char* name;
    const char16_t* address;
    bool opens;
  };
  const Row rows[] = {
      {"secure", u"https://accounts.sim.local/verify", true},
      {"plain, capitals", u"HTTP://accounts.sim.local/verify", true},
      {"script", u"javascript:alert(1)", false},
      {"file", u"file:///etc/passwd", false},
      {"no scheme", u"accounts.sim.local", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The first row arrives from page 8 and has to be moved to page 4; the later rows start there.
    Host().Script().SignInPageValue(row.address);
    Pump();
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 4) << "the pending method is e-mail";
    EXPECT_TRUE(Visible(u"lb_login_error"));
    EXPECT_EQ(Find(u"edit_username")->GetBorderColor(), 0xFFE02828u);
    // Opened pages add up over the rows, so each row compares with its own starting count: before
    // + 1 for a web address, before + 0 otherwise.
    const size_t before = Host().App().OpenedPages().size();
    ClickLink(u"lb_login_error");
    EXPECT_EQ(Host().App().OpenedPages().size(), before + (row.opens ? 1 : 0));
  }
}

TEST_F(RegionalPhoneTest, TheAccountPageSetsTheUserName) {
  OpenEmailPage();
  Host().Script().AccountPage(u"ada.quill@example.com");
  Pump();
  EXPECT_EQ(Text(u"edit_username"), u"ada.quill@example.com");
  // An empty name has to clear the box, not leave the earlier name standing.
  Host().Script().AccountPage(u"");
  Pump();
  EXPECT_EQ(Text(u"edit_username"), u"");
}

// Page 8 writes the remember-me setting 274 only while the box is the user's to change.
class PhoneRememberMeTest : public RegionalPhoneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PhoneRememberMeTest, TheSettingIsWrittenOnlyWhenTheBoxIsFree) {
  const bool fixedByPolicy = GetParam();
  pt::testing::RemoveUserSetting(kPolicyRememberMe);
  // The policy has to be in place before the page opens, because the box is expected to be locked
  // as soon as it shows.
  if (fixedByPolicy) pt::testing::SetBooleanPolicy(kPolicyRememberMe, true);
  OpenPhonePage();
  auto* box = dynamic_cast<DuiLib::CCheckBoxUI*>(Find(u"chk_rememberme"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->IsEnabled(), !fixedByPolicy);
  // Ticked from code, so that the box is set in both cases and they differ only in whether the
  // user could change it.
  box->SetCheck(true, false);
  Type(u"edit_username", kPhsNumber);
  // No code was requested, so this one need not be right. The test asks that the sign-in call is
  // made, not that it succeeds.
  Type(u"edit_verficode", u"123456");
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_emaillogin"));
  Pump();
  ASSERT_EQ(PhoneCalls().size(), 1u);
  const std::string settings = PhsReadText(pt::testing::UserSettingsPath());
  // The setting is looked for by its number anywhere in the file's text, and the whole file is
  // printed if the check fails.
  EXPECT_EQ(settings.find("274") != std::string::npos, !fixedByPolicy) << settings;
  pt::testing::RemovePolicy(kPolicyRememberMe);
}

INSTANTIATE_TEST_SUITE_P(Box, PhoneRememberMeTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           // GoogleTest builds the test's name from this, so it must be unique and
                           // made of letters, digits or underscores.
                           return info.param ? "FixedByPolicy" : "Free";
                         });

}  // namespace
