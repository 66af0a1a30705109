// What the sign-in window does with the backend's answers, driven through the simulated app
// module's sink calls and the hub: the result table, the special refusals, the update page,
// the error label's height, the hub notifications, retry, resuming and the pending pair.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SignInFixture.h"
#include "account/FTEWindowExTestApi.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "account/signin/FTEWindowEx.h"
#include "duilib/UIlib.h"
#include "module/NotificationCenter.h"
#include "module/YLWndContainer.h"
#include "sim/SinkTable.h"
#include "support/module/EditionHookTestApi.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/ResString.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

class CFTEWindowExResultsTestApi {
 public:
  // Writes the window's pending method directly, so a test can deliver an answer as if any sign-in
  // method had asked for it, without starting a request. The value steers the outcome: code 1001
  // leads to page 4 for method 2 and to page 8 for method 5.
  static void SetPendingMethod(CFTEWindowEx* window, int method) {
    window->m_nPendingMethod = method;
  }
};

namespace {

using pt::test::kEmail;
using pt::test::kRightPassword;
using pt::test::ResString;

// Compared as a whole with the control's border colour, so a different shade or alpha value counts
// as no error border.
constexpr DWORD kErrorBorder = 0xFFE02828;

// Builds the text expected for a code without wording of its own. String 13442 serves as the
// format and has to contain a single integer conversion. Coded(4242), for example, is that string
// with 4242 put in.
std::u16string Coded(int code) {
  WCHAR text[256] = {};
  swprintf(text, 256, ResString(13442).c_str(), code);
  return text;
}

// Tests of how the window answers the backend. Each starts with the window shown on its start
// page, then either scripts an answer and pumps, or sends a hub notification and reads the page at
// once.
class SignInResultsTest : public pt::test::SignInFixture {
 protected:
  void SetUp() override {
    // The base comes first, because the provider used on the next line belongs to the module that
    // it starts.
    SignInFixture::SetUp();
    Provider()->ShowMainWindow(0, 0, 0);
    Pump();
  }
  void TearDown() override {
    // The message box is closed while the module is still running, since it is found through the
    // module's window container. The base, which ends the module, has to come last.
    CloseMessage();
    SignInFixture::TearDown();
  }
  bool Bordered(const char16_t* name) { return Find(name)->GetBorderColor() == kErrorBorder; }
  // The notification is handled within this call. Tests therefore read the new page right after
  // it, and pump only for what the handler has queued.
  void Hub(UINT id, WPARAM v1 = 0, LPARAM v2 = 0) {
    CNotificationCenter::GetInstance()->SendNotification(id, v1, v2);
  }
  // Works only from the start page, where the button is, and so has to come before anything that
  // changes the page.
  void OpenEmailPage() {
    ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_startlogin"));
    ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 4);
  }
  // Signs in with the right password and remember-me, so the backend keeps the pair.
  void SignInRemembered() {
    OpenEmailPage();
    auto* box = dynamic_cast<DuiLib::CCheckBoxUI*>(Find(u"chk_rememberme"));
    ASSERT_NE(box, nullptr);
    box->SetCheck(true, false);
    ASSERT_TRUE(pt::test::UiType(Hwnd(), u"edit_username", kEmail));
    ASSERT_TRUE(pt::test::UiType(Hwnd(), u"edit_password", kRightPassword));
    ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_emaillogin"));
    Pump();
    Pump();
    ASSERT_TRUE(Host().App().IsSignedIn());
  }
};

TEST_F(SignInResultsTest, EveryResultCodeShowsItsPageTextAndBorders) {
  // The values are bits, so one row can name several edits: 1 + 2 + 4 gives kAll, 7. Each edit is
  // tested against its own bit. For code 3086 only kUser is set, so the password and code edits
  // are required to have no error border.
  enum Borders { kNone = 0, kUser = 1, kPassword = 2, kCode = 4, kAll = 7 };
  struct Row {
    const char* name;
    int method;  // the pending method of the request
    int startPage;
    int code;
    int page;
    std::u16string error;    // "lb_login_error", empty: hidden
    std::u16string message;  // the plain message box
    int borders;
  };
  // The pending method picks the page and sometimes the text. Code 1042 gives string 13489 for
  // method 5, 13487 for method 6 and 13488 for method 8, while methods 2 and 7 fall back to the
  // coded text. Code 1051 ignores the method and goes to page 4 even for 5. The last two rows
  // differ only in their start page: code 4242 leaves the waiting page for page 4, but stays on
  // the error page without showing the label.
  const Row rows[] = {
      {.name = "wrong password",
       .method = 2,
       .startPage = 5,
       .code = 1001,
       .page = 4,
       .error = ResString(13163),
       .message = u"",
       .borders = kAll},
      {.name = "unknown account",
       .method = 2,
       .startPage = 5,
       .code = 1002,
       .page = 4,
       .error = ResString(13163),
       .message = u"",
       .borders = kAll},
      {.name = "the phone-code page for method 5",
       .method = 5,
       .startPage = 5,
       .code = 1001,
       .page = 8,
       .error = ResString(13163),
       .message = u"",
       .borders = kAll},
      {.name = "locked",
       .method = 2,
       .startPage = 5,
       .code = 1019,
       .page = 4,
       .error = ResString(12013),
       .message = u"",
       .borders = kNone},
      {.name = "not linked, e-mail",
       .method = 2,
       .startPage = 5,
       .code = 1042,
       .page = 4,
       .error = Coded(1042),
       .message = u"",
       .borders = kNone},
      {.name = "not linked, phone code",
       .method = 5,
       .startPage = 5,
       .code = 1042,
       .page = 8,
       .error = ResString(13489),
       .message = u"",
       .borders = kNone},
      {.name = "not linked, WeChat",
       .method = 6,
       .startPage = 5,
       .code = 1042,
       .page = 4,
       .error = ResString(13487),
       .message = u"",
       .borders = kNone},
      {.name = "not linked, QQ has no text of its own",
       .method = 7,
       .startPage = 5,
       .code = 1042,
       .page = 4,
       .error = Coded(1042),
       .message = u"",
       .borders = kNone},
      {.name = "not linked, Alipay",
       .method = 8,
       .startPage = 5,
       .code = 1042,
       .page = 4,
       .error = ResString(13488),
       .message = u"",
       .borders = kNone},
      {.name = "1049 has no row",
       .method = 2,
       .startPage = 5,
       .code = 1049,
       .page = 4,
       .error = Coded(1049),
       .message = u"",
       .borders = kNone},
      {.name = "type refused, always page 4",
       .method = 5,
       .startPage = 5,
       .code = 1051,
       .page = 4,
       .error = ResString(13160),
       .message = u"",
       .borders = kNone},
      {.name = "signed in elsewhere",
       .method = 2,
       .startPage = 5,
       .code = 1139,
       .page = 4,
       .error = ResString(14339),
       .message = u"",
       .borders = kNone},
      {.name = "too many attempts",
       .method = 2,
       .startPage = 5,
       .code = 2025,
       .page = 4,
       .error = u"",
       .message = ResString(12014),
       .borders = kNone},
      {.name = "too many attempts, again",
       .method = 2,
       .startPage = 5,
       .code = 2026,
       .page = 4,
       .error = u"",
       .message = ResString(12014),
       .borders = kNone},
      {.name = "any input wrong",
       .method = 2,
       .startPage = 5,
       .code = 2029,
       .page = 4,
       .error = ResString(13446),
       .message = u"",
       .borders = kAll},
      {.name = "code wrong",
       .method = 5,
       .startPage = 5,
       .code = 3084,
       .page = 8,
       .error = ResString(13433),
       .message = u"",
       .borders = kCode},
      {.name = "code expired",
       .method = 5,
       .startPage = 5,
       .code = 3085,
       .page = 8,
       .error = ResString(13434),
       .message = u"",
       .borders = kCode},
      {.name = "phone invalid",
       .method = 5,
       .startPage = 5,
       .code = 3086,
       .page = 8,
       .error = ResString(13431),
       .message = u"",
       .borders = kUser},
      // Continue is clicked for the user; with nothing typed nor stored it stays on page 7.
      {.name = "single sign-on continues",
       .method = 3,
       .startPage = 5,
       .code = 2011,
       .page = 7,
       .error = u"",
       .message = u"",
       .borders = kNone},
      {.name = "unlisted code",
       .method = 2,
       .startPage = 5,
       .code = 4242,
       .page = 4,
       .error = Coded(4242),
       .message = u"",
       .borders = kNone},
      {.name = "unlisted code on the error page",
       .method = 2,
       .startPage = 6,
       .code = 4242,
       .page = 6,
       .error = u"",
       .message = u"",
       .borders = kNone},
  };
  CEditionHookTestApi hooks;
  pt::testing::SetScreenReaderRunning(true);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ClearAccAnnouncements();
    CloseMessage();
    // The rows share one window, so borders, label and message box are reset before each.
    // Otherwise the borders left by "wrong password" would still be there for "locked", which
    // expects none.
    Window()->SetInputErrorState(false);
    Find(u"lb_login_error")->SetVisible(false);
    Window()->ShowPage(row.startPage, 1);
    // This has to be in place before the code is delivered, because the window consults it while
    // handling the answer.
    CFTEWindowExResultsTestApi::SetPendingMethod(Window(), row.method);
    hooks.Clear();
    Host().Script().SignIn(row.code);
    Pump();
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), row.page);
    EXPECT_EQ(Visible(u"lb_login_error"), !row.error.empty());
    // A hidden label may still hold the text of an earlier row, so its text is compared only when
    // the row expects it to be visible.
    if (!row.error.empty()) {
      EXPECT_EQ(Text(u"lb_login_error"), row.error);
    }
    EXPECT_EQ(Message(), row.message);
    EXPECT_EQ(Bordered(u"edit_username"), (row.borders & kUser) != 0);
    EXPECT_EQ(Bordered(u"edit_password"), (row.borders & kPassword) != 0);
    EXPECT_EQ(Bordered(u"edit_verficode"), (row.borders & kCode) != 0);
    // The hooks were cleared right before the answer, so a single call also shows that the code
    // was not reported twice. The code travels as the second argument.
    const auto reported = hooks.CallsOf(2, 51);
    ASSERT_EQ(reported.size(), 1u) << "event 51 after every code";
    EXPECT_EQ(reported[0].args[1], row.code);
    // A login error is read out too, later when the user name edit holds the focus.
    if (!row.error.empty()) {
      // The clock is moved well ahead instead of by an exact delay, and a match anywhere in the
      // list counts. The test thus pins what is read out, not when or in which order.
      Advance(5000);
      bool said = false;
      for (const auto& a : pt::testing::AccAnnouncements()) said = said || a.text == row.error;
      EXPECT_TRUE(said);
    }
  }
  // Switched off again so that the setting does not carry over into tests that run later.
  pt::testing::SetScreenReaderRunning(false);
}

TEST_F(SignInResultsTest, AccountUnusableOffersOkBackToTheSignInPage) {
  Window()->ShowPage(5, 1);
  Host().Script().SignIn(1041);
  Pump();
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 6);
  EXPECT_FALSE(Visible(u"btn_waitingback"));
  EXPECT_TRUE(Visible(u"btn_retry"));
  // The text decides what the click does. With string 2023 the button leads back to the sign-in
  // page, here page 4, where the retry text would repeat the request.
  EXPECT_EQ(Text(u"btn_retry"), ResString(2023));
  EXPECT_EQ(Text(u"lb_errorinfo"), ResString(13463));
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_retry"));
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 4);
}

TEST_F(SignInResultsTest, SpecialRefusalsShowTheirMessage) {
  struct Row {
    const char* name;
    int code;
    // The prefix puts string 12286 on a line above the domain list. It matters only for 6001: the
    // 6003 row sets it too and still expects 12286 just once.
    bool prefix;
    const char16_t* domains;
    bool shown;
    std::u16string message;
  };
  // Each domain ends with its own line break, the last one included. The first row's text splits
  // at "&" into " a.example ", two blanks, " b.example" and an empty part. Trimming leaves two
  // names, and these give exactly this string.
  const std::u16string lines = u"a.example\r\nb.example\r\n";
  const Row rows[] = {
      {.name = "domains, trimmed, empty parts dropped",
       .code = 6001,
       .prefix = false,
       .domains = u" a.example &  & b.example&",
       .shown = true,
       .message = ResString(12285) + u"\r\n" + lines},
      {.name = "domains with the prefix",
       .code = 6001,
       .prefix = true,
       .domains = u"a.example&b.example",
       .shown = true,
       .message = ResString(12286) + u"\r\n" + ResString(12285) + u"\r\n" + lines},
      {.name = "no domains: nothing",
       .code = 6001,
       .prefix = true,
       .domains = u"",
       .shown = false,
       .message = u""},
      {.name = "only separators: nothing",
       .code = 6001,
       .prefix = false,
       .domains = u" & ",
       .shown = false,
       .message = u""},
      {.name = "method refused",
       .code = 6002,
       .prefix = false,
       .domains = u"",
       .shown = true,
       .message = ResString(12286)},
      {.name = "method refused, other",
       .code = 6003,
       .prefix = true,
       .domains = u"",
       .shown = true,
       .message = ResString(12286)},
      {.name = "SSO required",
       .code = 6005,
       .prefix = false,
       .domains = u"",
       .shown = true,
       .message = ResString(12287)},
      {.name = "not special",
       .code = 1001,
       .prefix = false,
       .domains = u"a.example",
       .shown = false,
       .message = u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CloseMessage();
    // The list has to be set before the call, as the window looks it up while building the
    // message. The last row keeps a domain in place to show that code 1001 is turned down for its
    // code and not for an empty list.
    Host().App().SignInBackend().Options().allowedDomains = row.domains;
    // The result tells the caller whether a message was shown. It is false for a code that is not
    // special, and also for 6001 when no domain is left to name.
    EXPECT_EQ(Window()->ShowSpecialLoginError(row.code, row.prefix), row.shown);
    EXPECT_EQ(Message(), row.message);
  }
}

TEST_F(SignInResultsTest, UpdateRequiredPicksItsTextAndButton) {
  struct Row {
    const char* name;
    bool webOnly;
    const char16_t* version;
    std::u16string message;
    bool retryVisible;
  };
  // With a version the text has two lines: string 12691 with the version put in, then a closing
  // line that depends on whether the update is offered here (12693) or on the web only (12694).
  // Without a version a single string replaces both.
  auto versioned = [](const char16_t* version, UINT tail) {
    WCHAR text[256] = {};
    swprintf(text, 256, ResString(12691).c_str(), version);
    return std::u16string(text) + u"\n" + ResString(tail);
  };
  const Row rows[] = {
      {.name = "update offered, no version",
       .webOnly = false,
       .version = u"",
       .message = ResString(12695),
       .retryVisible = true},
      {.name = "update offered, with version",
       .webOnly = false,
       .version = u"7.1.0",
       .message = versioned(u"7.1.0", 12693),
       .retryVisible = true},
      {.name = "web only, no version",
       .webOnly = true,
       .version = u"",
       .message = ResString(12696),
       .retryVisible = false},
      {.name = "web only, with version",
       .webOnly = true,
       .version = u"7.1.0",
       .message = versioned(u"7.1.0", 12694),
       .retryVisible = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Window()->ShowPage(5, 1);
    Host().Script().SetWebUpdateOnly(row.webOnly ? 1 : 0);
    Host().Script().SetLatestVersion(row.version);
    // The window chooses its text and button when the answer arrives, so both script settings
    // above have to be made first.
    Host().Script().SignIn(407);
    Pump();
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 6);
    EXPECT_EQ(Text(u"lb_errorinfo"), row.message);
    EXPECT_EQ(Visible(u"btn_retry"), row.retryVisible);
    // This state follows the button and not the page. A web-only refusal shows the same page 6,
    // yet does not count as an update the user can start from here.
    EXPECT_EQ(Window()->IsUpdateRequiredShown(), row.retryVisible);
    if (row.retryVisible) {
      EXPECT_EQ(Text(u"btn_retry"), ResString(12032));
    }
  }
  // The update button marks the update as requested; a new 407 clears the mark.
  Host().Script().SetWebUpdateOnly(0);
  // The table ends on a web-only row, which hides the button. The answer is therefore delivered
  // again with the web-only setting off, so that there is a button to click.
  Host().Script().SignIn(407);
  Pump();
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_retry"));
  EXPECT_TRUE(Window()->IsUpdateRequested());
  Host().Script().SignIn(407);
  Pump();
  EXPECT_FALSE(Window()->IsUpdateRequested());
}

TEST_F(SignInResultsTest, AnErrorTallerThanTheLimitIsCutAndKeptAsTooltip) {
  Window()->ShowPage(6, 1);
  auto* label = dynamic_cast<DuiLib::CLabelUI*>(Find(u"lb_errorinfo"));
  ASSERT_NE(label, nullptr);
  std::u16string longText;
  // Sixty copies of a 41-character sentence make 2460 characters, far more than a label 66 high
  // can show.
  for (int i = 0; i < 60; ++i) longText += u"The server could not finish the sign-in. ";
  Window()->SetErrorInfoText(longText.c_str());
  EXPECT_EQ(label->GetFixedHeight(true), 66);
  EXPECT_EQ(std::u16string(label->GetToolTip().GetData()), longText);

  Window()->SetErrorInfoText(u"Short.");
  // The same label is used again on purpose. A short text has to undo both effects of the long
  // one, the height fixed at the limit and the tooltip, or the old error would still appear on
  // hovering.
  EXPECT_GT(label->GetFixedHeight(true), 0);
  EXPECT_LT(label->GetFixedHeight(true), 66);
  EXPECT_TRUE(label->GetToolTip().IsEmpty());
}

TEST_F(SignInResultsTest, AnErrorIsMeasuredAtTheLabelsOwnWidth) {
  // Two sentences that wrap in the label, which is narrower than the window.
  Window()->ShowPage(6, 1);
  // The height is set from the text, and Pump then lays the page out, so the position read below
  // already reflects the new height.
  Window()->SetErrorText(12585);
  Pump();
  auto* label = dynamic_cast<DuiLib::CLabelUI*>(Find(u"lb_errorinfo"));
  ASSERT_NE(label, nullptr);
  DuiLib::CPaintManagerUI* pm = label->GetManager();
  const RECT pad = label->GetTextPadding(true);
  // The width is what remains for the text inside the padding: a label 400 wide with 10 on each
  // side would give 380. The height of 9999 sets no limit, so only the wrapping decides the
  // result.
  RECT rc = {0, 0, DuiLib::RectWidth(label->GetPos()) - pad.left - pad.right, 9999};
  // Guards the premise of the test. If the label became as wide as this, the comparison would no
  // longer tell its own width from a wider one.
  ASSERT_LT(rc.right, 600);
  // The label's own font and text style are passed along so that this measurement breaks the lines
  // where the label does. DT_CALCRECT then moves the bottom edge to the height of the wrapped
  // text.
  DuiLib::CRenderEngine::DrawText(pm->GetPaintDC(), pm, rc, label->GetText(), 0, label->GetFont(),
                                  label->GetTextStyle() | DT_CALCRECT | DT_WORDBREAK);
  EXPECT_EQ(label->GetFixedHeight(true), rc.bottom - rc.top);
  // The laid-out height is checked besides the requested one, because a layout can give a control
  // less room than it asks for.
  EXPECT_EQ(DuiLib::RectHeight(label->GetPos()), rc.bottom - rc.top);
}

TEST_F(SignInResultsTest, HubNotificationsShowTheirPages) {
  struct Row {
    const char* name;
    int loginType;
    int startPage;
    UINT id;
    WPARAM value1;
    LPARAM value2;
    int page;
  };
  // The login type matters for some notifications. With 13 and value 2, type 101 leads to page 7,
  // type 102 stays where it was, and the other types listed go to page 4. With 10, type 2 shows
  // the waiting page while type 100 changes nothing.
  const Row rows[] = {
      {.name = "3 nonzero: error page",
       .loginType = 100,
       .startPage = 5,
       .id = 3,
       .value1 = 1,
       .value2 = 0,
       .page = 6},
      {.name = "3 zero: the web page",
       .loginType = 102,
       .startPage = 5,
       .id = 3,
       .value1 = 0,
       .value2 = 0,
       .page = 1},
      {.name = "4: page 3",
       .loginType = 102,
       .startPage = 5,
       .id = 4,
       .value1 = 0,
       .value2 = 0,
       .page = 3},
      {.name = "5: the return page",
       .loginType = 102,
       .startPage = 5,
       .id = 5,
       .value1 = 0,
       .value2 = 0,
       .page = 4},
      {.name = "6 from waiting: page 4",
       .loginType = 102,
       .startPage = 5,
       .id = 6,
       .value1 = 0,
       .value2 = 0,
       .page = 4},
      {.name = "6 on the start page: kept",
       .loginType = 102,
       .startPage = 0,
       .id = 6,
       .value1 = 0,
       .value2 = 0,
       .page = 0},
      {.name = "10 for Google: waiting",
       .loginType = 2,
       .startPage = 4,
       .id = 10,
       .value1 = 0,
       .value2 = 0,
       .page = 5},
      {.name = "10 for e-mail: nothing",
       .loginType = 100,
       .startPage = 4,
       .id = 10,
       .value1 = 0,
       .value2 = 0,
       .page = 4},
      {.name = "11: the return page",
       .loginType = 102,
       .startPage = 5,
       .id = 11,
       .value1 = 0,
       .value2 = 0,
       .page = 4},
      {.name = "12: error page",
       .loginType = 102,
       .startPage = 5,
       .id = 12,
       .value1 = 0,
       .value2 = 0,
       .page = 6},
      {.name = "13 value 2, e-mail",
       .loginType = 100,
       .startPage = 5,
       .id = 13,
       .value1 = 2,
       .value2 = 0,
       .page = 4},
      {.name = "13 value 2, phone",
       .loginType = 11,
       .startPage = 5,
       .id = 13,
       .value1 = 2,
       .value2 = 0,
       .page = 4},
      {.name = "13 value 2, e-mail page type",
       .loginType = 98,
       .startPage = 5,
       .id = 13,
       .value1 = 2,
       .value2 = 0,
       .page = 4},
      {.name = "13 value 2, WeChat",
       .loginType = 21,
       .startPage = 5,
       .id = 13,
       .value1 = 2,
       .value2 = 0,
       .page = 4},
      {.name = "13 value 2, SSO",
       .loginType = 101,
       .startPage = 5,
       .id = 13,
       .value1 = 2,
       .value2 = 0,
       .page = 7},
      {.name = "13 value 2, no type",
       .loginType = 102,
       .startPage = 5,
       .id = 13,
       .value1 = 2,
       .value2 = 0,
       .page = 5},
      {.name = "82: resume shows the page for an unknown type",
       .loginType = 102,
       .startPage = 5,
       .id = 82,
       .value1 = 0,
       .value2 = 0,
       .page = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().SetSignInState(row.loginType);
    // The start page is part of the case: notification 6 moves the window from page 5 to page 4,
    // but leaves it alone on page 0.
    Window()->ShowPage(row.startPage, 1);
    Hub(row.id, row.value1, row.value2);
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), row.page);
  }
  // The table compares pages only, so two of the texts are checked here. For type 2 the waiting
  // page shows string 12039, while a repeated e-mail sign-in shows 2010 in the same label.
  Host().Script().SetSignInState(2);
  Window()->ShowPage(4, 1);
  Hub(10);
  EXPECT_EQ(Text(u"lb_waitinginfo"), ResString(12039));
  Host().Script().SetSignInState(100);
  Hub(12);
  EXPECT_EQ(Text(u"lb_errorinfo"), ResString(13172));
}

TEST_F(SignInResultsTest, Hub14ShowsTheRefusalWithItsPrefixOrTheSsoPage) {
  // Only the second option differs between the two halves of this test. With 1, refusal 6005 opens
  // the single sign-on page without a message. With 0, the same refusal shows string 12287.
  Host().Script().SetLoginOptions(0, 1, 1, 0);
  Window()->ShowPage(5, 1);
  Hub(14, 0, 6005);
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 7);
  EXPECT_EQ(Message(), u"");

  Host().Script().SetLoginOptions(0, 0, 1, 0);
  Host().App().SignInBackend().Options().allowedDomains = u"a.example";
  Hub(14, 0, 6001);
  // The notification asks for the prefix, so the text equals that of a direct call with the prefix
  // set: 12286, then 12285, then one line for each domain.
  EXPECT_EQ(Message(), ResString(12286) + u"\r\n" + ResString(12285) + u"\r\na.example\r\n");
  CloseMessage();
  Hub(14, 0, 6005);
  EXPECT_EQ(Message(), ResString(12287));
}

TEST_F(SignInResultsTest, Hub13Value3SignsOut) {
  Hub(13, 3);
  Pump();
  ASSERT_EQ(Host().App().SignOuts().size(), 1u);
}

TEST_F(SignInResultsTest, RetryRepeatsTheLastRequestAndIsReported) {
  OpenEmailPage();
  ASSERT_TRUE(pt::test::UiType(Hwnd(), u"edit_username", kEmail));
  // The wrong password gives the window a completed but failed request to repeat, which also keeps
  // it from being signed in.
  ASSERT_TRUE(pt::test::UiType(Hwnd(), u"edit_password", u"wrong"));
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_emaillogin"));
  Pump();
  ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 4);
  auto& backend = Host().App().SignInBackend();
  const size_t before = backend.requests.size();
  backend.Reporter().events.clear();

  // The backend drops the connection: error page with the retry button, then hub 390 retries.
  Hub(12);
  ASSERT_EQ(Text(u"btn_retry"), ResString(2260));
  // Cleared so that the list compared below holds only the sink calls caused by the retry, not
  // those of the first attempt.
  sim::SimHost::ClearSinkCalls();
  Hub(390, 0);
  // Read before pumping, while the repeated request is still unanswered. The answer arrives with
  // the next Pump and takes the window back to page 4 with the same error as before.
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 5);
  EXPECT_EQ(Text(u"lb_waitinginfo"), ResString(2010));
  ASSERT_EQ(backend.requests.size(), before + 1);
  EXPECT_EQ(backend.requests.back(), kEmail);
  Pump();
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.LoginWithEmailFailed"));
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 4);
  EXPECT_EQ(Text(u"lb_login_error"), ResString(13163));
  ASSERT_FALSE(backend.Reporter().events.empty());
  EXPECT_EQ(backend.Reporter().events.back().first, 8);

  // Hub 390 acts only for value 0 on the error page with the retry text.
  struct Row {
    const char* name;
    int page;
    WPARAM value;
  };
  // Each row breaks just one of the conditions: the first keeps the error page but sends 1, the
  // second sends 0 but has left the error page. Notification 12 restores the full starting
  // position before either.
  const Row quiet[] = {{"other value", 6, 1}, {"not on the error page", 5, 0}};
  for (const Row& row : quiet) {
    SCOPED_TRACE(row.name);
    Hub(12);
    Window()->ShowPage(row.page, 1);
    const size_t count = backend.requests.size();
    Hub(390, row.value);
    EXPECT_EQ(backend.requests.size(), count);
  }

  // A refused retry returns to the e-mail page.
  Hub(12);
  Pump();
  Host().Script().RefuseNextLogin(5);
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_retry"));
  // The refusal comes back from the call itself, so the page has already changed without a Pump.
  // An accepted retry would stand on page 5 here.
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 4);
}

TEST_F(SignInResultsTest, ResumeSignsInWithTheKeptCredentials) {
  SignInRemembered();
  // Signed in: the refresh message resumes nothing.
  const size_t before = Host().App().SignInBackend().requests.size();
  // SendMessageW returns only after the window has handled the message, so the number of requests
  // can be compared straight away.
  SendMessageW(Hwnd(), CFTEWindowEx::kMsgRefreshPage, 0, 0);
  EXPECT_EQ(Host().App().SignInBackend().requests.size(), before);

  // Hub 82 resumes by the login type (100): the kept pair signs in again.
  sim::SimHost::ClearSinkCalls();
  Hub(82, 0);
  // The resumed request is on its way and its answer is still queued, hence the waiting page. The
  // pumps that follow deliver the answer, and only then is the list of sink calls complete.
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 5);
  Pump();
  Pump();
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.LoginByType"));
  // The kept pair is still there after the repeated sign-in.
  WCHAR user[64] = {}, password[64] = {};
  EXPECT_TRUE(Host().App().GetSavedCredentials(user, 64, password, 64));
  EXPECT_EQ(std::u16string(user), kEmail);
}

TEST_F(SignInResultsTest, ResumeRefusalsShowTheirPageOrMessage) {
  struct Row {
    const char* name;
    int refusal;  // 0: refused for want of kept credentials
    bool ssoOnly;
    int page;
    std::u16string message;
  };
  // The third and second rows carry the same refusal, 6005. It opens page 7 when single sign-on is
  // the only way left, and otherwise shows a message over the unchanged page 5.
  const Row rows[] = {
      {.name = "nothing kept", .refusal = 0, .ssoOnly = false, .page = 6, .message = u""},
      {.name = "SSO only", .refusal = 6005, .ssoOnly = true, .page = 7, .message = u""},
      {.name = "SSO required, other methods left",
       .refusal = 6005,
       .ssoOnly = false,
       .page = 5,
       .message = ResString(12287)},
      {.name = "method refused",
       .refusal = 6002,
       .ssoOnly = false,
       .page = 5,
       .message = ResString(12286)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CloseMessage();
    Host().Script().SetLoginOptions(0, row.ssoOnly ? 1 : 0, row.ssoOnly ? 1 : 0, 0);
    Host().Script().SetSignInState(11);
    Window()->ShowPage(5, 1);
    // For 0 no refusal is scripted. The module has kept no credentials in this test, and that
    // alone makes the resume fail and show the error page.
    if (row.refusal) Host().Script().RefuseNextLogin(row.refusal);
    Hub(82, 0);
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), row.page);
    EXPECT_EQ(Message(), row.message);
    if (row.page == 6) {
      EXPECT_EQ(Text(u"lb_errorinfo"), ResString(13172));
    }
  }
}

TEST_F(SignInResultsTest, Hub17FillsTheEditsFromThePendingPairOnlyWhenArmed) {
  SignInRemembered();
  Host().Script().SetSignInState(102);
  Window()->ShowPage(4, 1);
  // The user name is emptied and the password given a dummy text, so that filling the one and
  // clearing the other can both be seen.
  Find(u"edit_username")->SetText(u"");
  Find(u"edit_password")->SetText(u"typed");

  // Not armed: only the password is emptied.
  Hub(17);
  EXPECT_EQ(Text(u"edit_username"), u"");
  EXPECT_EQ(Text(u"edit_password"), u"");

  Hub(18, 1);
  Hub(17);
  EXPECT_EQ(Text(u"edit_username"), kEmail);
  // The six asterisks are a fixed placeholder. The stored password has 15 characters, so not even
  // its length can be read from the edit. The window also has to report the placeholder as not
  // typed, to tell it from the user's own input.
  EXPECT_EQ(Text(u"edit_password"), u"******") << "the remembered password is never shown";
  EXPECT_FALSE(CFTEWindowExTestApi::IsPasswordTyped(Window()));

  // Disarmed again by any other value.
  Hub(18, 0);
  // With the dummy text in place, an empty edit afterwards shows the unarmed behaviour. Were the
  // pair still armed, the asterisks would appear instead.
  Find(u"edit_password")->SetText(u"typed");
  Hub(17);
  EXPECT_EQ(Text(u"edit_password"), u"");
}

}  // namespace
