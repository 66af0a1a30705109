// The second-factor pages of the sign-in window on the simulated backend: which page a record
// opens, code entry and verification, sending with its resend countdown, the other-method
// link and menu, the backend's refusals, and the web-completion record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SignInFixture.h"
#include "account/FTEWindowExTestApi.h"
#include "account/MFAAuthMethodMenuHelperTestApi.h"
#include "account/signin/FTEWindowEx.h"
#include "account/signin/MFAAuthMethodMenuHelper.h"
#include "duilib/UIlib.h"
#include "host/MfaRecord.h"
#include "module/PTUIEventHandlerBase.h"
#include "sim/SimHost.h"
#include "sim/SimSecondFactor.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/ResString.h"
#include "support/platform/UiInput.h"
#include "testing/DrawMenus.h"
#include "win32/Win32.h"

namespace {

using pt::test::kEmail;
using pt::test::kRightPassword;
using pt::test::ResString;

// Listed in digit order, so index i is the box for digit i + 1. TypeCode and the tests rely on
// this order, for example index 5 for the sixth digit.
constexpr const char16_t* kMfCodeEdits[] = {
    u"edit_mfa_auth_code_1", u"edit_mfa_auth_code_2", u"edit_mfa_auth_code_3",
    u"edit_mfa_auth_code_4", u"edit_mfa_auth_code_5", u"edit_mfa_auth_code_6",
};

// Builds the expected text from the same string resource the page uses, so the tests hold in
// whatever language is loaded. Use this overload for strings that take a text, such as the phone
// number.
std::u16string MfFormat(UINT id, const char16_t* text) {
  Vrel::CStringW out;
  out.Format(ResString(id).c_str(), text);
  return std::u16string(out.GetString());
}

// The overload for strings that take a number, such as the seconds left. The argument's type has
// to match the placeholder in the resource, so choose the overload by what the string expects.
std::u16string MfFormat(UINT id, int value) {
  Vrel::CStringW out;
  out.Format(ResString(id).c_str(), value);
  return std::u16string(out.GetString());
}

// Offers two ways to a second-factor page. SignInToSecondFactor goes through a real e-mail sign-in
// on the simulated backend, so codes can be verified afterwards; ShowRecord hands the window a
// record directly, which is enough where only the page's look matters.
class MfaPagesTest : public pt::test::SignInFixture {
 protected:
  // Each test starts on page 4, the e-mail sign-in page, reached through the start button.
  // SignInToSecondFactor types into that page, so a test that signs in again must return to it
  // first.
  void SetUp() override {
    SignInFixture::SetUp();
    Provider()->ShowMainWindow(0, 0, 0);
    Pump();
    ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_startlogin"));
    ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 4);
  }
  // The countdown starts at 60 and drops by one per simulated second, so 60 steps empty it; the
  // bound also keeps a stuck counter from hanging the run. It has to happen before the base class
  // tears the host down.
  void TearDown() override {
    // The countdown is the process's: the next test starts without one.
    for (int i = 0; i < 60 && CFTEWindowExTestApi::GetMfaCountdownCounter() != 0; ++i)
      Advance(1000);
    SignInFixture::TearDown();
  }
  // Signs in by e-mail while the backend asks for this second factor.
  void SignInToSecondFactor(const sim::SimSecondFactorConfig& config) {
    // The backend must know the wanted factor before the login click, since that click starts the
    // sign-in which is then held for a code.
    Host().App().SetSecondFactor(config);
    // Typing adds to what an earlier round left.
    for (const char16_t* edit : {u"edit_username", u"edit_password"}) Find(edit)->SetText(u"");
    ASSERT_TRUE(pt::test::UiType(Hwnd(), u"edit_username", kEmail));
    ASSERT_TRUE(pt::test::UiType(Hwnd(), u"edit_password", kRightPassword));
    ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_emaillogin"));
    Pump();
    Pump();
    // A failed ASSERT here leaves only this helper, not the test that called it, so a test goes on
    // and its own page check is what stops it.
    ASSERT_TRUE(Host().App().SecondFactor().IsPending());
  }
  // No credentials are typed: the record arrives as if the backend had sent it, and the pump lets
  // the window act on it before the caller looks at the page.
  void ShowRecord(const tagMfaRecord& record) {
    Host().Script().SignInRecord(record);
    Pump();
  }
  // Types one character per box and leaves the remaining boxes as they are: "24681" fills five and
  // does not touch the sixth. Boxes are not emptied first, so clear them before typing a second
  // code.
  void TypeCode(const std::u16string& code) {
    for (size_t i = 0; i < code.size() && i < 6; ++i)
      ASSERT_TRUE(pt::test::UiType(Hwnd(), kMfCodeEdits[i], code.substr(i, 1).c_str()));
  }
  bool VerifyEnabled() { return Find(u"btn_mfa_auth_app_verify")->IsEnabled(); }
  // Sends the notification for a link inside the text instead of clicking at a position. The index
  // counts the links in the text: with SMS and call both offered, 0 is the SMS link and 1 the call
  // link.
  void ClickResendLink(LPARAM index) {
    SendMessageW(Hwnd(), UIMSG_LINKCLICK,
                 reinterpret_cast<WPARAM>(Find(u"text_mfa_sms_phone_link")), index);
    Pump();
  }
  // Arguments come in the same order as in Record: app, SMS, call, recovery, with 1 for available.
  // The authenticator code is fixed at 246810, so a test can type the right one or, with 999999, a
  // wrong one.
  static sim::SimSecondFactorConfig Config(int app, int sms, int call, int recovery) {
    sim::SimSecondFactorConfig c;
    c.app = app;
    c.sms = sms;
    c.call = call;
    c.recovery = recovery;
    c.phoneText = u"+1 *** *** 0142";
    c.authenticatorCode = u"246810";
    c.recoveryCodes = u"rc-one,rc-two";
    return c;
  }
  // The phone text equals the one in Config, so expected descriptions are the same whichever way
  // the page was opened.
  static tagMfaRecord Record(int app, int sms, int call, int recovery) {
    tagMfaRecord r;
    r.appAvailable = app;
    r.smsAvailable = sms;
    r.callAvailable = call;
    r.recoveryAvailable = recovery;
    r.requestToken = u"t";
    r.phoneText = u"+1 *** *** 0142";
    return r;
  }
};

// The rows state the precedence: the app wins over everything, then SMS or call share page 11, and
// recovery comes last. In the SMS row recovery is available too and still loses.
TEST_F(MfaPagesTest, TheRecordOpensTheFirstPageThatFits) {
  struct Row {
    const char* name;
    tagMfaRecord record;
    int page;
    const char16_t* subPanel;
  };
  const Row rows[] = {
      {"app first", Record(1, 1, 1, 1), 10, u"hl_mfa_sub_panel_app"},
      {"SMS", Record(0, 1, 0, 1), 11, u"vl_mfa_sub_panel_presms"},
      {"call only", Record(0, 0, 1, 0), 11, u"vl_mfa_sub_panel_presms"},
      {"recovery only", Record(0, 0, 0, 1), 13, u"vl_mfa_sub_panel_recovery_code"},
      {"no method opens no page", Record(0, 0, 0, 0), 4, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Going back to page 4 keeps a row from passing on the page the previous one left. It matters
    // most for the last row, which expects that nothing opens.
    Window()->ShowPage(4, 1);
    ShowRecord(row.record);
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), row.page);
    if (!row.subPanel) continue;
    EXPECT_TRUE(Visible(u"panel_mfa_authen_app"));
    // Exactly one of the three panels may show. The names are compared as strings because
    // comparing the literals' pointers would not compare their contents.
    for (const char16_t* panel :
         {u"hl_mfa_sub_panel_app", u"vl_mfa_sub_panel_presms", u"vl_mfa_sub_panel_recovery_code"})
      EXPECT_EQ(Visible(panel), std::u16string(panel) == row.subPanel);
  }
}

// With both ways to send, the description and each button have their own text; with a single way,
// both buttons carry the same general text 13917. The hidden button's text is checked as well.
TEST_F(MfaPagesTest, PageElevenNamesThePhoneAndItsButtons) {
  struct Row {
    const char* name;
    int sms, call;
    UINT description, smsText, callText;
  };
  const Row rows[] = {
      {.name = "both",
       .sms = 1,
       .call = 1,
       .description = 13914,
       .smsText = 13915,
       .callText = 13916},
      {.name = "SMS only",
       .sms = 1,
       .call = 0,
       .description = 13913,
       .smsText = 13917,
       .callText = 13917},
      {.name = "call only",
       .sms = 0,
       .call = 1,
       .description = 13913,
       .smsText = 13917,
       .callText = 13917},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ShowRecord(Record(0, row.sms, row.call, 0));
    ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 11);
    EXPECT_EQ(Text(u"text_mfa_input_desc"), MfFormat(row.description, u"+1 *** *** 0142"));
    EXPECT_EQ(Visible(u"btn_mfa_send_sms"), row.sms != 0);
    EXPECT_EQ(Visible(u"btn_mfa_send_phonecall"), row.call != 0);
    EXPECT_EQ(Text(u"btn_mfa_send_sms"), ResString(row.smsText));
    EXPECT_EQ(Text(u"btn_mfa_send_phonecall"), ResString(row.callText));
    EXPECT_FALSE(Visible(u"hl_mfa_verify_parent"));
  }
}

// The phone text comes from the backend and must not turn into a link in the label.
TEST_F(MfaPagesTest, AMarkupLookingPhoneTextStaysText) {
  tagMfaRecord record = Record(0, 1, 0, 0);
  record.phoneText = u"{a http://x}y";
  ShowRecord(record);
  auto* desc = static_cast<DuiLib::CLabelUI*>(Find(u"text_mfa_input_desc"));
  const std::u16string shown = Text(u"text_mfa_input_desc");
  // What counts as correct depends on the label's mode. With markup on, the raw link opening must
  // no longer be found in the text; with markup off, the text must appear exactly as received.
  if (desc->IsShowHtml())
    EXPECT_EQ(shown.find(u"{a http"), std::u16string::npos) << "escaped, so it is no link";
  else EXPECT_EQ(shown, MfFormat(13913, u"{a http://x}y"));
}

// Five digits leave the button disabled; adding the 0 completes 246810 and enables it.
TEST_F(MfaPagesTest, SixDigitsEnableVerifyAndTheRightAppCodeSignsIn) {
  SignInToSecondFactor(Config(1, 0, 0, 0));
  ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 10);
  EXPECT_FALSE(VerifyEnabled());
  TypeCode(u"24681");
  EXPECT_FALSE(VerifyEnabled()) << "five digits";
  ASSERT_TRUE(pt::test::UiType(Hwnd(), kMfCodeEdits[5], u"0"));
  ASSERT_TRUE(VerifyEnabled());
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_mfa_auth_app_verify"));
  // Checked before the pumps, so the code must be gone from the window's record as soon as the
  // click is handled, not only once the backend has answered.
  EXPECT_TRUE(CFTEWindowExTestApi::GetMfaRecord(Window()).code.IsEmpty())
      << "the typed code is wiped";
  Pump();
  Pump();
  EXPECT_FALSE(Host().App().SecondFactor().IsPending());
  EXPECT_TRUE(Host().App().IsSignedIn());
}

TEST_F(MfaPagesTest, ReturnVerifiesOnlyFromTheCodeEdits) {
  SignInToSecondFactor(Config(1, 0, 0, 0));
  TypeCode(u"246810");
  // All six digits are in place, so the missing focus is the only reason for Return to do nothing
  // here. The same key works below once the last box has the focus.
  Window()->GetPaintManager()->SetFocus(nullptr);
  ASSERT_TRUE(pt::test::UiPressKey(Hwnd(), VK_RETURN));
  Pump();
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 10);
  EXPECT_TRUE(Host().App().SecondFactor().IsPending());
  Find(u"edit_mfa_auth_code_6")->SetFocus();
  ASSERT_TRUE(pt::test::UiPressKey(Hwnd(), VK_RETURN));
  Pump();
  Pump();
  EXPECT_FALSE(Host().App().SecondFactor().IsPending());
  EXPECT_TRUE(Host().App().IsSignedIn());
}

// Each method has its own text for the first two wrong codes, while the third gives 13922 for
// both. After the third the backend has dropped the sign-in, but the page with the error stays.
TEST_F(MfaPagesTest, WrongCodesComeBackToTheMethodsPageWithTheirText) {
  struct Row {
    const char* name;
    sim::SimSecondFactorConfig config;
    const char16_t* editToType;  // null: the six code edits
    int page;
    UINT firstError;
  };
  const Row rows[] = {
      {.name = "app code",
       .config = Config(1, 0, 0, 0),
       .editToType = nullptr,
       .page = 10,
       .firstError = 13912},
      {.name = "recovery code",
       .config = Config(0, 0, 0, 1),
       .editToType = u"edit_mfa_recovery_code",
       .page = 13,
       .firstError = 13921},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SignInToSecondFactor(row.config);
    for (int attempt = 1; attempt <= 3; ++attempt) {
      SCOPED_TRACE(attempt);
      ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), row.page);
      if (row.editToType) {
        Find(row.editToType)->SetText(u"");
        ASSERT_TRUE(pt::test::UiType(Hwnd(), row.editToType, u"wrong-1"));
      } else {
        // Emptied on every attempt, so that the code typed is exactly 999999 and not added to
        // leftovers.
        for (const char16_t* e : kMfCodeEdits) Find(e)->SetText(u"");
        TypeCode(u"999999");
      }
      ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_mfa_auth_app_verify"));
      Pump();
      EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), row.page);
      EXPECT_TRUE(Visible(u"text_mfa_verify_error"));
      EXPECT_EQ(Text(u"text_mfa_verify_error"), ResString(attempt < 3 ? row.firstError : 13922));
    }
    EXPECT_FALSE(Host().App().SecondFactor().IsPending()) << "the third ends the sign-in";
    // The page does not leave by itself after the third failure, and the next row's sign-in needs
    // the e-mail page.
    Window()->ShowPage(4, 1);
  }
}

TEST_F(MfaPagesTest, SendingStartsTheCountdownAndTheSentCodeSignsIn) {
  SignInToSecondFactor(Config(0, 1, 1, 0));
  ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 11);
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_mfa_send_sms"));
  // The page changes to 12 before the pump, so code entry is already open when the send request's
  // result comes in.
  ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 12);
  Pump();
  ASSERT_EQ(Host().App().SecondFactor().Outbox().size(), 1u);
  EXPECT_EQ(Text(u"text_mfa_input_desc"), MfFormat(13909, u"+1 *** *** 0142"));
  EXPECT_EQ(Text(u"text_mfa_sms_phone_link"), MfFormat(13421, 60));
  EXPECT_FALSE(Find(u"text_mfa_sms_phone_link")->IsEnabled());
  EXPECT_FALSE(Visible(u"text_mfa_verify_error")) << "377 with 0 shows nothing";
  Advance(1000);
  EXPECT_EQ(Text(u"text_mfa_sms_phone_link"), MfFormat(13421, 59));
  // The code is read from the simulated phone, because an SMS code is whatever the backend sent,
  // not the fixed authenticator code.
  TypeCode(Host().App().SecondFactor().Outbox().back());
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_mfa_auth_app_verify"));
  Pump();
  Pump();
  EXPECT_TRUE(Host().App().IsSignedIn());
}

// The minute belongs to the countdown, not to the page: leaving page 12 and coming back to the
// send page must not allow a new request. Five seconds after the send, 60 - 5 = 55 remain.
TEST_F(MfaPagesTest, ASecondSendWithinTheMinuteWaitsAndSendsNothing) {
  SignInToSecondFactor(Config(1, 1, 0, 0));
  ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 10);
  EXPECT_EQ(Text(u"btn_mfa_other_auth_link"), ResString(13904));
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_mfa_other_auth_link"));
  ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 11);
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_mfa_send_sms"));
  Pump();
  ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 12);
  Advance(5000);
  // Page 12 offers the app; from page 10 back to the send page.
  EXPECT_EQ(Text(u"btn_mfa_other_auth_link"), ResString(13903));
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_mfa_other_auth_link"));
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_mfa_other_auth_link"));
  ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 11);
  EXPECT_EQ(Text(u"text_mfa_verify_error"), MfFormat(13918, 55)) << "page 11 shows the wait";
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_mfa_send_sms"));
  Pump();
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 11);
  EXPECT_EQ(Text(u"text_mfa_verify_error"), MfFormat(13918, 55));
  // The one code is from the first click. The refused click left no trace in the outbox, and no
  // time passed, so the wait above still reads 55.
  EXPECT_EQ(Host().App().SecondFactor().Outbox().size(), 1u) << "no second request";
}

TEST_F(MfaPagesTest, AfterTheSixtiethTickTheResendLinkIsBack) {
  struct Row {
    const char* name;
    int call;
    UINT text;
  };
  const Row rows[] = {{"SMS only", 0, 13919}, {"SMS and call", 1, 13920}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SignInToSecondFactor(Config(0, 1, row.call, 0));
    // Taken after the sign-in and before the first send, so the two codes expected later are the
    // button's and the link's.
    const size_t sent = Host().App().SecondFactor().Outbox().size();
    ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_mfa_send_sms"));
    Pump();
    ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 12);
    // The edge is tested from both sides: after 59 ticks one second is left and the link is
    // disabled, and the next tick brings the counter to 0 and enables it.
    Advance(59 * 1000);
    EXPECT_FALSE(Find(u"text_mfa_sms_phone_link")->IsEnabled()) << "59 ticks";
    Advance(1000);
    EXPECT_EQ(CFTEWindowExTestApi::GetMfaCountdownCounter(), 0);
    EXPECT_TRUE(Find(u"text_mfa_sms_phone_link")->IsEnabled());
    EXPECT_EQ(Text(u"text_mfa_sms_phone_link"), ResString(row.text));
    // The link asks again; the sim's phone gets a second code.
    ClickResendLink(row.call ? 1 : 0);
    Pump();
    EXPECT_EQ(Host().App().SecondFactor().Outbox().size(), sent + 2);
    // In the row with two links, index 1 was clicked, so the resend goes out as a call although
    // the first code went by SMS.
    EXPECT_EQ(Host().App().SecondFactor().Requests().back(), row.call ? "send call" : "send sms");
    EXPECT_FALSE(Find(u"text_mfa_sms_phone_link")->IsEnabled());
    // The resend started a new countdown. It is run down here because it would otherwise carry
    // over and block the first send of the next row.
    Advance(60 * 1000);
    Window()->ShowPage(4, 1);
    Host().App().SetSecondFactor({});
  }
}

// With the app available, page 13 links back to page 10. With recovery alone there is nowhere else
// to go, so the link is hidden. Verify needs just one character here, unlike the six digits of the
// app page.
TEST_F(MfaPagesTest, ThePageThirteenLinkDependsOnWhatElseThereIs) {
  ShowRecord(Record(1, 0, 0, 1));
  ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 10);
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_mfa_other_auth_link"));
  ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 13);
  EXPECT_TRUE(Visible(u"btn_mfa_other_auth_link"));
  EXPECT_EQ(Text(u"btn_mfa_other_auth_link"), ResString(13903));
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_mfa_other_auth_link"));
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 10);

  ShowRecord(Record(0, 0, 0, 1));
  ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 13);
  EXPECT_FALSE(Visible(u"btn_mfa_other_auth_link"));
  EXPECT_FALSE(VerifyEnabled());
  ASSERT_TRUE(pt::test::UiType(Hwnd(), u"edit_mfa_recovery_code", u"r"));
  EXPECT_TRUE(VerifyEnabled());
}

TEST_F(MfaPagesTest, TheMethodMenuOffersTheOtherMethodsAndOpensTheChosenPage) {
  ShowRecord(Record(1, 1, 0, 1));
  ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 10);
  EXPECT_EQ(Text(u"btn_mfa_other_auth_link"), ResString(13907));
  // The answer must be scripted before the click that opens the menu. 8139 is the second entry,
  // recovery.
  pt::testing::ScriptDrawMenuAnswer(8139);
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_mfa_other_auth_link"));
  Skarn::CDrawMenu* menu =
      CMFAAuthMethodMenuHelperTestApi::GetMenu(*CMFAAuthMethodMenuHelper::GetInstance());
  ASSERT_NE(menu, nullptr);
  // From the app page, SMS and recovery remain, which makes two entries. With a single
  // alternative, as in the tests above, the link goes straight to that page and no menu is needed.
  ASSERT_EQ(menu->GetMenuItemCount(), 2);
  EXPECT_EQ(std::u16string(menu->GetMenuItemAt(0)->strText.GetData()), ResString(13904));
  EXPECT_EQ(menu->GetMenuItemAt(0)->nID, 8138u);
  EXPECT_EQ(std::u16string(menu->GetMenuItemAt(1)->strText.GetData()), ResString(13905));
  Pump();
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 13);
}

TEST_F(MfaPagesTest, AMenuPickAfterTheWindowDetachedReachesNothing) {
  // Stands in for the window and records every event code, so an empty list proves that nothing
  // was delivered.
  struct Sink : CPTUIEventHandlerBase {
    void OnUIEvent(int code, WPARAM, LPARAM, LRESULT*) override { codes.push_back(code); }
    std::vector<int> codes;
  } sink;
  CMFAAuthMethodMenuHelper* helper = CMFAAuthMethodMenuHelper::GetInstance();
  helper->Init(Hwnd(), &sink);
  helper->Show({100, 100}, {{1, u"app"}, {0, u"none"}, {3, u"recovery"}}, Hwnd());
  ASSERT_EQ(CMFAAuthMethodMenuHelperTestApi::GetMenu(*helper)->GetMenuItemCount(), 2)
      << "an entry without method is left out";
  // Ids follow the position among the entries kept: app gets 8138, the empty one takes no id, and
  // recovery gets 8139. The method itself is stored as the item's data, here 3.
  EXPECT_EQ(CMFAAuthMethodMenuHelperTestApi::GetMenu(*helper)->GetMenuData(8139), 3u);
  // The helper is shared and the sink lives on this test's stack, so it has to be detached before
  // the test returns.
  helper->Detach(&sink);
  helper->OnMenuCommand(8138);
  EXPECT_TRUE(sink.codes.empty());
  // The window attaches itself again for the tests that follow.
  helper->Init(Hwnd(), Window());
}

TEST_F(MfaPagesTest, SendResultsShowTheirText) {
  struct Row {
    int code;
    const char16_t* text;  // null: nothing shown
  };
  // The rows keep pointers into these strings, so both must be named variables that outlive the
  // loop.
  const std::u16string tooMany = ResString(13923), failed = ResString(13432);
  const Row rows[] = {{0, nullptr}, {3088, tooMany.c_str()}, {7, failed.c_str()}};
  ShowRecord(Record(0, 1, 0, 0));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    // Clears the error of the previous row, so that a visible text can only come from this row's
    // event.
    Window()->ShowMfaError(u"", false, false);
    Host().Script().AppEvent(84, row.code);
    Pump();
    EXPECT_EQ(Visible(u"text_mfa_verify_error"), row.text != nullptr);
    if (row.text) {
      EXPECT_EQ(Text(u"text_mfa_verify_error"), row.text);
    }
  }
}

// Only http and https addresses are handed on, whatever the case of the scheme; a script, a file
// or an empty address opens nothing. The window returns to page 4 in every row, opened or not.
TEST_F(MfaPagesTest, AWebCompletionRecordOpensOnlyAWebAddress) {
  struct Row {
    const char16_t* address;
    bool opened;
  };
  const Row rows[] = {{u"https://login.sim.local/mfa", true},
                      {u"HTTP://login.sim.local/mfa", true},
                      {u"javascript:x", false},
                      {u"file:///c:/x", false},
                      {u"", false}};
  for (const Row& row : rows) {
    // Narrows the address one character at a time for the trace, which works because the rows use
    // plain ASCII.
    SCOPED_TRACE(
        std::string(row.address, row.address + std::char_traits<char16_t>::length(row.address)));
    Window()->ShowPage(12, 1);
    const size_t before = Host().App().OpenedPages().size();
    // All four methods are available, yet no method page opens: the web completion takes
    // precedence over them.
    tagMfaRecord record = Record(1, 1, 1, 1);
    record.webCompletion = 1;
    record.webAddress = row.address;
    ShowRecord(record);
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 4);
    // An exact count, so a rejected address must add nothing and an accepted one is opened once.
    ASSERT_EQ(Host().App().OpenedPages().size(), before + (row.opened ? 1 : 0));
    if (row.opened) {
      EXPECT_EQ(Host().App().OpenedPages().back().first, 5);
      EXPECT_EQ(Host().App().OpenedPages().back().second, row.address);
    }
  }
}

}  // namespace

namespace {

TEST_F(MfaPagesTest, AResendTextTallerThanTheRowGrowsIt) {
  SignInToSecondFactor(Config(0, 1, 1, 0));
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_mfa_send_sms"));
  Pump();
  ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 12);
  // The countdown has to end first, because each tick would set the link's text again and
  // overwrite the long one below.
  Advance(60 * 1000);
  DuiLib::CControlUI* row = Find(u"hl_mfa_verify_parent");
  EXPECT_EQ(row->GetFixedHeight(), 40) << "one line";
  // A text the markup keeps: long enough to wrap in the 250 px box many times.
  std::u16string longText = u"{a}";
  // Thirty repeats of 22 characters give 660, far more than one line of the box can hold.
  for (int i = 0; i < 30; ++i) longText += u"resend the code again ";
  longText += u"{/a}";
  Find(u"text_mfa_sms_phone_link")->SetText(longText.c_str());
  Window()->ShowMfaError(u"", false, false);
  EXPECT_GT(row->GetFixedHeight(), 40);
}

}  // namespace
