// The report-a-problem form through the module's entry points after a sign-in: what each
// source kind presets, which choices let the user send, what the report carries, where the
// confirmation goes, the date and time pickers, the screen readers' name of the date, the
// hit test that lets the form be dragged, and the ways it is asked for.

#include "account/dialogs/ReportProblemWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "account/ReportProblemWndTestApi.h"
#include "account/ResourceIds.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/TipXWndMgr.h"
#include "module/NotificationCenter.h"
#include "duilib/UIlib.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "sim/SimAppModule.h"
#include "AccountFixture.h"
#include "support/platform/ResString.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "testing/Process.h"
#include "testing/Shell.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/module/NotificationCenterTestApi.h"
#include "support/module/WndContainerTestApi.h"

namespace {

using namespace account_res;
using pt::test::ResString;

// Asks for the report form as the app module does, fills it by simulated input and reads back the
// controls, the recorded reports, conference messages and shell launches. A source kind, passed to
// Open, decides the presets, the owner window and where the confirmation goes. The two lists are
// read and set by item tag, not by position or text. Tests that need a fresh form close the last
// one first, because showing an open form again keeps its controls as they are.
constexpr WCHAR kFormClass[] = u"TKWndReportProblemClass";

// Signs in before each test and offers probes that treat a missing control as off, hidden or
// unchecked, so a failed lookup shows up where a test expects the opposite.
class ReportProblemTest : public pt::test::AccountFixture {
 protected:
  void SetUp() override {
    // Clears the recorded shell launches before the client starts, so that a test can count its
    // own.
    pt::testing::ResetShell();
    AccountFixture::SetUp();
    SignInToMainWindow();
  }

  // Asks for the form as the app module does and answers its window.
  HWND Open(int kind, const std::u16string& text = u"") {
    Host().Script().ShowReportProblem(kind, text);
    Pump();
    return FindWindowOfClass(kFormClass);
  }
  // Null if the control is missing or is no combo box, so callers test the result before using it.
  static DuiLib::CComboUI* Combo(HWND form, LPCWSTR name) {
    auto* control = pt::test::UiFindControl(form, name);
    return control ? static_cast<DuiLib::CComboUI*>(control->GetInterface(u"Combo")) : nullptr;
  }
  // The answer -1 means that nothing is selected, which is not the placeholder: that is a real
  // item with the tag -9999.
  static int SelectedTag(HWND form, LPCWSTR name) {
    DuiLib::CComboUI* combo = Combo(form, name);
    if (!combo || combo->GetCurSel() < 0) return -1;
    // The tag is stored as an unsigned, pointer-sized value. Going through INT_PTR brings the sign
    // back, so the placeholder reads as -9999 and not as a huge number.
    return static_cast<int>(static_cast<INT_PTR>(combo->GetItemAt(combo->GetCurSel())->GetTag()));
  }
  static int IndexOfTag(DuiLib::CComboUI* combo, int tag) {
    for (int i = 0; i < combo->GetCount(); ++i)
      if (static_cast<int>(static_cast<INT_PTR>(combo->GetItemAt(i)->GetTag())) == tag) return i;
    return -1;
  }
  // Opens the list, picks the item of the tag and closes the list, as the user does.
  void Pick(HWND form, LPCWSTR name, int tag) {
    DuiLib::CComboUI* combo = Combo(form, name);
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->Activate());
    // The position is looked up on each call, because the problem list is filled anew when the
    // feature changes.
    const int index = IndexOfTag(combo, tag);
    ASSERT_GE(index, 0) << "tag " << tag;
    // Closing the list with an index is what makes the choice.
    combo->ExitDropList(index);
    Pump();
  }
  static bool Enabled(HWND form, LPCWSTR name) {
    auto state = pt::test::UiState(form, name);
    return state && state->enabled;
  }
  static bool Visible(HWND form, LPCWSTR name) {
    auto state = pt::test::UiState(form, name);
    return state && state->visible;
  }
  static bool Checked(HWND form, LPCWSTR name) {
    auto* control = pt::test::UiFindControl(form, name);
    auto* box =
        control ? static_cast<DuiLib::CCheckBoxUI*>(control->GetInterface(u"CheckBox")) : nullptr;
    return box && box->GetCheck();
  }
  void Close(HWND form) {
    // Posted, not sent, so the form closes from the message loop inside Pump and is gone when this
    // returns.
    PostMessageW(form, WM_CLOSE, 0, 0);
    Pump();
  }
  const std::vector<ProblemReportInfo>& Reports() { return Host().App().ProblemReports(); }
};

TEST_F(ReportProblemTest, SourceKindsPresetTheForm) {
  struct Row {
    const char* name;
    int kind;
    bool ownedByMain;
    int feature;  // -1: the placeholder
    int problem;  // -1: none (empty list or its placeholder)
    bool listsEnabled;
    bool includeEnabled;
    bool includeChecked;
    bool descriptionPreset;
  } rows[] = {
      {"main menu", 0, true, -9999, -1, true, true, false, false},
      {"settings phone", 1, false, 2, -9999, true, true, false, false},
      {"settings video", 2, false, -9999, -1, true, true, false, false},
      {"audio log", 5, true, 0, 30, false, false, false, false},
      {"crash", 6, true, 0, 39, true, true, true, true},
      {"unknown", 7, false, -9999, -1, true, true, false, false},
  };
  // Each row needs a new form, or the presets would be hidden by the state of the last one; hence
  // the close and the check at the end.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND form = Open(row.kind, u"source");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(IsWindowVisible(form));
    HWND owner = GetWindow(form, GW_OWNER);
    // The second half keeps a form without an owner from matching when there is no main window
    // either.
    EXPECT_EQ(owner == Container()->GetMainFrameHwnd() && owner, row.ownedByMain);
    EXPECT_EQ(SelectedTag(form, u"combo_featuretype"), row.feature);
    EXPECT_EQ(SelectedTag(form, u"combo_reporttype"), row.problem);
    EXPECT_EQ(Enabled(form, u"combo_featuretype"), row.listsEnabled);
    EXPECT_EQ(Enabled(form, u"combo_reporttype"), row.listsEnabled);
    EXPECT_EQ(Enabled(form, u"chk_include_info"), row.includeEnabled);
    EXPECT_EQ(Checked(form, u"chk_include_info"), row.includeChecked);
    EXPECT_EQ(*pt::test::UiText(form, u"edit_topic"),
              row.descriptionPreset ? ResString(kStringReportCrashDescription) : u"");
    // The time panel shows exactly while a feature is chosen.
    EXPECT_EQ(Visible(form, u"panel_problem_type_time"), row.feature != -9999);
    // A preset problem that is not the catch-all lets the user send at once.
    EXPECT_EQ(Enabled(form, u"btn_send"), row.problem >= 0 && row.problem != 41);
    Close(form);
    EXPECT_EQ(FindWindowOfClass(kFormClass), nullptr);
  }
}

TEST_F(ReportProblemTest, ConfirmationGoesWhereTheRequestCameFrom) {
  struct Row {
    const char* name;
    int kind;
    const char* confName;  // nullptr: a tip over the main window instead
  } rows[] = {
      {"main menu", 0, nullptr},
      {"phone", 1, "SettingPanelPhone"},
      {"video", 2, "SettingPanelVideo"},
      {"audio", 3, "SettingPanelAudio"},
      {"statistics", 4, "SettingPanelStatistics"},
      {"audio log", 5, "AudioLogCompletedWnd"},
      {"unknown", 9, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t messagesBefore = Host().App().ConfMessages().size();
    const size_t reportsBefore = Reports().size();
    HWND form = Open(row.kind, u"from-test");
    ASSERT_NE(form, nullptr);
    // Kind 5 presets feature 0 and locks both lists, so nothing may be picked there. The other
    // kinds are brought to feature 0 and problem 31, which can be sent without a description.
    if (SelectedTag(form, u"combo_featuretype") != 0) Pick(form, u"combo_featuretype", 0);
    if (row.kind != 5) Pick(form, u"combo_reporttype", 31);
    ASSERT_TRUE(Enabled(form, u"btn_send"));
    ASSERT_TRUE(pt::test::UiClick(form, u"btn_send"));
    Pump();
    EXPECT_EQ(FindWindowOfClass(kFormClass), nullptr) << "the form closes after sending";
    ASSERT_EQ(Reports().size(), reportsBefore + 1);
    EXPECT_EQ(Reports().back().sourceText.Str(), u"from-test");
    const auto& messages = Host().App().ConfMessages();
    if (!row.confName) {
      // For the main menu the number of messages must not change. The unknown kind differs: its
      // empty name still means one message, with no bytes in it.
      EXPECT_EQ(messages.size(), messagesBefore);
    } else {
      ASSERT_EQ(messages.size(), messagesBefore + 1);
      EXPECT_EQ(messages.back().number, 20023);
      // The message body is the bare name: an added terminator or length would make the comparison
      // fail.
      EXPECT_EQ(std::string(messages.back().bytes.begin(), messages.back().bytes.end()),
                row.confName);
    }
  }
}

TEST_F(ReportProblemTest, ChoicesDecideWhetherTheUserMaySend) {
  HWND form = Open(0);
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(Enabled(form, u"btn_send")) << "placeholder feature";
  EXPECT_FALSE(Visible(form, u"panel_problem_type_time"));

  Pick(form, u"combo_featuretype", 1);
  EXPECT_TRUE(Visible(form, u"panel_problem_type_time"));
  // Choosing a feature fills the problem list and puts it on its own placeholder, so one choice is
  // not enough to send.
  EXPECT_EQ(SelectedTag(form, u"combo_reporttype"), -9999);
  EXPECT_FALSE(Enabled(form, u"btn_send")) << "placeholder problem";

  Pick(form, u"combo_reporttype", 41);
  EXPECT_FALSE(Enabled(form, u"btn_send")) << "problem 41 needs a description";
  EXPECT_EQ(*pt::test::UiText(form, u"lb_tell_more"), ResString(kStringReportTellMoreRequired));

  // Feature 4 has no placeholder: its one problem is chosen and a description is required.
  Pick(form, u"combo_featuretype", 4);
  DuiLib::CComboUI* problems = Combo(form, u"combo_reporttype");
  ASSERT_EQ(problems->GetCount(), 1);
  EXPECT_EQ(SelectedTag(form, u"combo_reporttype"), 41);
  EXPECT_FALSE(Enabled(form, u"btn_send"));
  ASSERT_TRUE(pt::test::UiType(form, u"edit_topic", u"It froze"));
  Pump();
  EXPECT_TRUE(Enabled(form, u"btn_send"));

  // Back to the placeholder: the panel hides and nothing can be sent.
  Pick(form, u"combo_featuretype", -9999);
  EXPECT_FALSE(Visible(form, u"panel_problem_type_time"));
  EXPECT_FALSE(Enabled(form, u"btn_send"));
  Close(form);
}

TEST_F(ReportProblemTest, ReportCarriesTheFormFieldByField) {
  HWND form = Open(0, u"");
  ASSERT_NE(form, nullptr);
  // Feature 4 selects its only problem, 41, by itself, which leaves just the description to fill
  // in.
  Pick(form, u"combo_featuretype", 4);
  ASSERT_TRUE(pt::test::UiType(form, u"edit_topic", u"Screen went black"));
  // A ticket typed while its box is unchecked stays out of the report.
  ASSERT_TRUE(pt::test::UiClick(form, u"chk_have_tick_id"));
  Pump();
  EXPECT_TRUE(Visible(form, u"edit_tick_id"));
  ASSERT_TRUE(pt::test::UiType(form, u"edit_tick_id", u"T-42"));
  ASSERT_TRUE(pt::test::UiClick(form, u"chk_include_info"));
  Pump();
  ASSERT_TRUE(pt::test::UiClick(form, u"btn_send"));
  Pump();
  ASSERT_EQ(Reports().size(), 1u);
  const ProblemReportInfo& r = Reports().back();
  EXPECT_EQ(r.featureId, 4);
  EXPECT_EQ(r.problemId, 41);
  EXPECT_EQ(r.description.Str(), u"Screen went black");
  EXPECT_EQ(r.ticketNumber.Str(), u"T-42");
  EXPECT_EQ(r.includeInformation, 1);
  EXPECT_TRUE(r.firstText.IsEmpty());
  EXPECT_TRUE(r.secondText.IsEmpty());
  // Today at the picker's time, seconds 0: a whole minute of the common library's time.
  EXPECT_NE(r.problemTime, 0);
  // With 60000000 units to a minute, any seconds left in the time would give a remainder other
  // than 0.
  EXPECT_EQ(r.problemTime % 60000000, 0);

  form = Open(0);
  ASSERT_NE(form, nullptr);
  Pick(form, u"combo_featuretype", 4);
  ASSERT_TRUE(pt::test::UiClick(form, u"chk_have_tick_id"));
  Pump();
  ASSERT_TRUE(pt::test::UiType(form, u"edit_tick_id", u"T-43"));
  // The second click clears the box again. The ticket was typed while it was checked, and must
  // still be left out of the report.
  ASSERT_TRUE(pt::test::UiClick(form, u"chk_have_tick_id"));
  Pump();
  EXPECT_FALSE(Visible(form, u"edit_tick_id"));
  ASSERT_TRUE(pt::test::UiType(form, u"edit_topic", u"x"));
  ASSERT_TRUE(pt::test::UiClick(form, u"btn_send"));
  Pump();
  ASSERT_EQ(Reports().size(), 2u);
  EXPECT_TRUE(Reports().back().ticketNumber.IsEmpty());
  EXPECT_EQ(Reports().back().includeInformation, 0);
}

TEST_F(ReportProblemTest, LongDescriptionWarnsAndStillSends) {
  HWND form = Open(0);
  ASSERT_NE(form, nullptr);
  Pick(form, u"combo_featuretype", 4);
  // The counter shows what is left of 500, not what has been typed.
  EXPECT_EQ(*pt::test::UiText(form, u"lb_input_word_tip"), u"500");
  EXPECT_FALSE(Visible(form, u"lb_topicsize"));
  // Typed on in steps, as the user types: each step adds to what is there.
  struct Row {
    size_t typed;
    const char16_t* counter;
    bool warning;
  } rows[] = {{499, u"1", false}, {1, u"0", true}, {100, u"-100", true}};
  // The totals are 499, 500 and 600, so the counter reads 1, 0 and -100. The warning is already
  // there at 0, and the send button stays on throughout.
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.counter));
    ASSERT_TRUE(pt::test::UiType(form, u"edit_topic", std::u16string(row.typed, u'a').c_str()));
    Pump();
    EXPECT_EQ(*pt::test::UiText(form, u"lb_input_word_tip"), row.counter);
    EXPECT_EQ(Visible(form, u"lb_topicsize"), row.warning);
    EXPECT_TRUE(Enabled(form, u"btn_send"));
  }
  ASSERT_TRUE(pt::test::UiClick(form, u"btn_send"));
  Pump();
  ASSERT_EQ(Reports().size(), 1u);
  // All 499 + 1 + 100 characters arrive; the limit warns but does not cut.
  EXPECT_EQ(Reports().back().description.GetLength(), 600);
}

TEST_F(ReportProblemTest, CalendarLimitsTheTimeToNowOnlyForToday) {
  // Kind 6 presets a feature, so the panel with both pickers is already showing.
  HWND form = Open(6);
  ASSERT_NE(form, nullptr);
  auto* calendar = static_cast<DuiLib::CCalendarUI*>(
      pt::test::UiFindControl(form, u"calendar_start_date")->GetInterface(u"Calendar"));
  auto* time = static_cast<DuiLib::CTimeUI*>(
      pt::test::UiFindControl(form, u"startTime")->GetInterface(u"Time"));
  ASSERT_NE(calendar, nullptr);
  ASSERT_NE(time, nullptr);
  // Read before any choice is made, so it is the date the form itself starts with.
  const SYSTEMTIME today = calendar->GetDate();
  // The range runs from the first of January to today.
  EXPECT_EQ(calendar->GetMinDate().wMonth, 1);
  EXPECT_EQ(calendar->GetMinDate().wDay, 1);
  EXPECT_EQ(calendar->GetMaxDate().wDay, today.wDay);

  ASSERT_TRUE(calendar->Activate());
  // The form is topmost only while the calendar is open, and must drop the style once it closes.
  EXPECT_TRUE(GetWindowLongW(form, GWL_EXSTYLE) & WS_EX_TOPMOST);
  calendar->CloseUp(today.wYear, today.wMonth, today.wDay);
  Pump();
  EXPECT_EQ(time->GetUpperLimit(), u"now");
  EXPECT_FALSE(GetWindowLongW(form, GWL_EXSTYLE) & WS_EX_TOPMOST);

  ASSERT_TRUE(calendar->Activate());
  // Closing with a date chooses it. For a day before today, every time of day has passed, so the
  // limit has to go.
  calendar->CloseUp(today.wYear, 1, 1);
  Pump();
  // The manual clock starts on 5 January, so the first is another day.
  ASSERT_NE(today.wDay, 1);
  EXPECT_EQ(time->GetUpperLimit(), u"");
  Close(form);
}

TEST_F(ReportProblemTest, CalendarNameForScreenReadersIsCutToTheBuffer) {
  HWND form = Open(6);
  ASSERT_NE(form, nullptr);
  auto* calendar = pt::test::UiFindControl(form, u"calendar_start_date");
  ASSERT_NE(calendar, nullptr);
  // Fetched through the accessibility object, the way a screen reader gets it, and then used as
  // the measure for the short buffer.
  const std::u16string full(calendar->GetAccProxyObject()->GetName().View());
  const std::u16string label = ResString(kStringReportWhen);
  EXPECT_EQ(full.rfind(label, 0), 0u) << pt::Utf16ToUtf8(full);
  EXPECT_NE(full.find(u","), std::u16string::npos);
  EXPECT_TRUE(full.ends_with(u" " + ResString(kStringReportDatePickerName)));

  WCHAR buffer[8];
  // Filled with a visible character, so that the zero at the end has to come from the form.
  // Without one, building the string below would run on past the buffer.
  std::fill(std::begin(buffer), std::end(buffer), u'#');
  DuiLib::TNotifyUI msg;
  msg.pSender = calendar;
  msg.sType = u"query_acc_name";
  // The size in characters, including the closing zero: of 8 places, 7 are left for the name.
  msg.wParam = 8;
  msg.lParam = reinterpret_cast<LPARAM>(buffer);
  calendar->OnNotify(&msg);
  EXPECT_EQ(std::u16string(buffer), full.substr(0, 7));
  Close(form);
}

TEST_F(ReportProblemTest, FormIsDraggedByAnyPartButItsControls) {
  HWND form = Open(6);
  ASSERT_NE(form, nullptr);
  auto hit = [form](LPCWSTR name) {
    auto* control = pt::test::UiFindControl(form, name);
    // GetPos is relative to the form while the hit test takes screen coordinates, so the centre is
    // converted before it is packed.
    RECT rc = control->GetPos();
    POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    ClientToScreen(form, &pt);
    return SendMessageW(form, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
  };
  // Windows moves a window that is pressed on HTCAPTION. The labels must give that answer, while
  // controls that take input must answer HTCLIENT to get their clicks.
  EXPECT_EQ(hit(u"lb_reporttitle"), HTCAPTION);
  EXPECT_EQ(hit(u"lb_errortime"), HTCAPTION);
  EXPECT_EQ(hit(u"btn_send"), HTCLIENT);
  EXPECT_EQ(hit(u"edit_topic"), HTCLIENT);
  EXPECT_EQ(hit(u"combo_featuretype"), HTCLIENT);
  EXPECT_EQ(hit(u"calendar_start_date"), HTCLIENT);
  Close(form);
}

TEST_F(ReportProblemTest, ShownAgainKeepsTheWindowAndItsState) {
  HWND form = Open(0, u"first");
  ASSERT_NE(form, nullptr);
  Pick(form, u"combo_featuretype", 1);
  // Overwrites the title, so that finding the right one later proves that the second request set
  // it again.
  SetWindowTextW(form, u"renamed");
  // Kind 5 would preset feature 0 on a new form. On the open one, only the title, the source kind
  // and the source text change.
  EXPECT_EQ(Open(5, u"second"), form);
  WCHAR title[64] = {};
  GetWindowTextW(form, title, 64);
  EXPECT_EQ(std::u16string(title), ResString(kStringReportProblemTitle));
  EXPECT_EQ(SelectedTag(form, u"combo_featuretype"), 1) << "the controls keep their state";
  EXPECT_EQ(CReportProblemWndTestApi::GetSourceKind(
                *CYLWndContainerTestApi::GetReportProblemWnd(*Container())),
            5);
  EXPECT_EQ(CReportProblemWndTestApi::GetSourceText(
                *CYLWndContainerTestApi::GetReportProblemWnd(*Container()))
                .Str(),
            u"second");
  ASSERT_TRUE(pt::test::UiPressKey(form, VK_ESCAPE));
  Pump();
  EXPECT_EQ(FindWindowOfClass(kFormClass), nullptr);
}

TEST_F(ReportProblemTest, DialogCommandAndHelpMenuOpenTheForm) {
  // Command 12 leads to source kind 6, the same as a crash report, with no source text.
  GetYLPTUI()->OnDialogCommand(12, 0, Vrel::CStringW(), 0);
  Pump();
  HWND form = FindWindowOfClass(kFormClass);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(CReportProblemWndTestApi::GetSourceKind(
                *CYLWndContainerTestApi::GetReportProblemWnd(*Container())),
            6);
  EXPECT_TRUE(CReportProblemWndTestApi::GetSourceText(
                  *CYLWndContainerTestApi::GetReportProblemWnd(*Container()))
                  .IsEmpty());
  Close(form);
}

TEST_F(ReportProblemTest, OwnerOfEachKind) {
  HWND main = Container()->GetMainFrameHwnd();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(Container()->GetReportProblemOwner(0), main);
  EXPECT_EQ(Container()->GetReportProblemOwner(6), main);
  // Kind 5 falls back to the main window here, whereas kind 1 gets no owner at all while its
  // window is absent.
  EXPECT_EQ(Container()->GetReportProblemOwner(5), main) << "no content view";
  EXPECT_EQ(Container()->GetReportProblemOwner(1), nullptr) << "no settings window";
  EXPECT_EQ(Container()->GetReportProblemOwner(7), nullptr);
}

TEST_F(ReportProblemTest, MainMenuReportIsConfirmedByATipOnlyOverAShownMainWindow) {
  struct Row {
    const char* name;
    int kind;
    bool mainShown;
    bool tip;
  } rows[] = {{"main menu", 0, true, true}, {"main hidden", 0, false, false}};
  HWND main = Container()->GetMainFrameHwnd();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Removes the tips of the row before, so that one found after sending belongs to this row.
    CNewTipXWndMgr::GetInstance()->DestroyAll();
    ShowWindow(main, row.mainShown ? SW_SHOW : SW_HIDE);
    HWND form = Open(row.kind);
    ASSERT_NE(form, nullptr);
    Pick(form, u"combo_featuretype", 4);
    ASSERT_TRUE(pt::test::UiType(form, u"edit_topic", u"x"));
    ASSERT_TRUE(pt::test::UiClick(form, u"btn_send"));
    Pump();
    HWND tip = FindWindowOfClass(u"KCAutoCloseTooltipWithXWndClass");
    // No window at all and a hidden one both count as no tip.
    EXPECT_EQ(tip && IsWindowVisible(tip), row.tip);
    if (tip) {
      EXPECT_EQ(GetWindow(tip, GW_OWNER), main);
    }
  }
  // The last row hid the main window, so it is shown again before the test ends.
  ShowWindow(main, SW_SHOW);
  CNewTipXWndMgr::GetInstance()->DestroyAll();
}

TEST_F(ReportProblemTest, ClosingACrashReportLetsTheModuleEndTheClient) {
  // The simulated app module answers that nothing keeps the client running.
  HWND form = Open(0);
  ASSERT_NE(form, nullptr);
  Close(form);
  // The hub window serves as the sign of life: it exists while the module runs and is gone after
  // it quits.
  EXPECT_NE(CNotificationCenterTestApi::GetHubWindow(*CNotificationCenter::GetInstance()), nullptr)
      << "not a crash report";

  form = Open(6);
  ASSERT_NE(form, nullptr);
  Close(form);
  EXPECT_EQ(CNotificationCenterTestApi::GetHubWindow(*CNotificationCenter::GetInstance()), nullptr)
      << "the module quit";
}

TEST_F(ReportProblemTest, PolicyLinkOpensLaterThroughTheShell) {
  // The policy page of the default language, as the app module answers it.
  Host().Script().SetWebAddress(21, u"https://example.com/privacy");
  HWND form = Open(0);
  ASSERT_NE(form, nullptr);
  auto* policy = pt::test::UiFindControl(form, u"tx_policy_and_terms");
  ASSERT_NE(policy, nullptr);
  // The link's address is read from the form, which shows that the address set above reached the
  // label.
  const std::u16string address(static_cast<DuiLib::CLabelUI*>(policy)->GetLinkContent(0).View());
  ASSERT_EQ(address, u"https://example.com/privacy");
  // The message carries the label and the index of the link. SendMessageW returns after the form
  // has handled it, so a launch made directly would already be recorded.
  SendMessageW(form, 0xB6B1, reinterpret_cast<WPARAM>(policy), 0);
  EXPECT_TRUE(pt::testing::ShellLaunches().empty()) << "not inside the label's click";
  // Another control's link, or an index the line does not hold, opens nothing.
  SendMessageW(form, 0xB6B1,
               reinterpret_cast<WPARAM>(pt::test::UiFindControl(form, u"lb_senderror")), 0);
  // The line has one link, at index 0, so 5 points at nothing. Of the three messages sent, one
  // launch must result.
  SendMessageW(form, 0xB6B1, reinterpret_cast<WPARAM>(policy), 5);
  Pump();
  const auto launches = pt::testing::ShellLaunches();
  ASSERT_EQ(launches.size(), 1u) << pt::Utf16ToUtf8(address);
  EXPECT_EQ(launches[0].file, address);
  EXPECT_EQ(launches[0].verb, u"open");
  Close(form);
}

TEST_F(ReportProblemTest, HelpMenuItemOpensTheFormFromTheMainMenu) {
  HWND main = Container()->GetMainFrameHwnd();
  ASSERT_TRUE(pt::test::UiClick(main, u"btn_avatar"));
  Pump();
  HWND menu = FindWindowOfClass(u"TKPTMainMenuWndClass");
  ASSERT_NE(menu, nullptr);
  // The Help entry opens its sub-menu with the arrow key; its report item carries command 93.
  DuiLib::CControlUI* entry = pt::test::UiFindControl(menu, u"ele_help");
  ASSERT_NE(entry, nullptr);
  DuiLib::CListUI* list = nullptr;
  // The entry does not know its list directly, so the parents are climbed until one offers the
  // List interface, or none is left.
  for (DuiLib::CControlUI* c = entry->GetParent(); c && !list; c = c->GetParent())
    list = static_cast<DuiLib::CListUI*>(c->GetInterface(u"List"));
  ASSERT_NE(list, nullptr);
  // The arrow key acts on the selected entry, so Help has to be selected before the key is
  // pressed.
  list->SelectItem(list->GetItemIndex(entry), false, false, true);
  ASSERT_TRUE(pt::test::UiPressKey(menu, VK_RIGHT));
  Pump();
  HWND help = FindWindowOfClass(u"TKPTHelpSubMenuWndClass");
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(pt::test::UiClick(help, u"ele_report_a_problem"));
  Pump();
  HWND form = FindWindowOfClass(kFormClass);
  ASSERT_NE(form, nullptr);
  // The menu's way in has to give kind 0, or the confirmation would not be shown as a tip over the
  // main window.
  EXPECT_EQ(CReportProblemWndTestApi::GetSourceKind(
                *CYLWndContainerTestApi::GetReportProblemWnd(*Container())),
            0);
  Close(form);
}

}  // namespace

namespace {

TEST_F(ReportProblemTest, PolicyLineWithoutAnAddressOpensNothing) {
  HWND form = Open(0);
  ASSERT_NE(form, nullptr);
  auto* policy = pt::test::UiFindControl(form, u"tx_policy_and_terms");
  ASSERT_NE(policy, nullptr);
  // The same message as in the test with an address, but here none was set, so the click has no
  // target.
  SendMessageW(form, 0xB6B1, reinterpret_cast<WPARAM>(policy), 0);
  Pump();
  EXPECT_TRUE(pt::testing::ShellLaunches().empty());
  Close(form);
}

}  // namespace

namespace {

TEST_F(ReportProblemTest, LayoutHoldsEveryControlTheFormBinds) {
  HWND form = Open(0);
  ASSERT_NE(form, nullptr);
  struct Row {
    const char16_t* name;
    const char16_t* face;
  } rows[] = {
      {u"lb_reporttitle", u"Label"},
      {u"lb_choose_feature", u"Label"},
      {u"combo_featuretype", u"Combo"},
      {u"lb_reporttype", u"Label"},
      {u"combo_reporttype", u"Combo"},
      {u"panel_problem_type_time", u"Control"},
      {u"lb_errortime", u"Label"},
      {u"calendar_start_date", u"Calendar"},
      {u"startTime", u"Time"},
      {u"lb_tell_more", u"Label"},
      {u"edit_topic", u"Edit"},
      {u"lb_input_word_tip", u"Label"},
      {u"lb_topicsize", u"Label"},
      {u"chk_include_info", u"CheckBox"},
      {u"chk_have_tick_id", u"CheckBox"},
      {u"edit_tick_id", u"Edit"},
      {u"lb_senderror", u"Label"},
      {u"btn_cancel", u"Button"},
      {u"btn_send", u"Button"},
      {u"tx_policy_and_terms", u"Label"},
  };
  // Checks both the name and the kind of each control, so a renamed or replaced one is reported by
  // name here.
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.name));
    DuiLib::CControlUI* control = pt::test::UiFindControl(form, row.name);
    ASSERT_NE(control, nullptr);
    // GetInterface answers null for a kind the control does not offer, so a control of the right
    // name but the wrong class fails as well.
    EXPECT_NE(control->GetInterface(row.face), nullptr);
  }
  // The texts the form gives its controls.
  EXPECT_EQ(*pt::test::UiText(form, u"lb_reporttitle"), ResString(kStringReportProblemTitle));
  EXPECT_EQ(*pt::test::UiText(form, u"btn_send"), ResString(kStringReportSend));
  EXPECT_EQ(*pt::test::UiText(form, u"lb_input_word_tip"), u"500");
  EXPECT_FALSE(Visible(form, u"edit_tick_id"));
  Close(form);
}

}  // namespace

namespace {

TEST_F(ReportProblemTest, OlderSystemsGetTheWeekFontOfTheLanguageWhenAPickerOpens) {
  struct Row {
    const char* name;
    DWORD major;
    LANGID language;
    const char16_t* font;  // empty: the calendar's own attribute is left alone
  } rows[] = {
      {"XP in Chinese", 5, 2052, u"7"},
      {"XP in English", 5, 1033, u"0"},
      {"Windows 10", 10, 2052, u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Version 5.1 is Windows XP; the other row is 10.0.
    pt::testing::SetOsVersion(row.major, row.major == 5 ? 1 : 0);
    pt::testing::SetUserDefaultUILanguage(row.language);
    // Kind 5 presets a feature, so the time picker is showing, and closing it does not end the
    // client as kind 6 would.
    HWND form = Open(5);
    ASSERT_NE(form, nullptr);
    auto* calendar = static_cast<DuiLib::CCalendarUI*>(
        pt::test::UiFindControl(form, u"calendar_start_date")->GetInterface(u"Calendar"));
    auto* time = static_cast<DuiLib::CTimeUI*>(
        pt::test::UiFindControl(form, u"startTime")->GetInterface(u"Time"));
    // Opening the time picker is enough to give the calendar its attribute, although the calendar
    // itself stays closed.
    ASSERT_TRUE(time->Activate());
    EXPECT_EQ(calendar->GetCustomAttribute(u"week_font"), row.font);
    time->CloseUp();
    Close(form);
  }
  // The version and the language are settings of the simulated system, so they are put back for
  // the tests that follow.
  pt::testing::SetOsVersion(10, 0);
  pt::testing::SetUserDefaultUILanguage(1033);
}

}  // namespace

namespace {

TEST_F(ReportProblemTest, SignOutDestroysTheFormAndTheNextShowMakesANewOne) {
  HWND form = Open(0);
  ASSERT_NE(form, nullptr);
  // Called without exceptions, so the report form is among the windows destroyed.
  Container()->DestroyAllExcept();
  Pump();
  EXPECT_FALSE(IsWindow(form));
  // The container has to drop its pointer too; otherwise the next request would go to a destroyed
  // window.
  EXPECT_EQ(CYLWndContainerTestApi::GetReportProblemWnd(*Container()), nullptr);
  HWND again = Open(1, u"after");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, form);
  // Feature 2 is the preset of kind 1. It appears because the form is new, while a form shown
  // again would have kept its old choice.
  EXPECT_EQ(SelectedTag(again, u"combo_featuretype"), 2);
  Close(again);
}

}  // namespace
