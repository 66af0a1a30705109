// The e-mail sign-in on the simulated backend, through the user's clicks and typing: the
// remember-me box from the administrator's policy, the sign-in button's state, a wrong and a
// right password, and the hand-over to the main window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SignInFixture.h"
#include "account/FTEWindowExTestApi.h"
#include "account/signin/FTEWindowEx.h"
#include "duilib/UIlib.h"
#include "module/YLWndContainer.h"
#include "sim/SimScript.h"
#include "sim/SinkTable.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/ResString.h"
#include "support/platform/UiInput.h"
#include "testing/Drawing.h"
#include "testing/Policies.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using pt::test::kEmail;
using pt::test::kPolicyRememberMe;
using pt::test::kRightPassword;
using pt::test::ResString;

constexpr char16_t kWrongPassword[] = u"not-the-password";

class EmailSignInTest : public pt::test::SignInFixture {
 protected:
  // Shows the sign-in window and opens the e-mail page, as the user does.
  void OpenEmailPage() {
    Provider()->ShowMainWindow(0, 0, 0);
    Pump();
    ASSERT_TRUE(IsWindowVisible(Hwnd()));
    ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_startlogin"));
    ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 4);
  }
  void Type(const char16_t* name, const char16_t* text) {
    ASSERT_TRUE(pt::test::UiType(Hwnd(), name, text));
  }
  bool ButtonEnabled() { return Find(u"btn_emaillogin")->IsEnabled(); }
};

TEST_F(EmailSignInTest, RememberMeFollowsPolicy274OnTheFirstShowOnly) {
  struct Row {
    const char* name;
    int admin;  // -1: not set by the administrator
    int user;   // -1: no user setting
    bool checked;
    bool enabled;
  };
  const Row rows[] = {
      {.name = "nothing set", .admin = -1, .user = -1, .checked = false, .enabled = true},
      {.name = "the user's choice", .admin = -1, .user = 1, .checked = true, .enabled = true},
      {.name = "fixed on by the administrator",
       .admin = 1,
       .user = -1,
       .checked = true,
       .enabled = false},
      {.name = "fixed off by the administrator",
       .admin = 0,
       .user = 1,
       .checked = false,
       .enabled = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::RemovePolicy(kPolicyRememberMe);
    pt::testing::RemoveUserSetting(kPolicyRememberMe);
    if (row.admin >= 0) pt::testing::SetBooleanPolicy(kPolicyRememberMe, row.admin == 1);
    if (row.user >= 0) pt::testing::SetBooleanUserSetting(kPolicyRememberMe, row.user == 1);
    // A fresh window reads the policy when first shown.
    DestroyWindow(Hwnd());
    Container()->InitWindows();
    ASSERT_NE(Window(), nullptr);
    OpenEmailPage();
    auto* box = dynamic_cast<DuiLib::CCheckBoxUI*>(Find(u"chk_rememberme"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetCheck(), row.checked);
    EXPECT_EQ(box->IsEnabled(), row.enabled);

    // Later showings leave the box as the user left it.
    pt::testing::SetBooleanPolicy(kPolicyRememberMe, !row.checked);
    ShowWindow(Hwnd(), SW_HIDE);
    Window()->ShowWindow(SW_SHOW);
    Pump();
    EXPECT_EQ(box->GetCheck(), row.checked);
    EXPECT_EQ(box->IsEnabled(), row.enabled);
  }
  pt::testing::RemovePolicy(kPolicyRememberMe);
}

TEST_F(EmailSignInTest, TheButtonIsOnOnlyForAValidAddressWithAPassword) {
  OpenEmailPage();
  struct Row {
    const char* name;
    const char16_t* user;
    const char16_t* password;
    bool enabled;
  };
  const Row rows[] = {
      {"both empty", u"", u"", false},
      {"address only", kEmail, u"", false},
      {"password only", u"", u"pw", false},
      {"blank password", kEmail, u"   ", false},
      {"invalid address", u"ada@localhost", u"pw", false},
      {"address with blanks around", u"  ada.quill@example.com  ", u"pw", true},
      {"valid", kEmail, u"pw", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Find(u"edit_username")->SetText(u"");
    Find(u"edit_password")->SetText(u"");
    if (*row.user) Type(u"edit_username", row.user);
    if (*row.password) Type(u"edit_password", row.password);
    EXPECT_EQ(ButtonEnabled(), row.enabled);
  }
}

TEST_F(EmailSignInTest, AWrongPasswordWaitsThenShowsItsErrorOnTheEmailPage) {
  // The page's own answer only: no captcha follows this wrong password.
  Host().Script().SetCaptchaAfterFailures(0);
  OpenEmailPage();
  Type(u"edit_username", kEmail);
  Type(u"edit_password", kWrongPassword);
  sim::SimHost::ClearSinkCalls();
  // The click's own pumping already delivers the answer: the waiting page was passed.
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_emaillogin"));
  EXPECT_EQ(Text(u"lb_waitinginfo"), ResString(2010));

  Pump();
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.LoginWithEmailFailed"));
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 4);
  DuiLib::CControlUI* error = Find(u"lb_login_error");
  EXPECT_TRUE(error->IsVisible());
  EXPECT_EQ(Text(u"lb_login_error"), ResString(13163));
  EXPECT_EQ(Find(u"edit_password")->GetBorderColor(), 0xFFE02828u) << "error borders";
  EXPECT_TRUE(IsWindowVisible(Hwnd()));
  EXPECT_EQ(Container()->GetMode(), 0);
  // The failure keeps nothing: no credentials are remembered.
  WCHAR user[64] = {}, password[64] = {};
  EXPECT_FALSE(Host().App().GetSavedCredentials(user, 64, password, 64));
}

TEST_F(EmailSignInTest, TheRightPasswordHandsOverToTheMainWindow) {
  OpenEmailPage();
  auto* box = dynamic_cast<DuiLib::CCheckBoxUI*>(Find(u"chk_rememberme"));
  ASSERT_NE(box, nullptr);
  box->SetCheck(true, false);
  Type(u"edit_username", kEmail);
  Type(u"edit_password", kRightPassword);
  ASSERT_TRUE(ButtonEnabled());
  sim::SimHost::ClearSinkCalls();
  // Return in the password edit submits.
  ASSERT_TRUE(pt::test::UiPressKey(Hwnd(), VK_RETURN));
  EXPECT_EQ(Text(u"lb_waitinginfo"), ResString(2010));
  EXPECT_EQ(Host().App().SignInBackend().Reporter().events.size(), 0u)
      << "Return submits without the button's report";

  Pump();
  Pump();
  // The signed-in module then fetches the emoji pack the backend announces.
  EXPECT_EQ(sim::SimHost::SinkCalls(),
            sim::SinkOpsForAll({"app.LoginWithEmail", "messenger.DownloadFileByUrl"}));
  EXPECT_EQ(Host().App().GetSignInState(), 100);
  EXPECT_TRUE(Host().App().IsSignedIn());
  EXPECT_EQ(Container()->GetMode(), 1);
  EXPECT_TRUE(Provider()->IsWindowOfKindVisible(1));
  EXPECT_FALSE(IsWindowVisible(Hwnd()));
  // Remember-me kept the pair in the backend.
  WCHAR user[64] = {}, password[64] = {};
  EXPECT_TRUE(Host().App().GetSavedCredentials(user, 64, password, 64));
  EXPECT_EQ(std::u16string(user), kEmail);
}

TEST_F(EmailSignInTest, TheButtonReportsTheSubmissionAndThePasswordIsNeverShown) {
  OpenEmailPage();
  Type(u"edit_username", kEmail);
  Type(u"edit_password", kRightPassword);
  HDC dc = pt::CreateRecordingDC(600, 400, 96);
  Window()->GetPaintManager()->GetRoot()->DoPaint(dc, {0, 0, 600, 400});
  for (const std::u16string& text : pt::testing::Texts(dc))
    EXPECT_EQ(text.find(kRightPassword), std::u16string::npos) << pt::Utf16ToUtf8(text);
  DeleteDC(dc);
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_emaillogin"));
  const auto& events = Host().App().SignInBackend().Reporter().events;
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, 6);
  // The backend saw the address, never a password, in its record.
  ASSERT_EQ(Host().App().SignInBackend().requests.size(), 1u);
  EXPECT_EQ(Host().App().SignInBackend().requests[0], kEmail);
  Pump();
  Pump();
  for (const std::string& call : sim::SimHost::SinkCalls())
    EXPECT_EQ(call.find("Quill-demo"), std::string::npos);
}

TEST_F(EmailSignInTest, RefusalsAnswerAtOnceAndOnlyATypingRefusalMarksTheInputs) {
  // A policy's refusal shows its message and leaves the inputs unmarked, as the phone path
  // does; any other refusal marks them.
  struct Row {
    const char* name;
    int refusal;  // 0: by the allowed domains
    const char16_t* domains;
    UINT message;  // 0: no message box
    bool borders;
  };
  const Row rows[] = {
      {.name = "method not allowed (6002)",
       .refusal = 6002,
       .domains = u"",
       .message = 12286,
       .borders = false},
      {.name = "method not allowed (6003)",
       .refusal = 6003,
       .domains = u"",
       .message = 12286,
       .borders = false},
      {.name = "single sign-on required (6005)",
       .refusal = 6005,
       .domains = u"",
       .message = 12287,
       .borders = false},
      {.name = "domain not allowed, with its list",
       .refusal = 0,
       .domains = u"other.example&third.example",
       .message = 12285,
       .borders = false},
      {.name = "domain not allowed, no list",
       .refusal = 6001,
       .domains = u"",
       .message = 0,
       .borders = true},
      {.name = "another refusal", .refusal = 1006, .domains = u"", .message = 0, .borders = true},
  };
  OpenEmailPage();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().App().SignInBackend().Options().allowedDomains = row.domains;
    if (row.refusal) Host().Script().RefuseNextLogin(row.refusal);
    Window()->SetInputErrorState(false);
    Find(u"edit_username")->SetText(u"");
    Type(u"edit_username", kEmail);
    Type(u"edit_password", kRightPassword);
    sim::SimHost::ClearSinkCalls();
    ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_emaillogin"));
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 4);
    EXPECT_EQ(Find(u"edit_password")->GetBorderColor() == 0xFFE02828u, row.borders);
    const std::u16string message = Message();
    if (row.message) {
      EXPECT_NE(message.find(ResString(row.message)), std::u16string::npos)
          << pt::Utf16ToUtf8(message);
    } else {
      EXPECT_EQ(message, u"");
    }
    CloseMessage();
    EXPECT_TRUE(sim::SimHost::SinkCalls().empty()) << "a refusal raises nothing";
  }
}

}  // namespace
