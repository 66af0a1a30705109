// The about dialog and the crash report prompt through the module's entry points after a
// sign-in: the tray and menu commands that open the dialog, its version text and the copy of
// it, the notices page of each UI language; the prompt the app module asks for, the answer
// each way out gives, the remaining count, the policy line's growth and its link.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/ResourceIds.h"
#include "account/dialogs/AboutDlgEx.h"
#include "account/dialogs/ReportCrashWnd.h"
#include "duilib/AccProxyObject.h"
#include "duilib/RichEditUI.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIManager.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "sim/SimAppModule.h"
#include "AccountFixture.h"
#include "support/module/YLPTUITestApi.h"
#include "support/platform/ResString.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "testing/Clipboard.h"
#include "testing/PopupMenus.h"
#include "testing/Shell.h"
#include "testing/Tray.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/module/WndContainerTestApi.h"

namespace {

using namespace account_res;
using pt::test::ResString;

constexpr WCHAR kAboutClass[] = u"TKAboutWndCls";
constexpr WCHAR kCrashClass[] = u"TKWndReportCrashClass";

// Reads a caption into a fixed buffer, so a caption longer than 255 characters comes back cut: the
// last place is for the terminator. The zeroed buffer gives an empty string when nothing is
// written.
std::u16string AcpWindowText(HWND hwnd) {
  WCHAR text[256] = {};
  GetWindowTextW(hwnd, text, 256);
  return text;
}

class AboutAndCrashTest : public pt::test::AccountFixture {
 protected:
  // Keys are table indexes written as strings. The notices test depends on entry "0" being a file
  // address: with a web address there, its row for language 1028 would see a launch.
  bool EditDataSet(Json::Value& root) override {
    // A page that is no web link, for a language the table gives index 0.
    root["app"]["openSourceNotices"]["0"] = "file:///c:/notices.html";
    // The policy pages of the default language, with and without the flag.
    root["app"]["webAddresses"]["21"] = "https://policy.sim.local/privacy";
    // Both indexes hold the same address, so the policy link test gets the same page whichever of
    // the two the module picks.
    root["app"]["webAddresses"]["33"] = "https://policy.sim.local/privacy";
    return true;
  }
  // The shell and clipboard records are reached through free functions, not through the host, so
  // they are emptied here before the module starts. A launch left from an earlier test would break
  // the check that no launch happened at all.
  void SetUp() override {
    pt::testing::ResetShell();
    pt::testing::ResetClipboard();
    AccountFixture::SetUp();
    // The running build's version, which the About dialog shows as the sign-in window does.
    Host().Script().SetClientVersion(u"6.1.2.345");
    // Comes last because the script needs the started host, and the version should be in place
    // before any window can ask for it.
    SignInToMainWindow();
  }
  // The module goes down first, then the clipboard is emptied, so nothing the dialogs copied is
  // left for the next test.
  void TearDown() override {
    AccountFixture::TearDown();
    pt::testing::ResetClipboard();
  }

  // Right-clicks the tray icon and picks the command, as the user does.
  void PickTrayCommand(UINT command) {
    // An ASSERT in here returns from this helper alone. The calling test goes on and then stops at
    // its own lookup of the window.
    auto icons = pt::testing::NotifyIcons();
    ASSERT_FALSE(icons.empty());
    // The choice has to be waiting before the click, because the right click is what brings the
    // menu up and consumes it.
    pt::testing::PickNextPopupCommand(command);
    ASSERT_TRUE(
        pt::testing::ClickNotifyIcon(icons[0].hWnd, icons[0].id, pt::testing::TrayClick::kRight));
    Pump();
  }
  // Null when the dialog has no such control, so callers assert on the result before using it.
  static DuiLib::CRichEditUI* Version(HWND dlg) {
    auto* control = pt::test::UiFindControl(dlg, u"re_version");
    return control ? static_cast<DuiLib::CRichEditUI*>(control->GetInterface(u"RichEdit"))
                   : nullptr;
  }
  // Sends the link message itself, with the control in the first parameter and the link's index in
  // the second, so no pixel position of the link is needed. The index is passed unchecked, which
  // lets a test ask for a link that does not exist. The handler has returned when this does, but
  // work it queued still needs Pump().
  static void ClickLink(HWND hwnd, LPCWSTR name, int index = 0) {
    SendMessageW(hwnd, UIMSG_LINKCLICK,
                 reinterpret_cast<WPARAM>(pt::test::UiFindControl(hwnd, name)), index);
  }
  // Matches the name together with its opening bracket at the very start of a line, so a longer
  // name with the same beginning is not counted. The lines keep their recorded order, which makes
  // back() the latest call.
  std::vector<std::string> CallsNamed(const std::string& op) {
    std::vector<std::string> found;
    for (const std::string& line : Host().App().Calls().Lines())
      if (line.rfind(op + "(", 0) == 0) found.push_back(line);
    return found;
  }

  // Asks through the host, as the app module would, and looks the window up by class. While a
  // prompt is open this returns that same window; null means none came up.
  HWND OpenCrashPrompt() {
    Host().Script().ShowReportCrash();
    Pump();
    return FindWindowOfClass(kCrashClass);
  }
  // A control that is missing, or is no check box, also reads as unchecked.
  static bool IsChecked(HWND hwnd, LPCWSTR name) {
    auto* control = pt::test::UiFindControl(hwnd, name);
    auto* box =
        control ? static_cast<DuiLib::CCheckBoxUI*>(control->GetInterface(u"CheckBox")) : nullptr;
    return box && box->GetCheck();
  }
  const std::vector<sim::SimAppModule::CrashReply>& Replies() {
    return Host().App().CrashReplies();
  }
};

// ---- the about dialog ----

TEST_F(AboutAndCrashTest, TrayAndMenuCommandsOpenOneAboutDialogAndRaiseIt) {
  HWND main = Container()->GetMainFrameHwnd();
  ASSERT_NE(main, nullptr);
  PickTrayCommand(10019);
  HWND dlg = FindWindowOfClass(kAboutClass);
  ASSERT_NE(dlg, nullptr) << "the tray's About is enabled and opens the dialog";
  EXPECT_TRUE(IsWindowVisible(dlg));
  EXPECT_EQ(GetWindow(dlg, GW_OWNER), main);
  EXPECT_EQ(AcpWindowText(dlg), ResString(kStringAboutTitle));
  // WS_VISIBLE is masked out because the dialog is already on screen. The rest is WS_POPUP,
  // WS_CLIPSIBLINGS, WS_CLIPCHILDREN, WS_CAPTION and WS_SYSMENU: 0x80000000 + 0x04000000 +
  // 0x02000000 + 0x00C00000 + 0x00080000. The cast is needed since the top bit makes the literal
  // unsigned while the call returns a signed LONG.
  EXPECT_EQ(GetWindowLongW(dlg, GWL_STYLE) & ~WS_VISIBLE, static_cast<LONG>(0x86C80000));
  EXPECT_EQ(GetWindowLongW(dlg, GWL_EXSTYLE) & ~WS_EX_LAYERED, 0x100);

  // Again from the tray (its other command) and from the container: the same window, raised.
  SetForegroundWindow(main);
  PickTrayCommand(10029);
  Container()->ShowAboutDlg(nullptr);
  Pump();
  EXPECT_EQ(pt::test::UiCountWindowsByClass(kAboutClass), 1);
  EXPECT_EQ(FindWindowOfClass(kAboutClass), dlg);
  // The main window was put in front before the repeats, so this holds only if one of them raised
  // the dialog again.
  EXPECT_EQ(GetForegroundWindow(), dlg);
}

TEST_F(AboutAndCrashTest, AnOwnerThatIsNoWindowShowsNothingAndEscCloseKeepsTheObject) {
  // A handle no window has.
  HWND gone = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7FFF0010));
  ASSERT_FALSE(IsWindow(gone));
  // A stale handle is not treated like null: it opens nothing, while null below opens a dialog
  // that the main window does not own.
  Container()->ShowAboutDlg(gone);
  Pump();
  EXPECT_EQ(FindWindowOfClass(kAboutClass), nullptr);

  Container()->ShowAboutDlg(nullptr);
  Pump();
  HWND dlg = FindWindowOfClass(kAboutClass);
  ASSERT_NE(dlg, nullptr);
  CAboutDlgEx* object = CYLWndContainerTestApi::GetAboutDlg(*Container());
  EXPECT_NE(GetWindow(dlg, GW_OWNER), Container()->GetMainFrameHwnd());
  // Enter has to be tried before Esc, since Esc destroys the window the keys are sent to.
  pt::test::UiPressKey(dlg, VK_RETURN);
  Pump();
  EXPECT_TRUE(IsWindow(dlg)) << "Enter does nothing";
  pt::test::UiPressKey(dlg, VK_ESCAPE);
  Pump();
  EXPECT_FALSE(IsWindow(dlg));
  // Closing ends the window, not the object behind it. The container keeps the same pointer, so a
  // window handle must be looked up again after each reopening while the object stays valid.
  EXPECT_EQ(CYLWndContainerTestApi::GetAboutDlg(*Container()), object);
  // The kept object gets a new window, filled again.
  Container()->ShowAboutDlg(nullptr);
  Pump();
  dlg = FindWindowOfClass(kAboutClass);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(CYLWndContainerTestApi::GetAboutDlg(*Container()), object);
  EXPECT_EQ(pt::test::UiText(dlg, u"lb_copyright"), ResString(kStringAboutCopyright));
}

TEST_F(AboutAndCrashTest, TheVersionLineIsShownOnlyWithTheAppModule) {
  Container()->ShowAboutDlg(nullptr);
  Pump();
  HWND dlg = FindWindowOfClass(kAboutClass);
  ASSERT_NE(dlg, nullptr);
  std::u16string expected = ResString(kStringAboutVersion);
  // Puts the scripted version in place of the two characters "%s". If the resource had no "%s",
  // find would give npos and replace would throw, which fails the test too.
  expected.replace(expected.find(u"%s"), 2, u"6.1.2.345");
  EXPECT_EQ(pt::test::UiText(dlg, u"re_version"), expected);
  EXPECT_EQ(pt::test::UiText(dlg, u"lb_rightreserved"), ResString(kStringAboutRightsReserved));
  // Screen readers hear the two copyright lines as one, and the link with its hint.
  DuiLib::CAccProxyObject* group =
      pt::test::UiFindControl(dlg, u"ver_copyright")->GetAccProxyObject();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(std::u16string(group->GetDisplayName().GetData()),
            ResString(kStringAboutCopyright) + ResString(kStringAboutRightsReserved));
  DuiLib::CAccProxyObject* link =
      pt::test::UiFindControl(dlg, u"link_open_source")->GetAccProxyObject();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(std::u16string(link->GetSuffixName().GetData()), ResString(kStringAboutLinkSuffix));
  // The link's text carries markup, so it is reduced to plain text before comparing. A missing
  // control counts as empty text.
  EXPECT_EQ(pt::test::UiPlainText(pt::test::UiText(dlg, u"link_open_source").value_or(u"")),
            ResString(kStringAboutOpenSource));
  // The first dialog must be gone before the next request, which would otherwise raise it with the
  // version text already filled in.
  PostMessageW(dlg, WM_CLOSE, 0, 0);
  Pump();

  IYLPTAppAPI* app = GetPTAppAPI();
  GetPTUIManager()->SetPTAppAPI(nullptr);
  Container()->ShowAboutDlg(nullptr);
  Pump();
  dlg = FindWindowOfClass(kAboutClass);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(pt::test::UiText(dlg, u"re_version"), u"");
  // Nor does the link ask anyone without it.
  ClickLink(dlg, u"link_open_source");
  Pump();
  // Put back as soon as the click has been pumped, so the teardown finds the app module again. The
  // two checks after it read records, which do not depend on this pointer.
  GetPTUIManager()->SetPTAppAPI(app);
  EXPECT_TRUE(CallsNamed("GetOpenSourceNoticeUrl").empty());
  EXPECT_TRUE(pt::testing::ShellLaunches().empty());
}

TEST_F(AboutAndCrashTest, CtrlCCopiesTheSelectedPartOfTheVersionOrAllOfIt) {
  Container()->ShowAboutDlg(nullptr);
  Pump();
  HWND dlg = FindWindowOfClass(kAboutClass);
  ASSERT_NE(dlg, nullptr);
  DuiLib::CRichEditUI* version = Version(dlg);
  ASSERT_NE(version, nullptr);
  const std::u16string whole(version->GetText().GetData());
  // The rows take the first 7 and the last 5 characters. With more than 12 in all, those pieces
  // cannot overlap and neither can be mistaken for the whole text.
  ASSERT_GT(whole.size(), 12u);
  // Equal start and end mean an empty selection, which copies everything. For a text of 20
  // characters the third row selects 15 to 20, and the last asks for 2 to 24 but gets the 18
  // characters from 2 on.
  struct Row {
    const char* name;
    long start, end;
    std::u16string copied;
  } rows[] = {
      {"no selection", 3, 3, whole},
      {"a selection", 0, 7, whole.substr(0, 7)},
      {"a selection at the end", static_cast<long>(whole.size()) - 5,
       static_cast<long>(whole.size()), whole.substr(whole.size() - 5)},
      // The rich edit keeps a selection inside its text: one past it ends at the text's end.
      {"a selection past the text", 2, static_cast<long>(whole.size()) + 4, whole.substr(2)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A known text goes in first, so a key press that copied nothing would show as "before" and
    // not as the previous row's result.
    pt::testing::SetClipboardText(u"before");
    version->SetFocus();
    version->SetSel(row.start, row.end);
    // Ctrl+C reaches a window as the character code 3. The 0 says the dialog handled it.
    EXPECT_EQ(SendMessageW(dlg, WM_CHAR, 3, 0), 0);
    EXPECT_EQ(pt::testing::ClipboardText(), row.copied);
  }

  // Without the focus on the version the key is the window's as ever; a clipboard another
  // program holds copies nothing and leaves the dialog as it was.
  pt::testing::SetClipboardText(u"before");
  // Only the focus changes here; the selection from the last row is still set, so it is the focus
  // that decides whether the key copies.
  pt::test::UiManagerOf(dlg)->SetFocus(nullptr);
  SendMessageW(dlg, WM_CHAR, 3, 0);
  EXPECT_EQ(pt::testing::ClipboardText(), u"before");
  version->SetFocus();
  pt::testing::SetClipboardBusy(true);
  SendMessageW(dlg, WM_CHAR, 3, 0);
  pt::testing::SetClipboardBusy(false);
  EXPECT_EQ(pt::testing::ClipboardText(), u"before");
  EXPECT_TRUE(IsWindow(dlg));
}

TEST_F(AboutAndCrashTest, TheLinkOpensTheNoticesPageOfTheUiLanguageAsAWebLinkOnly) {
  Container()->ShowAboutDlg(nullptr);
  Pump();
  HWND dlg = FindWindowOfClass(kAboutClass);
  ASSERT_NE(dlg, nullptr);
  // The index is what the app module must be asked for, even in rows where nothing opens: the page
  // is requested first and judged afterwards. Language 0 shares index 1 with 1033.
  struct Row {
    LCID language;
    int index;
    const char16_t* opened;  // null: nothing reaches the shell
  } rows[] = {
      {0, 1, u"https://legal.sim.local/open-source/en"},
      {1033, 1, u"https://legal.sim.local/open-source/en"},
      {2052, 2, u"https://legal.sim.local/open-source/zh"},
      {1066, 12, u"https://legal.sim.local/open-source/pt-br"},
      // Outside the table: index 0, whose page here is a file, which the shell never gets.
      {1028, 0, nullptr},
      // In the table, but the app module has no page for it.
      {1041, 4, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.language);
    CYLPTUITestApi::SetLanguageId(GetYLPTUI(), row.language);
    // Launches pile up across rows. The first four rows each add one, so the row for 1028 starts
    // at 4 and must still find 4.
    const size_t before = pt::testing::ShellLaunches().size();
    ClickLink(dlg, u"link_open_source");
    Pump();
    auto asked = CallsNamed("GetOpenSourceNoticeUrl");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), "GetOpenSourceNoticeUrl(" + std::to_string(row.index) + ")");
    auto launches = pt::testing::ShellLaunches();
    ASSERT_EQ(launches.size(), before + (row.opened ? 1 : 0));
    // Without a launch in this row, back() would be the one from an earlier row, so it is looked
    // at only when one was expected.
    if (row.opened) {
      EXPECT_EQ(launches.back().file, row.opened);
      EXPECT_EQ(launches.back().verb, u"open");
    }
  }
  CYLPTUITestApi::SetLanguageId(GetYLPTUI(), 1033);
  // Another control's link is nobody's.
  const size_t asked = CallsNamed("GetOpenSourceNoticeUrl").size();
  ClickLink(dlg, u"lb_copyright");
  Pump();
  EXPECT_EQ(CallsNamed("GetOpenSourceNoticeUrl").size(), asked);
}

// ---- the crash report prompt ----

TEST_F(AboutAndCrashTest, TheAppModuleAsksForOnePromptCentredTopMostWithItsTexts) {
  HWND prompt = OpenCrashPrompt();
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(IsWindowVisible(prompt));
  // The prompt stands on its own, unlike the About dialog opened from the tray, which the main
  // window owns. Being topmost is what keeps it above ordinary windows.
  EXPECT_EQ(GetWindow(prompt, GW_OWNER), nullptr);
  EXPECT_NE(GetWindowLongW(prompt, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_EQ(AcpWindowText(prompt), ResString(kStringCrashPromptCaption));
  EXPECT_EQ(pt::test::UiText(prompt, u"lb_report_title"), ResString(kStringCrashTitle));
  // The count starts at the full length because nothing has been typed yet.
  EXPECT_EQ(pt::test::UiText(prompt, u"lb_input_word_tip"), u"400");
  EXPECT_EQ(pt::test::UiText(prompt, u"btn_not_send"), ResString(kStringCrashNotSend));
  EXPECT_EQ(pt::test::UiText(prompt, u"btn_send"), ResString(kStringCrashSend));
  EXPECT_FALSE(IsChecked(prompt, u"chk_not_ask_again"));
  EXPECT_EQ(OpenCrashPrompt(), prompt) << "a second request shows the same prompt";
  EXPECT_EQ(pt::test::UiCountWindowsByClass(kCrashClass), 1);
}

TEST_F(AboutAndCrashTest, EachWayOutRepliesItsChoice) {
  // The remembered choice is 1 for sending and 2 for not sending, and 0 when the box is unchecked.
  // The close box and Esc reply 0 even with the box checked, so leaving that way never settles the
  // question for later. A typed comment goes along only with a send.
  struct Row {
    const char* name;
    bool check;
    const char16_t* comment;
    int how;  // 0 the close box, 1 Esc, 2 "btn_not_send", 3 "btn_send"
    int send, remembered;
    const char16_t* sentComment;
  } rows[] = {
      {"close box, box checked", true, u"words", 0, 0, 0, u""},
      {"Esc, box checked", true, u"words", 1, 0, 0, u""},
      {"not sent, box checked", true, u"words", 2, 0, 2, u""},
      {"not sent, box unchecked", false, u"", 2, 0, 0, u""},
      {"sent, box checked", true, u"It froze on share", 3, 1, 1, u"It froze on share"},
      {"sent, box unchecked", false, u"", 3, 1, 0, u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND prompt = OpenCrashPrompt();
    ASSERT_NE(prompt, nullptr);
    if (row.check) {
      ASSERT_TRUE(pt::test::UiClick(prompt, u"chk_not_ask_again"));
    }
    // In the unchecked rows this also shows that a new prompt does not inherit the check: the
    // fourth row follows one that left its box checked.
    EXPECT_EQ(IsChecked(prompt, u"chk_not_ask_again"), row.check);
    if (row.comment[0]) {
      ASSERT_TRUE(pt::test::UiType(prompt, u"edit_topic", row.comment));
    }
    const size_t before = Replies().size();
    switch (row.how) {
      case 0: SendMessageW(prompt, WM_SYSCOMMAND, SC_CLOSE, 0); break;
      case 1: pt::test::UiPressKey(prompt, VK_ESCAPE); break;
      case 2: ASSERT_TRUE(pt::test::UiClick(prompt, u"btn_not_send")); break;
      default: ASSERT_TRUE(pt::test::UiClick(prompt, u"btn_send")); break;
    }
    Pump();
    EXPECT_FALSE(IsWindow(prompt));
    // Exactly one more reply per prompt: the window closing after a button click must not answer a
    // second time.
    ASSERT_EQ(Replies().size(), before + 1);
    EXPECT_EQ(Replies().back().send, row.send);
    EXPECT_EQ(Replies().back().rememberedChoice, row.remembered);
    EXPECT_EQ(Replies().back().comment, row.sentComment);
  }
}

TEST_F(AboutAndCrashTest, ACommentPastTheLengthCountsBelowZeroAndIsStillSent) {
  HWND prompt = OpenCrashPrompt();
  ASSERT_NE(prompt, nullptr);
  ASSERT_TRUE(pt::test::UiType(prompt, u"edit_topic", u"abc"));
  EXPECT_EQ(pt::test::UiText(prompt, u"lb_input_word_tip"), u"397");
  // Typing adds to what is there: 3 + 447 = 450 characters, and 400 - 450 gives the -50 shown. The
  // length is a guide for the user, not a cut, so all 450 are sent.
  const std::u16string longer(447, u'x');
  ASSERT_TRUE(pt::test::UiType(prompt, u"edit_topic", longer.c_str()));
  EXPECT_EQ(pt::test::UiText(prompt, u"lb_input_word_tip"), u"-50");
  ASSERT_TRUE(pt::test::UiClick(prompt, u"btn_send"));
  Pump();
  ASSERT_EQ(Replies().size(), 1u);
  EXPECT_EQ(Replies()[0].send, 1);
  EXPECT_EQ(Replies()[0].comment.size(), 450u);
}

TEST_F(AboutAndCrashTest, AWrappedPolicyLineGrowsThePromptByWhatPassesFiftyPixels) {
  HWND prompt = OpenCrashPrompt();
  ASSERT_NE(prompt, nullptr);
  auto height = [&] {
    RECT rc{};
    GetWindowRect(prompt, &rc);
    return rc.bottom - rc.top;
  };
  RECT start{};
  GetWindowRect(prompt, &start);
  DuiLib::CControlUI* policy = pt::test::UiFindControl(prompt, u"tx_policy");
  ASSERT_NE(policy, nullptr);
  // A line of 70 passes fifty by 20 and gives 523; one of 90 passes it by 40 and gives 543, again
  // 20 more. Going back to 50 in between leaves 523, so the prompt never shrinks, and 40 changes
  // nothing at all.
  struct Row {
    int lineHeight, windowHeight;
  } rows[] = {{40, start.bottom - start.top}, {70, 523}, {50, 523}, {90, 543}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.lineHeight);
    // A fixed height stands for a line wrapped by long text, which keeps the numbers free of fonts
    // and translations. The layout has to run afterwards for the prompt to notice it.
    policy->SetFixedHeight(row.lineHeight);
    pt::test::UiManagerOf(prompt)->UpdateLayout();
    Pump();
    EXPECT_EQ(height(), row.windowHeight);
    RECT now{};
    GetWindowRect(prompt, &now);
    // Only the bottom edge may move. The prompt grows downwards in place and is not centred again.
    EXPECT_EQ(now.left, start.left);
    EXPECT_EQ(now.top, start.top);
    EXPECT_EQ(now.right - now.left, start.right - start.left);
  }
}

TEST_F(AboutAndCrashTest, ThePolicyLinkOpensItsWebAddressLaterAndAnEmptyLinkNothing) {
  HWND prompt = OpenCrashPrompt();
  ASSERT_NE(prompt, nullptr);
  Vrel::CStringW address;
  // The expected address comes from the module's own lookup, so the test checks that link and
  // lookup agree and does not repeat the address.
  ASSERT_TRUE(GetYLPTUI()->GetLanguageWebUrl(address, 1));
  auto* policy = static_cast<DuiLib::CLabelUI*>(
      pt::test::UiFindControl(prompt, u"tx_policy")->GetInterface(u"Label"));
  ASSERT_NE(policy, nullptr);
  EXPECT_EQ(std::u16string(policy->GetLinkContent(0).GetData()), address.GetString());
  const size_t before = pt::testing::ShellLaunches().size();
  ClickLink(prompt, u"tx_policy", 0);
  EXPECT_EQ(pt::testing::ShellLaunches().size(), before) << "opened from the task runner";
  Pump();
  auto launches = pt::testing::ShellLaunches();
  ASSERT_EQ(launches.size(), before + 1);
  EXPECT_EQ(launches.back().file, address.GetString());
  // A link that is not there, and a line whose link holds no web address, open nothing.
  ClickLink(prompt, u"tx_policy", 5);
  // Two links now: index 0 holds a file address and index 1 an empty one.
  policy->SetText(u"See {a file:///c:/x}this{/a} and {a}{/a}.");
  ClickLink(prompt, u"tx_policy", 0);
  ClickLink(prompt, u"tx_policy", 1);
  // Launches come from the task runner, so an unwanted one would show up only after this pump.
  Pump();
  EXPECT_EQ(pt::testing::ShellLaunches().size(), before + 1);
}

TEST_F(AboutAndCrashTest, WithoutTheAppModuleThePromptClosesAndRepliesNothing) {
  HWND prompt = OpenCrashPrompt();
  ASSERT_NE(prompt, nullptr);
  IYLPTAppAPI* app = GetPTAppAPI();
  GetPTUIManager()->SetPTAppAPI(nullptr);
  ASSERT_TRUE(pt::test::UiClick(prompt, u"btn_send"));
  Pump();
  // Restored after the pump, so work the click had queued also ran without an app module.
  GetPTUIManager()->SetPTAppAPI(app);
  EXPECT_FALSE(IsWindow(prompt));
  EXPECT_TRUE(Replies().empty());
  // The kept object answers again once there is someone to hear it.
  prompt = OpenCrashPrompt();
  ASSERT_NE(prompt, nullptr);
  ASSERT_TRUE(pt::test::UiClick(prompt, u"btn_not_send"));
  Pump();
  // One reply, from the second prompt: the answer lost with the first was not stored and delivered
  // late.
  EXPECT_EQ(Replies().size(), 1u);
}

}  // namespace
