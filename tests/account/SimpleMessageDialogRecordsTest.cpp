// Callers' records shown through the window container on a started module, with the user's
// clicks and keys: what each record shows, where the dialog goes, what reaches the module's
// dialog-command handler, which links open, a dialog replaced from inside its own handler,
// a picture of a destructive confirmation, and layouts that lack controls.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "account/ResourceIds.h"
#include "account/dialogs/SimpleDlgParams.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "duilib/UIlib.h"
#include "module/YLWndContainer.h"
#include "skarn/Globals.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "support/module/ModuleFixture.h"
#include "support/module/WndContainerTestApi.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/DialogReport.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiSnapshot.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "testing/Shell.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace {

using pt::test::DialogReport;

// These two values go into the caller fields of the records and must come back unchanged in each
// report; Reported() builds its expectations from them.
constexpr INT_PTR kData = 0x2A;
constexpr const char16_t* kCallerString = u"msg-7";
constexpr const char16_t* kLongTitle =
    u"Delete every file of this chat, with the pictures and the recordings, for everyone?";

// Do() turns each value into input. Most are clicks on a named control; kCloseBox and kEscape act
// on the window itself, and kLink clicks the description label.
enum class Act { kOk, kCancel, kLeft, kCheckBox, kCloseBox, kEscape, kLink };

// What a row expects to see; an empty field is not looked at.
struct Shown {
  // An empty optional and false differ: with `.cancel = false` the row demands a hidden cancel
  // button, without the field the button is not checked.
  std::optional<bool> title = std::nullopt;
  std::optional<bool> spacer = std::nullopt;
  std::optional<bool> cancel = std::nullopt;
  std::optional<bool> left = std::nullopt;
  std::optional<bool> checkBox = std::nullopt;
  std::optional<int> font = std::nullopt;
  // The fixed height set on the label, which is one more than the text's height, not the height of
  // the drawn text.
  std::optional<int> descriptionHeight = std::nullopt;
  std::optional<int> clientHeight = std::nullopt;
  // Null means not looked at, while u"" demands an empty tooltip, so a row can state that a short
  // title has none.
  const char16_t* titleTooltip = nullptr;
  // True demands the red picture for all three button states; false demands that none of the three
  // is red.
  std::optional<bool> redOk = std::nullopt;
  std::optional<bool> owned = std::nullopt;  // by the main window, else by none
  std::optional<bool> topmost = std::nullopt;
  std::optional<bool> endEllipsis = std::nullopt;  // of the description
};

class SimpleMessageDialogRecordsTest : public pt::test::ShellModuleFixture {
 protected:
  void SetUp() override {
    ShellModuleFixture::SetUp();
    // A fatal failure in the base SetUp returns from that function only, so it has to be asked for
    // here before the module is used.
    if (HasFatalFailure()) return;
    pt::testing::UseFixedMetrics(true);
    // The hook captures this fixture, so it must be taken off in TearDown, before the object dies.
    CYLWndContainerTestApi::SetCommandHook(
        [this](DLG_CMD_CODE code, INT_PTR data, const Vrel::CStringW& text, int flag) {
          // The report is stored before onReport runs, because onReport may show another dialog;
          // the list then keeps the order in which reports arrived. The text is copied, so the
          // record does not depend on how long the argument lives.
          reports.push_back({code, data, std::u16string(text.GetString()), flag});
          // Most tests leave onReport empty, and calling an empty std::function throws.
          if (onReport) onReport(code);
        });
  }
  void TearDown() override {
    // onReport can hold references to locals of a test body that has already ended, so it is
    // dropped before the rest of the teardown.
    onReport = nullptr;
    CYLWndContainerTestApi::SetCommandHook(nullptr);
    // Undoes the layout that the test of missing controls puts under this id; left there, it would
    // reach later tests in the same process.
    Skarn::g_qel_xml.erase(account_res::kLayoutSimpleMessageDialog);
    pt::testing::ResetScreens();
    pt::testing::UseFixedMetrics(false);
    ShellModuleFixture::TearDown();
  }

  // Shows the record, lets the queued messages run and returns the window the container holds
  // afterwards, or null if there is no dialog. Callers assert on the handle before they use it.
  HWND Show(const tagSimpleDlgParams& p) {
    container->ShowSimpleMessageDialog(p);
    Pump();
    return Hwnd();
  }
  // Asks the container on each call, so once a dialog has been replaced this gives the handle of
  // the new one. A caller that still needs the old handle must have kept it.
  HWND Hwnd() const {
    CSimpleMessageDialog* dialog = container->GetSimpleMessageDialog();
    return dialog ? dialog->GetHWND() : nullptr;
  }
  // The cast to T is unchecked: the caller must name a control that really is a T. A null from the
  // lookup stays null, and callers that dereference the result rely on the layout having the
  // control.
  template <class T = DuiLib::CControlUI>
  static T* Control(HWND hwnd, LPCWSTR name) {
    return static_cast<T*>(pt::test::UiFindControl(hwnd, name));
  }
  // A control missing from the layout counts as not visible, so an expected false does not tell a
  // hidden control from an absent one.
  static bool Visible(HWND hwnd, LPCWSTR name) {
    DuiLib::CControlUI* c = Control(hwnd, name);
    return c && c->IsVisible();
  }
  static int ClientHeight(HWND hwnd) {
    RECT rc = {0, 0, 0, 0};
    GetClientRect(hwnd, &rc);
    return rc.bottom - rc.top;
  }
  static int ClientWidth(HWND hwnd) {
    RECT rc = {0, 0, 0, 0};
    GetClientRect(hwnd, &rc);
    return rc.right - rc.left;
  }
  // The middle in screen coordinates, comparable between windows. The halves are cut to whole
  // pixels, which is why the comparison allows a difference of 1.
  static POINT Centre(HWND hwnd) {
    RECT rc = {0, 0, 0, 0};
    GetWindowRect(hwnd, &rc);
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }
  // Uses EXPECT, so a click that fails is noted and the row goes on to its other checks. An act
  // may destroy hwnd; after that the handle is fit only for a question such as IsWindow.
  void Do(HWND hwnd, Act act) {
    switch (act) {
      case Act::kOk: EXPECT_TRUE(pt::test::UiClick(hwnd, u"btn_ok")); break;
      case Act::kCancel: EXPECT_TRUE(pt::test::UiClick(hwnd, u"btn_cancel")); break;
      case Act::kLeft: EXPECT_TRUE(pt::test::UiClick(hwnd, u"btn_left")); break;
      case Act::kCheckBox: EXPECT_TRUE(pt::test::UiClick(hwnd, u"checkbox_left")); break;
      case Act::kCloseBox:
        // The command the system sends for a window's close box. It is sent directly rather than
        // clicked, so the messages that follow from it are pumped here.
        SendMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        Pump();
        break;
      case Act::kEscape: EXPECT_TRUE(pt::test::UiPressKey(hwnd, VK_ESCAPE)); break;
      // The link is not a control of its own. The rows that use this act have their whole
      // description inside {a} and {/a}.
      case Act::kLink: EXPECT_TRUE(pt::test::UiClick(hwnd, u"lb_msg_desc")); break;
    }
  }
  // Builds the expected reports in the order of the codes, all with the same check-box state:
  // Reported({13, 7}) is two entries with state 0, Reported({13}, 1) is one entry with state 1.
  static std::vector<DialogReport> Reported(std::vector<DLG_CMD_CODE> codes, int checked = 0) {
    std::vector<DialogReport> out;
    for (DLG_CMD_CODE code : codes) out.push_back({code, kData, kCallerString, checked});
    return out;
  }

  CYLWndContainer* container = CYLWndContainer::GetInstance();
  // Grows with each report during a test; tests that loop over rows clear it, so a row compares
  // only its own reports.
  std::vector<DialogReport> reports;
  // Runs inside the module's handler, after the report has been stored.
  std::function<void(DLG_CMD_CODE)> onReport;
};

// Signs in first, because the main window is the default owner and the point the dialogs are
// centred on. Each row changes a common record, shows it, checks the controls, acts, then compares
// reports, closing and launches. A dialog left open is replaced by the next row's Show; as reports
// are cleared before that, a report made during the replacement would fail the next row.
TEST_F(SimpleMessageDialogRecordsTest, EachRecordShowsAndReportsAsItAsks) {
  SignInToMainWindow();
  if (HasFatalFailure()) return;
  HWND main = container->GetMainFrameHwnd();
  ASSERT_TRUE(main);
  // A handle that named a real window but no longer does, for the row whose owner is no window.
  HWND gone = pt::testing::PlainPopup({0, 0, 50, 50});
  DestroyWindow(gone);
  // Lives for the whole test, since a row hands the record a pointer into it.
  const std::u16string fiveLines = u"One\nTwo\nThree\nFour\nFive";

  struct Row {
    const char* name;
    std::function<void(tagSimpleDlgParams&)> fill;
    Shown shown;
    std::vector<Act> acts;
    // Compared as a whole, so order and number count: one report too many fails the row.
    std::vector<DialogReport> reports;
    // Whether the window is gone after the acts; false also demands that it is still there.
    bool closed;
    // The default is a demand too: a row that does not mention launches fails if anything was
    // opened.
    size_t launches = 0;
  };
  const Row rows[] = {
      {.name = "a description with OK: no title, the spacer, font 15, 180 high; OK reports nothing",
       .fill = [](tagSimpleDlgParams&) {},
       .shown = {.title = false,
                 .spacer = true,
                 .cancel = false,
                 .left = false,
                 .checkBox = false,
                 .font = 15,
                 .clientHeight = 180},
       .acts = {Act::kOk},
       .reports = {},
       .closed = true},
      {.name = "a title and a description: no spacer, font 2",
       .fill = [](tagSimpleDlgParams& p) { p.title = u"Leave the chat?"; },
       .shown = {.title = true, .spacer = false, .font = 2},
       .acts = {},
       .reports = {},
       .closed = false},
      {.name = "a description five lines high: the label one more, the window as much taller",
       .fill = [&](tagSimpleDlgParams& p) { p.description = fiveLines.c_str(); },
       .shown = {.descriptionHeight = 5 * 19 + 1, .clientHeight = 180 + 5 * 19 - 40},
       .acts = {},
       .reports = {},
       .closed = false},
      {.name = "OK code 13 and close code 7: 13, then 7",
       .fill =
           [](tagSimpleDlgParams& p) {
             // Two different codes make the order visible: the OK click reports 13 first, then the
             // closing it causes reports 7.
             p.okCode = 13;
             p.closeCode = 7;
           },
       .shown = {},
       .acts = {Act::kOk},
       .reports = Reported({13, 7}),
       .closed = true},
      {.name = "the close box: the close code only",
       .fill =
           [](tagSimpleDlgParams& p) {
             // The same record as in the row before, closed another way. The absence of 13 shows
             // that closing is not taken for OK.
             p.okCode = 13;
             p.closeCode = 7;
           },
       .shown = {},
       .acts = {Act::kCloseBox},
       .reports = Reported({7}),
       .closed = true},
      {.name = "Escape: the close code only",
       .fill =
           [](tagSimpleDlgParams& p) {
             p.okCode = 13;
             p.closeCode = 7;
           },
       .shown = {},
       .acts = {Act::kEscape},
       .reports = Reported({7}),
       .closed = true},
      {.name = "a ticked box: its state in the OK report",
       .fill =
           [](tagSimpleDlgParams& p) {
             // No close code is set, so the closing after OK adds no second report, and the single
             // one carries state 1.
             p.okCode = 13;
             p.checkBoxText = u"Do not ask again";
           },
       .shown = {.left = false, .checkBox = true},
       .acts = {Act::kCheckBox, Act::kOk},
       .reports = Reported({13}, 1),
       .closed = true},
      {.name = "a ticked box: Cancel reports 0",
       .fill =
           [](tagSimpleDlgParams& p) {
             // The box is ticked here just as in the row before, yet the expected state is 0: the
             // tick travels with OK, not with Cancel.
             p.cancelText = u"Cancel";
             p.cancelCode = 14;
             p.checkBoxText = u"Do not ask again";
           },
       .shown = {.cancel = true, .checkBox = true},
       .acts = {Act::kCheckBox, Act::kCancel},
       .reports = Reported({14}),
       .closed = true},
      {.name = "a check-box text and a left text: both show",
       .fill =
           [](tagSimpleDlgParams& p) {
             // leftCloses is not set, so the click reports 21 and the window stays open.
             p.checkBoxText = u"Do not ask again";
             p.leftText = u"Learn more";
             p.leftCode = 21;
           },
       .shown = {.left = true, .checkBox = true},
       .acts = {Act::kLeft},
       .reports = Reported({21}),
       .closed = false},
      {.name = "markup off with a link: the click opens nothing",
       .fill =
           [](tagSimpleDlgParams& p) {
             // descriptionIsMarkup keeps its default here, so the address alone must not make the
             // text clickable.
             p.description = u"{a}Open the meeting notes now{/a}";
             p.linkAddress = u"https://example.com/notes";
           },
       .shown = {},
       .acts = {Act::kLink},
       .reports = {},
       .closed = false},
      {.name = "markup on with an https link: the click opens it",
       .fill =
           [](tagSimpleDlgParams& p) {
             p.description = u"{a}Open the meeting notes now{/a}";
             p.descriptionIsMarkup = true;
             // Seen in the label's text style, where the DT_END_ELLIPSIS bit must then be clear.
             p.descriptionEndEllipsis = false;
             p.linkAddress = u"https://example.com/notes";
           },
       .shown = {.endEllipsis = false},
       .acts = {Act::kLink},
       .reports = {},
       .closed = false,
       .launches = 1},
      {.name = "markup on with a file: link: the click opens nothing",
       .fill =
           [](tagSimpleDlgParams& p) {
             // Differs from the https row in the address scheme; markup is on and the click is the
             // same, but the launch count must stay 0.
             p.description = u"{a}Open the meeting notes now{/a}";
             p.descriptionIsMarkup = true;
             p.linkAddress = u"file:///C:/Windows/notepad.exe";
           },
       .shown = {},
       .acts = {Act::kLink},
       .reports = {},
       .closed = false},
      {.name = "a long title: its text as tooltip",
       .fill = [](tagSimpleDlgParams& p) { p.title = kLongTitle; },
       .shown = {.titleTooltip = kLongTitle},
       .acts = {},
       .reports = {},
       .closed = false},
      {.name = "a short title: no tooltip",
       .fill = [](tagSimpleDlgParams& p) { p.title = u"Leave the chat?"; },
       .shown = {.titleTooltip = u""},
       .acts = {},
       .reports = {},
       .closed = false},
      {.name = "an owner that is no window: no owner, still centred on the main window",
       .fill = [gone](tagSimpleDlgParams& p) { p.owner = gone; },
       .shown = {.owned = false},
       .acts = {},
       .reports = {},
       .closed = false},
      {.name = "red style 1: the three red images",
       .fill = [](tagSimpleDlgParams& p) { p.okStyle = 1; },
       .shown = {.redOk = true, .owned = true},
       .acts = {},
       .reports = {},
       .closed = false},
      {.name = "topmost asked: a topmost window",
       .fill = [](tagSimpleDlgParams& p) { p.topmost = true; },
       .shown = {.topmost = true},
       .acts = {},
       .reports = {},
       .closed = false},
      {.name = "style 2: the layout's images",
       .fill = [](tagSimpleDlgParams& p) { p.okStyle = 2; },
       .shown = {.redOk = false},
       .acts = {},
       .reports = {},
       .closed = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    reports.clear();
    // Forgets the launches of earlier rows, so that the count below belongs to this row.
    pt::testing::ResetShell();
    tagSimpleDlgParams p;
    p.owner = main;
    p.caption = u"Ostrel";
    p.description = u"Your changes are saved.";
    p.okText = u"OK";
    p.callerData = kData;
    p.callerString = kCallerString;
    // Runs after the defaults are set, so a row can override any of them, as the one with the dead
    // owner does.
    row.fill(p);
    HWND hwnd = Show(p);
    // Ends the whole test, not just this row; the checks below would otherwise dereference
    // controls of no window.
    ASSERT_TRUE(hwnd);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    // Checked for each row, so it also covers the dialog whose owner is no window.
    const POINT at = Centre(hwnd), mainAt = Centre(main);
    EXPECT_LE(std::abs(at.x - mainAt.x), 1);
    EXPECT_LE(std::abs(at.y - mainAt.y), 1);

    const Shown& s = row.shown;
    if (s.title) {
      EXPECT_EQ(Visible(hwnd, u"lb_msg_title"), *s.title);
    }
    if (s.spacer) {
      EXPECT_EQ(Visible(hwnd, u"ctrl_top_distance"), *s.spacer);
    }
    if (s.cancel) {
      EXPECT_EQ(Visible(hwnd, u"btn_cancel"), *s.cancel);
    }
    if (s.left) {
      EXPECT_EQ(Visible(hwnd, u"btn_left"), *s.left);
    }
    if (s.checkBox) {
      EXPECT_EQ(Visible(hwnd, u"checkbox_left"), *s.checkBox);
    }
    if (s.font) {
      EXPECT_EQ(Control<DuiLib::CLabelUI>(hwnd, u"lb_msg_desc")->GetFont(), *s.font);
    }
    if (s.descriptionHeight) {
      // Five lines of 19 make 95, and the label gets one more: 96.
      EXPECT_EQ(Control(hwnd, u"lb_msg_desc")->GetFixedHeight(), *s.descriptionHeight);
    }
    if (s.clientHeight) {
      // For five lines this is 180 + 95 - 40 = 235: the window grows by what the text needs beyond
      // 40, and the label's extra 1 is not part of it. The one-line description stays at 180.
      EXPECT_EQ(ClientHeight(hwnd), *s.clientHeight);
    }
    if (s.titleTooltip) {
      // The left side is made a string so that the texts are compared and not the pointers.
      EXPECT_EQ(std::u16string(Control(hwnd, u"lb_msg_title")->GetToolTip().GetData()),
                s.titleTooltip);
    }
    if (s.redOk) {
      auto* ok = Control<DuiLib::CButtonUI>(hwnd, u"btn_ok");
      const std::u16string normal = ok->GetNormalImage(), hot = ok->GetHotImage(),
                           pushed = ok->GetPushedImage();
      EXPECT_EQ(normal == u"res='btn_red_32.svg' restype='TKIMGRES' corner='14,5,14,5'", *s.redOk);
      EXPECT_EQ(hot == u"res='btn_red_hover_32.svg' restype='TKIMGRES' corner='14,5,14,5'",
                *s.redOk);
      EXPECT_EQ(pushed == u"res='btn_red_pressed_32.svg' restype='TKIMGRES' corner='14,5,14,5'",
                *s.redOk);
    }
    if (s.owned) {
      // False demands no owner at all, not merely one other than the main window.
      EXPECT_EQ(GetWindow(hwnd, GW_OWNER), *s.owned ? main : nullptr);
    }

    if (s.endEllipsis) {
      const UINT style = Control<DuiLib::CLabelUI>(hwnd, u"lb_msg_desc")->GetTextStyle();
      EXPECT_EQ((style & DT_END_ELLIPSIS) != 0, *s.endEllipsis);
    }
    if (s.topmost) {
      EXPECT_EQ((GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, *s.topmost);
    }

    for (Act act : row.acts) Do(hwnd, act);
    // Closing and link opening can be finished by queued messages, so these run before the results
    // are compared.
    Pump();
    EXPECT_EQ(reports, row.reports);
    EXPECT_EQ(IsWindow(hwnd) == FALSE, row.closed);
    std::vector<pt::ShellLaunchRecord> launches = pt::testing::ShellLaunches();
    // Fatal, because launches[0] is read next. Only the https row expects a launch, so its address
    // can be fixed below.
    ASSERT_EQ(launches.size(), row.launches);
    if (!launches.empty()) {
      EXPECT_EQ(launches[0].verb, u"open");
      EXPECT_EQ(launches[0].file, u"https://example.com/notes");
      EXPECT_EQ(launches[0].show, SW_SHOWNORMAL);
    }
  }
}

// The handler of one dialog's report shows the next dialog: the first is replaced while its
// own click, close or posted link task is still on the stack or in the queue. The sanitizer
// build runs this to show that nothing freed is touched.
TEST_F(SimpleMessageDialogRecordsTest, ADialogShownFromInsideAnotherOnesHandlerRunsClean) {
  struct Row {
    const char* name;
    // The report code at which the second dialog is shown. It is also the last entry of codes,
    // since the replaced dialog must stay silent from then on.
    DLG_CMD_CODE replaceOn;
    Act act;
    // With the replacement on 13 the list is {13} although the close code is 7: the first dialog
    // is gone before it can report its closing. With the replacement on 7 it is {13, 7}.
    std::vector<DLG_CMD_CODE> codes;  // of the first dialog
    bool linkTaskQueued = false;      // the link's task is posted inside the report
  } rows[] = {
      {"from the OK report", 13, Act::kOk, {13}},
      {"from the close report after OK", 7, Act::kOk, {13, 7}},
      {"from the close report of the close box", 7, Act::kCloseBox, {7}},
      {"from the cancel report", 14, Act::kCancel, {14}},
      {"from the left button's report, with its close still to come", 21, Act::kLeft, {21}},
      {"from the OK report, with a link task still queued", 13, Act::kOk, {13}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    reports.clear();
    pt::testing::ResetShell();
    tagSimpleDlgParams first;
    first.description = u"{a}Open the meeting notes now{/a}";
    first.descriptionIsMarkup = true;
    first.linkAddress = u"https://example.com/notes";
    first.okText = u"OK";
    first.cancelText = u"Cancel";
    first.leftText = u"Learn more";
    first.okCode = 13;
    first.cancelCode = 14;
    first.closeCode = 7;
    first.leftCode = 21;
    // Left alone, this click would report 21 and then close with 7; the row expects 21 alone.
    first.leftCloses = true;
    first.callerData = kData;
    first.callerString = kCallerString;
    HWND firstHwnd = Show(first);
    ASSERT_TRUE(firstHwnd);

    tagSimpleDlgParams second;
    second.description = u"Next";
    second.okText = u"OK";
    // Not one of the first dialog's codes, so a report of 31 can only come from the second.
    second.okCode = 31;
    second.callerData = kData;
    second.callerString = kCallerString;
    // Captures the row, the first handle and the second record by reference, so it must be cleared
    // before this pass of the loop ends.
    onReport = [&](DLG_CMD_CODE code) {
      // Reports that come earlier pass through: with replaceOn 7, the 13 of the OK click changes
      // nothing and the 7 after it brings the second dialog.
      if (code != row.replaceOn) return;
      if (row.linkTaskQueued) {
        // Sent, not posted, so the link task is already in the queue when the next statement
        // replaces the dialog it belongs to.
        SendMessageW(firstHwnd, UIMSG_LINKCLICK,
                     reinterpret_cast<WPARAM>(Control(firstHwnd, u"lb_msg_desc")), 0);
      }
      container->ShowSimpleMessageDialog(second);
    };
    Do(firstHwnd, row.act);
    Pump();
    // From here on the second dialog's own report must not bring up another dialog.
    onReport = nullptr;
    std::vector<DLG_CMD_CODE> codes;
    for (const DialogReport& r : reports) codes.push_back(r.code);
    EXPECT_EQ(codes, row.codes) << "the replaced dialog reports nothing more";
    EXPECT_FALSE(IsWindow(firstHwnd));
    // For the row with the queued task this shows that the task opens nothing once its dialog has
    // been replaced.
    EXPECT_TRUE(pt::testing::ShellLaunches().empty()) << "the replaced dialog's link";

    HWND secondHwnd = Hwnd();
    ASSERT_TRUE(secondHwnd);
    EXPECT_TRUE(IsWindowVisible(secondHwnd));
    reports.clear();
    Do(secondHwnd, Act::kOk);
    // The second dialog has no close code, so its OK gives exactly one report. This shows that it
    // works normally after being created inside the other's handler.
    EXPECT_EQ(reports, Reported({31}));
    EXPECT_FALSE(IsWindow(secondHwnd));
  }
}

// Draws the dialog to a PNG, reads it back and looks at pixels, so it checks what is painted and
// not just which image names are set.
TEST_F(SimpleMessageDialogRecordsTest, APictureOfADestructiveConfirmationShowsTheRedButton) {
  tagSimpleDlgParams p;
  p.caption = u"Ostrel";
  p.title = u"Delete this message?";
  p.description = u"It is deleted for everyone in the chat.";
  p.okText = u"Delete";
  p.cancelText = u"Cancel";
  p.okStyle = 1;
  HWND hwnd = Show(p);
  ASSERT_TRUE(hwnd);
  const std::string path = DataRootPath() + "/simple-message-dialog.png";
  ASSERT_TRUE(pt::test::UiWritePng(hwnd, path));
  // Binary mode matters: in text mode Windows would translate line ends and could stop at a 0x1A
  // byte within the PNG.
  std::ifstream file(path, std::ios::binary);
  // The empty braces become a default-constructed iterator, which marks the end of the stream.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
  pt::Image picture = pt::DecodeImage(bytes);
  // With equal sizes, a control's position can be used directly as a position in the picture.
  // Fatal, because the pixel reads below depend on it.
  ASSERT_EQ(picture.Width(), ClientWidth(hwnd));
  ASSERT_EQ(picture.Height(), ClientHeight(hwnd));

  // Strong red with little green and blue: 0xFFE04040 passes with E0, 40, 40, while white fails on
  // its green part.
  auto red = [](uint32_t argb) {
    const uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return r > 0xC0 && g < 0x60 && b < 0x60;
  };
  const RECT ok = Control(hwnd, u"btn_ok")->GetPos();
  const RECT cancel = Control(hwnd, u"btn_cancel")->GetPos();
  // Left of the text, where only the button's image is.
  EXPECT_TRUE(red(picture.Pixel(ok.left + 6, (ok.top + ok.bottom) / 2)))
      << std::hex << picture.Pixel(ok.left + 6, (ok.top + ok.bottom) / 2);
  // The same spot on the cancel button must not be red, so the colour belongs to the OK button and
  // not to the whole row.
  EXPECT_FALSE(red(picture.Pixel(cancel.left + 6, (cancel.top + cancel.bottom) / 2)));
  const RECT title = Control(hwnd, u"lb_msg_title")->GetPos();
  // Stops at the first pixel of the title's area that is not opaque white; this relies on a white
  // background.
  bool inked = false;
  for (int y = title.top; y < title.bottom && !inked; ++y)
    for (int x = title.left; x < title.right && !inked; ++x)
      inked = picture.Pixel(x, y) != 0xFFFFFFFFu;
  EXPECT_TRUE(inked) << "the title is drawn";
}

// On a screen at 150 % the layout's sizes are design units: the label's height is the text's
// pixel height in design units (rounded up) + 1, and the window grows by it at the scale.
TEST_F(SimpleMessageDialogRecordsTest, OnAScaledScreenTheHeightsAreDesignUnits) {
  pt::testing::Screen screen;
  screen.dpi = 144;
  // Set before the dialog is shown, so that it is created at the scale of 144 / 96 = 1.5.
  pt::testing::SetScreens({screen});
  tagSimpleDlgParams p;
  p.description = u"One\nTwo\nThree\nFour\nFive";
  p.okText = u"OK";
  HWND hwnd = Show(p);
  ASSERT_TRUE(hwnd);
  DuiLib::CPaintManagerUI* pm = container->GetSimpleMessageDialog()->GetPaintManager();
  // Font 15 is 24 pixels at this scale, its lines 29: five lines are 145 pixels, 97 units.
  const int label = Control(hwnd, u"lb_msg_desc")->GetFixedHeight();
  // 145 pixels / 1.5 = 96.67, rounded up to 97; the extra 1 is added in design units, after the
  // division.
  EXPECT_EQ(label, 97 + 1);
  // 237 units are 355.5 pixels, so the expected value takes its rounding from the paint manager
  // itself.
  EXPECT_EQ(ClientHeight(hwnd), pm->ToPixel(180 + 97 - 40));
  EXPECT_EQ(ClientWidth(hwnd), pm->ToPixel(420));
}

// Layouts that lack a control the dialog works with: it still shows; without one of the
// three text controls it handles only the icon and the title's tooltip, and keeps the size
// its layout gives; without one of the three buttons the left button stays hidden and
// reports nothing.
TEST_F(SimpleMessageDialogRecordsTest, ALayoutWithoutItsControlsStillShows) {
  // Each control that a row can drop has a line of its own and is self-closing, so the markup
  // stays well formed without it. The 500 by 150 window differs from the fitted 420 by 180 in both
  // directions, so the two outcomes cannot be confused.
  const std::u16string lines[] = {
      u"<Window size=\"500,150\">",
      u"<Font id=\"1\" name=\"Segoe UI\" size=\"16\" bold=\"true\"/>",
      u"<Font id=\"2\" name=\"Segoe UI\" size=\"14\"/>",
      u"<Font id=\"15\" name=\"Segoe UI\" size=\"16\"/>",
      u"<VerticalLayout width=\"420\" inset=\"24,16,24,20\"><HorizontalLayout>",
      u"<Control name=\"ctrl_icon\" width=\"32\" height=\"32\" visible=\"false\"/>",
      u"<VerticalLayout>",
      u"<Control name=\"ctrl_top_distance\" height=\"20\"/>",
      u"<Label name=\"lb_msg_title\" height=\"40\" font=\"1\"/>",
      u"<Label name=\"lb_msg_desc\" font=\"15\" align=\"left,multiline\" autoheight=\"true\"/>",
      u"</VerticalLayout></HorizontalLayout><HorizontalLayout height=\"32\">",
      u"<Option name=\"checkbox_left\" width=\"120\"/>",
      u"<Button name=\"btn_left\"/>",
      u"<Control/>",
      u"<Button name=\"btn_cancel\" width=\"88\"/>",
      u"<Button name=\"btn_ok\" width=\"88\"/>",
      u"</HorizontalLayout></VerticalLayout></Window>",
  };
  struct Row {
    const char* name;
    const char16_t* without;  // the control left out; null for the whole layout
    // True expects the client area fitted to 420 by 180, false the layout's own window size.
    bool fitted;
    bool tooltip;
    // -1 stands for a left button that stays hidden and reports nothing; it is not a code to be
    // reported.
    DLG_CMD_CODE leftReports;
  } rows[] = {
      {"every control", nullptr, true, true, 21},
      {"no top spacer", u"ctrl_top_distance", false, true, 21},
      {"no title", u"lb_msg_title", false, false, 21},
      {"no description", u"lb_msg_desc", false, true, 21},
      {"no OK button", u"btn_ok", true, true, -1},
      {"no cancel button", u"btn_cancel", true, true, -1},
      {"no left button", u"btn_left", true, true, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::u16string layout;
    // The name is searched with its quotes, so a line is dropped only for the whole attribute
    // value. Leaving out lb_msg_desc keeps the line of lb_msg_title.
    for (const std::u16string& line : lines)
      if (!row.without || line.find(u"\"" + std::u16string(row.without) + u"\"") == line.npos)
        layout += line;
    // Must be in place before Show, which creates the dialog from it.
    Skarn::g_qel_xml[account_res::kLayoutSimpleMessageDialog] = layout;
    reports.clear();
    tagSimpleDlgParams p;
    p.title = kLongTitle;
    p.description = u"Your changes are saved.";
    p.okText = u"OK";
    p.cancelText = u"Cancel";
    p.iconImage = u"icon_warning.svg";
    p.leftText = u"Learn more";
    p.leftCode = 21;
    p.callerData = kData;
    p.callerString = kCallerString;
    HWND hwnd = Show(p);
    ASSERT_TRUE(hwnd);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    // The layout has the icon hidden, so seeing it shows that the dialog handled the icon even in
    // the rows without a text control.
    EXPECT_TRUE(Visible(hwnd, u"ctrl_icon"));
    RECT window = {0, 0, 0, 0};
    GetWindowRect(hwnd, &window);
    if (row.fitted) {
      EXPECT_EQ(ClientWidth(hwnd), 420);
      EXPECT_EQ(ClientHeight(hwnd), 180);
    } else {
      // The window keeps the size its layout gives.
      EXPECT_EQ(window.right - window.left, 500);
      EXPECT_EQ(window.bottom - window.top, 150);
    }
    // Without the title there is nothing to ask, so the tooltip value of that row is not used.
    if (DuiLib::CControlUI* title = Control(hwnd, u"lb_msg_title")) {
      EXPECT_EQ(std::u16string(title->GetToolTip().GetData()), row.tooltip ? kLongTitle : u"");
    }

    DuiLib::CControlUI* left = Control(hwnd, u"btn_left");
    // Ends the row that leaves out the left button; its other checks are already done.
    if (!left) continue;
    EXPECT_EQ(left->IsVisible(), row.leftReports != -1);
    // Shown anyway, its click reports only the code the left button setter stored.
    left->SetVisible(true);
    // Lets the change of visibility take effect before the click needs the button's place.
    Pump();
    Do(hwnd, Act::kLeft);
    // The record asks for code 21 in each row, so silence here means that the code never reached
    // the button, not merely that it was hidden.
    EXPECT_EQ(reports, row.leftReports == -1 ? std::vector<DialogReport>{} : Reported({21}));
  }
}

}  // namespace
