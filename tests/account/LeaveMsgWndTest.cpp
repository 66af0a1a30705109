// The leave-a-message window through the conference's request after a sign-in: when sending
// is possible, the contact-me address and when it is judged, what is sent, the thank-you
// state and the close after it, the title fit, and the quit that waits for the window.

#include "account/dialogs/LeaveMsgWnd.h"

#include <gtest/gtest.h>

#include <string>

#include "AccountFixture.h"
#include "duilib/UIlib.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "sim/SimAppModule.h"
#include "support/platform/ResString.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "win32/Win32.h"
#include "support/module/WndContainerTestApi.h"

namespace {

constexpr WCHAR kLeaveClass[] = u"TKLeaveMsgWndClass";
constexpr WCHAR kMeeting[] = u"Weekly sync 123 456 789";

class LeaveMsgWndTest : public pt::test::AccountFixture {
 protected:
  void SetUp() override {
    AccountFixture::SetUp();
    SignInToMainWindow();
  }
  HWND Open(const std::u16string& meeting = kMeeting) {
    Host().Script().ConferenceMessage(u"IPC_SendFeedback_Key", meeting);
    Pump();
    return FindWindowOfClass(kLeaveClass);
  }
  static bool Enabled(HWND hwnd, LPCWSTR name) {
    auto state = pt::test::UiState(hwnd, name);
    return state && state->enabled;
  }
  static bool Visible(HWND hwnd, LPCWSTR name) {
    auto state = pt::test::UiState(hwnd, name);
    return state && state->visible;
  }
  static std::u16string Text(HWND hwnd, LPCWSTR name) {
    return pt::test::UiText(hwnd, name).value_or(u"(missing)");
  }
  static DuiLib::CRichEditUI* Edit(HWND hwnd, LPCWSTR name) {
    auto* control = pt::test::UiFindControl(hwnd, name);
    return control ? static_cast<DuiLib::CRichEditUI*>(control->GetInterface(u"RichEdit"))
                   : nullptr;
  }
  // Replaces the box's text as a paste does, focusing it first unless asked not to.
  void SetText(HWND hwnd, LPCWSTR name, const std::u16string& text, bool focus = true) {
    DuiLib::CRichEditUI* edit = Edit(hwnd, name);
    ASSERT_NE(edit, nullptr);
    if (focus) edit->SetFocus();
    edit->SetSel(0, -1);
    edit->ReplaceSel(text.c_str(), false);
    Pump();
  }
  // The focus leaves the address box for the message box.
  void LeaveEmailBox(HWND hwnd) {
    ASSERT_TRUE(pt::test::UiClick(hwnd, u"rich_comment"));
    Pump();
  }
  const std::vector<sim::SimAppModule::Feedback>& Sent() { return Host().App().FeedbackSent(); }
};

TEST_F(LeaveMsgWndTest, TheRequestShowsOneWindowWithTheMessageBoxFocused) {
  HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_TRUE(CYLWndContainer::GetInstance()->IsLeaveMsgWndVisible());
  EXPECT_EQ(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, WS_EX_TOPMOST);
  EXPECT_EQ(GetWindow(hwnd, GW_OWNER), nullptr);
  EXPECT_EQ(Text(hwnd, u"lb_title"), pt::test::ResString(12860));
  EXPECT_FALSE(Enabled(hwnd, u"btn_submit"));
  EXPECT_FALSE(Visible(hwnd, u"rich_email"));
  DuiLib::CRichEditUI* comment = Edit(hwnd, u"rich_comment");
  ASSERT_NE(comment, nullptr);
  EXPECT_TRUE(comment->IsFocused());

  // A second request while it shows keeps the window and what the user wrote.
  ASSERT_TRUE(pt::test::UiType(hwnd, u"rich_comment", u"draft"));
  EXPECT_EQ(Open(u"Another meeting"), hwnd);
  EXPECT_EQ(Text(hwnd, u"rich_comment"), u"draft");
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_submit"));
  Pump();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].text, u"draft  \r\nAnother meeting");
}

TEST_F(LeaveMsgWndTest, SendingNeedsAMessageThatIsNotBlank) {
  struct Row {
    const char* name;
    std::u16string message;
    bool enabled;
  } rows[] = {
      {"empty", u"", false},
      {"spaces", u"    ", false},
      {"white space of all kinds", u" \t\r\n ", false},
      {"a word among spaces", u"  ok  ", true},
  };
  HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetText(hwnd, u"rich_comment", row.message);
    EXPECT_EQ(Enabled(hwnd, u"btn_submit"), row.enabled);
  }
  // A blank message sends nothing even when the button is clicked past its state.
  SetText(hwnd, u"rich_comment", u"   ");
  PostMessageW(hwnd, WM_KUI_BUTTONCLICKED,
               reinterpret_cast<WPARAM>(pt::test::UiFindControl(hwnd, u"btn_submit")), 0);
  Pump();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Text(hwnd, u"lb_title"), pt::test::ResString(12860));
}

TEST_F(LeaveMsgWndTest, TheAddressIsJudgedWhenTheBoxIsCheckedAndWhenItLosesTheFocus) {
  HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  SetText(hwnd, u"rich_comment", u"Audio dropped twice");
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"chk_contact_me"));
  Pump();
  // The profile's address fills the box and passes.
  EXPECT_TRUE(Visible(hwnd, u"rich_email"));
  EXPECT_EQ(Text(hwnd, u"rich_email"), u"ada.quill@example.com");
  EXPECT_FALSE(Visible(hwnd, u"lb_verify_email"));
  EXPECT_TRUE(Enabled(hwnd, u"btn_submit"));

  // Typing a wrong address changes nothing until the box is left.
  SetText(hwnd, u"rich_email", u"ada@");
  EXPECT_FALSE(Visible(hwnd, u"lb_verify_email"));
  EXPECT_TRUE(Enabled(hwnd, u"btn_submit"));
  LeaveEmailBox(hwnd);
  EXPECT_TRUE(Visible(hwnd, u"lb_verify_email"));
  EXPECT_FALSE(Enabled(hwnd, u"btn_submit"));
  EXPECT_NE(std::u16string(Edit(hwnd, u"rich_email")->GetNormalImage()).find(u"#FFFF5C5C"),
            std::u16string::npos);

  // Corrected, it still counts as wrong while it keeps the focus; the message may change
  // meanwhile without lifting the block.
  SetText(hwnd, u"rich_email", u"ada@example.org");
  EXPECT_FALSE(Enabled(hwnd, u"btn_submit"));
  SetText(hwnd, u"rich_comment", u"Audio dropped three times", false);
  EXPECT_FALSE(Enabled(hwnd, u"btn_submit"));
  LeaveEmailBox(hwnd);
  EXPECT_FALSE(Visible(hwnd, u"lb_verify_email"));
  EXPECT_TRUE(Enabled(hwnd, u"btn_submit"));

  // Unchecking hides the address and its note; a message alone is enough again.
  SetText(hwnd, u"rich_email", u"bad");
  LeaveEmailBox(hwnd);
  ASSERT_FALSE(Enabled(hwnd, u"btn_submit"));
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"chk_contact_me"));
  Pump();
  EXPECT_FALSE(Visible(hwnd, u"rich_email"));
  EXPECT_FALSE(Visible(hwnd, u"lb_verify_email"));
  EXPECT_TRUE(Enabled(hwnd, u"btn_submit"));
}

TEST_F(LeaveMsgWndTest, WhatIsSentAndTheThanksThatClosesTheWindow) {
  struct Row {
    const char* name;
    bool contactMe;
    std::u16string email;  // typed over the profile's when contactMe
    bool hasEmail;
    std::u16string sentEmail;
  } rows[] = {
      {"message only", false, u"", false, u""},
      {"an address, trimmed", true, u"  bo@example.com ", true, u"bo@example.com"},
      {"an empty address counts as valid", true, u"", true, u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t before = Sent().size();
    HWND hwnd = Open();
    ASSERT_NE(hwnd, nullptr);
    SetText(hwnd, u"rich_comment", u"  The echo was bad \r\n");
    if (row.contactMe) {
      ASSERT_TRUE(pt::test::UiClick(hwnd, u"chk_contact_me"));
      Pump();
      SetText(hwnd, u"rich_email", row.email);
      LeaveEmailBox(hwnd);
    }
    ASSERT_TRUE(Enabled(hwnd, u"btn_submit"));
    ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_submit"));
    Pump();
    ASSERT_EQ(Sent().size(), before + 1);
    const sim::SimAppModule::Feedback& sent = Sent().back();
    EXPECT_EQ(sent.kind, 1);
    EXPECT_EQ(sent.text, std::u16string(u"The echo was bad  \r\n") + kMeeting);
    EXPECT_EQ(sent.fields.at("quality"), u"The echo was bad");
    ASSERT_EQ(sent.fields.count("email"), row.hasEmail ? 1u : 0u);
    if (row.hasEmail) {
      EXPECT_EQ(sent.fields.at("email"), row.sentEmail);
    }

    EXPECT_EQ(Text(hwnd, u"lb_title"), pt::test::ResString(12869));
    EXPECT_FALSE(Visible(hwnd, u"vl_content"));
    Advance(1999);
    Pump();
    EXPECT_TRUE(IsWindow(hwnd));
    Advance(1);
    Pump();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(CYLWndContainer::GetInstance()->IsLeaveMsgWndVisible());
  }
  // The next request starts from an empty window.
  HWND again = Open();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Text(again, u"rich_comment"), u"");
  EXPECT_EQ(Text(again, u"lb_title"), pt::test::ResString(12860));
  EXPECT_TRUE(Visible(again, u"vl_content"));
}

TEST_F(LeaveMsgWndTest, EscapeClosesWithoutSending) {
  HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  SetText(hwnd, u"rich_comment", u"never mind");
  ASSERT_TRUE(pt::test::UiPressKey(hwnd, VK_ESCAPE));
  Pump();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(LeaveMsgWndTest, AHundredThousandCharacterMessageIsSentWhole) {
  HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  const std::u16string message(100000, u'x');
  SetText(hwnd, u"rich_comment", message);
  ASSERT_TRUE(Enabled(hwnd, u"btn_submit"));
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_submit"));
  Pump();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].fields.at("quality"), message);
}

TEST_F(LeaveMsgWndTest, ALongTitleTakesTwoLinesAndTheWindowGrowsOnce) {
  HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  RECT shortTitle{};
  GetWindowRect(hwnd, &shortTitle);
  PostMessageW(hwnd, WM_CLOSE, 0, 0);
  Pump();

  // The title is set from its string at creation: the fit is judged on a window whose
  // title is made long before it is shown again.
  CleaveMsgWnd* window = CYLWndContainerTestApi::GetLeaveMsgWnd(*CYLWndContainer::GetInstance());
  ASSERT_NE(window, nullptr);
  hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  auto* title = static_cast<DuiLib::CLabelUI*>(
      pt::test::UiFindControl(hwnd, u"lb_title")->GetInterface(u"Label"));
  title->SetText(std::u16string(120, u'W').c_str());
  EXPECT_EQ(Open(), hwnd);
  RECT longTitle{};
  GetWindowRect(hwnd, &longTitle);
  EXPECT_EQ(longTitle.bottom - longTitle.top, shortTitle.bottom - shortTitle.top + 32);
  EXPECT_EQ(title->GetFixedHeight(), 64);
  EXPECT_EQ(Open(), hwnd);
  GetWindowRect(hwnd, &longTitle);
  EXPECT_EQ(longTitle.bottom - longTitle.top, shortTitle.bottom - shortTitle.top + 32);
}

TEST_F(LeaveMsgWndTest, NoQuitWhileTheWindowShows) {
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  auto quitPosted = [] {
    MSG msg;
    return PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
  };
  HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  // Even an idle app module does not end the client now.
  Host().Script().SetQuitTests(true, true, false);
  ui->QuitIfIdle();
  Pump();
  EXPECT_FALSE(quitPosted());
  EXPECT_TRUE(IsWindow(hwnd));

  PostMessageW(hwnd, WM_CLOSE, 0, 0);
  Pump();
  ui->QuitIfIdle();
  Pump();
  EXPECT_TRUE(quitPosted());
}

TEST_F(LeaveMsgWndTest, SignOutKeepsTheWindowAndTheModulesEndDestroysIt) {
  HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  SetText(hwnd, u"rich_comment", u"half written");
  CYLWndContainer::GetInstance()->DestroyAllExcept();
  Pump();
  ASSERT_TRUE(IsWindow(hwnd));
  EXPECT_EQ(Text(hwnd, u"rich_comment"), u"half written");
  StopModule();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(CYLWndContainerTestApi::GetLeaveMsgWnd(*CYLWndContainer::GetInstance()), nullptr);
}

}  // namespace
