// The simple message dialog on its layout: what a caller's record shows, the heights it
// takes, what each click, key and close reports to the sink, the link it opens later
// through the shell, and a dialog deleted from inside its own report or before its task.
// Texts are measured with the fixed-metrics engine.

#include "account/dialogs/SimpleMessageDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "account/ResourceIds.h"
#include "account/dialogs/SimpleDlgParams.h"
#include "module/MethodInvokeManager.h"
#include "duilib/UIlib.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/DialogReport.h"
#include "support/platform/ResourceLibrary.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "testing/Drawing.h"
#include "testing/Shell.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// There is no WS_VISIBLE here, so the window stays hidden through Create and the setters until
// Show calls ShowWindow.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;

using pt::test::DialogReport;
using pt::test::UseResourceLibrary;

// Keeps the reports in the order they arrive. The list grows across dialogs, so a test that loops
// over rows clears it for each row.
class RecordingSink : public CSimpleDlgNotify {
 public:
  void OnDlgCommand(DLG_CMD_CODE code, INT_PTR data, const Vrel::CStringW& text,
                    int checked) override {
    // The report is stored before the hook runs. It is therefore in the list even when the hook
    // deletes the dialog that sent it, and reports raised from within the hook come after it.
    reports.push_back({code, data, text.Str(), checked});
    if (onReport) onReport(text);
  }
  std::vector<DialogReport> reports;
  // Runs inside the report, with the text as the dialog handed it.
  std::function<void(const Vrel::CStringW&)> onReport;
};

// A description label whose estimated height the test chooses (-1: the text's own).
class EstimatedLabel : public DuiLib::CLabelUI {
 public:
  // Keeps the address, not the number, so the dialog's field is read afresh at each estimate. The
  // field must outlive every layout of the label.
  explicit EstimatedLabel(const int* estimate) : m_estimate(estimate) {}
  SIZE EstimateSize(SIZE available) override {
    SIZE size = CLabelUI::EstimateSize(available);
    // CreateControl builds this class for the title as well, hence the check on the name. Once a
    // fixed height is set on the label the override steps aside: with an estimate of 100 and a
    // label fixed at 101, the base result stands.
    if (*m_estimate >= 0 && GetName() == u"lb_msg_desc" && GetFixedHeight() == 0)
      size.cy = *m_estimate;
    return size;
  }

 private:
  const int* m_estimate;
};

// The real dialog with two additions: labels whose height a test can dictate, and a look at the
// window just after WM_DESTROY was handled.
class TestDialog : public CSimpleMessageDialog {
 public:
  using CSimpleMessageDialog::CSimpleMessageDialog;
  int descriptionEstimate = -1;
  // Empty until WM_DESTROY has been handled. The optional tells "the message never came" apart
  // from "it came and the property was gone", which is a null handle inside it.
  std::optional<HANDLE> markAfterDestroy;

  DuiLib::CControlUI* CreateControl(LPCTSTR className) override {
    // The view compares characters rather than pointers. The new label goes into the control tree,
    // which owns it from then on.
    if (std::u16string_view(className) == u"Label") return new EstimatedLabel(&descriptionEstimate);
    // Null leaves the class to the builder's own controls, so only labels are replaced.
    return nullptr;
  }
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    // Copied before the base call, because the member need not hold the handle any more when that
    // call returns.
    HWND hwnd = m_hWnd;
    LRESULT result = CSimpleMessageDialog::HandleMessage(uMsg, wParam, lParam);
    // The window still exists while WM_DESTROY is handled, so its property can still be read here.
    // For other messages nothing of the object is used after the base call, which matters when a
    // report raised in that call deletes the dialog.
    if (uMsg == WM_DESTROY) markAfterDestroy = GetPropW(hwnd, Skarn::MagicWindowPropertyName());
    return result;
  }
};

class SimpleMessageDialogTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    // A failed assertion here ends SetUp and skips the test body, but TearDown still runs, so Drop
    // has to cope with no dialog at all.
    ASSERT_TRUE(UseResourceLibrary());
    // Switched on before any dialog exists, since the pixel widths and heights expected below hold
    // only for these metrics.
    pt::testing::UseFixedMetrics(true);
    pt::testing::ResetShell();
    ASSERT_TRUE(CMethodInvokeManager::GetInstance()->CreateInvokeWindow(nullptr));
  }
  void TearDown() override {
    // The dialog goes first, while the invoke window and the fixed metrics it was made under are
    // still in place. The remaining steps undo SetUp in reverse.
    Drop();
    CMethodInvokeManager::GetInstance()->Close();
    pt::testing::UseFixedMetrics(false);
    DesktopFixture::TearDown();
  }

  // Creates the dialog and applies the record in the window container's order.
  // Pumps the loop afterwards unless asked not to (inside another dialog's report).
  HWND Show(const tagSimpleDlgParams& p, int descriptionEstimate = -1, bool pump = true) {
    // There is one dialog at a time. Called from inside a report, this line deletes the very
    // dialog that is reporting, which the replace rows of the last test rely on.
    Drop();
    m_dialog = std::make_unique<TestDialog>(&m_sink);
    // Set before Create, so that no label can be measured with the default of -1 by mistake.
    m_dialog->descriptionEstimate = descriptionEstimate;
    // Create refuses an owner that is not a window, so a stale handle is turned into no owner
    // here. The refusal has its own test, which calls Create directly.
    HWND owner = IsWindow(p.owner) ? p.owner : nullptr;
    // The rectangle is all zeros: the sizes that tests read back, such as a client height of 180,
    // come from the dialog itself.
    m_hwnd = m_dialog->Create(owner, p.caption, kDialogStyle, WS_EX_WINDOWEDGE, 0, 0, 0, 0);
    if (!m_hwnd) return nullptr;
    CSimpleMessageDialog& d = *m_dialog;
    d.SetCaption(p.caption);
    d.SetTitle(p.title);
    d.SetTitleMultiLine(p.titleMultiLine);
    d.SetDescription(p.description);
    d.SetDescriptionHtml(p.descriptionIsMarkup, p.linkAddress);
    d.SetDescriptionEndEllipsis(p.descriptionEndEllipsis);
    d.SetCommandCodes(p.okCode, p.cancelCode, p.closeCode);
    d.SetOkStyle(p.okStyle);
    d.SetCallerData(p.callerData, p.callerString);
    d.SetButtonTexts(p.okText, p.cancelText);
    d.SetIconImage(p.iconImage);
    d.SetCheckBoxText(p.checkBoxText);
    d.SetLeftButton(p.leftMarkupText, p.leftText, p.leftIsMarkup, p.leftCode, p.leftCloses);
    // Comes after the last setter and before the window shows, because the height depends on the
    // texts, the fonts and the title set above.
    d.UpdateLayout();
    ShowWindow(m_hwnd, SW_SHOWNORMAL);
    // Pumping inside a report would dispatch queued messages while the old dialog's handler is
    // still on the stack.
    if (pump) pt::test::UiPump();
    return m_hwnd;
  }
  void Drop() {
    // The window is destroyed while the object is still alive to handle WM_DESTROY. The check
    // covers a dialog that a click or key has already closed, and the null handle at the start.
    if (IsWindow(m_hwnd)) DestroyWindow(m_hwnd);
    m_dialog.reset();
    m_hwnd = nullptr;
  }
  template <class T = DuiLib::CControlUI>
  T* Control(LPCWSTR name) {
    // Null when the name is not found. The cast to T is unchecked, so the caller must name a class
    // the control really has; the layout test checks those classes.
    DuiLib::CControlUI* c = pt::test::UiFindControl(m_hwnd, name);
    return c ? static_cast<T*>(c) : nullptr;
  }
  bool Visible(LPCWSTR name) {
    DuiLib::CControlUI* c = Control(name);
    // A missing control counts as hidden, so a false result alone does not prove that the control
    // exists.
    return c && c->IsVisible();
  }
  int ClientHeight() const {
    RECT rc = {0, 0, 0, 0};
    GetClientRect(m_hwnd, &rc);
    return rc.bottom - rc.top;
  }
  // The smallest useful record: no title, no left button, no check box and no command codes. OK on
  // it closes the dialog without a report, and its client height is 180.
  static tagSimpleDlgParams Notice() {
    tagSimpleDlgParams p;
    p.caption = u"Ostrel";
    p.description = u"Your changes are saved.";
    p.okText = u"OK";
    return p;
  }

  // Declared before the dialog and so destroyed after it, because the dialog is given the sink's
  // address.
  RecordingSink m_sink;
  std::unique_ptr<TestDialog> m_dialog;
  HWND m_hwnd = nullptr;
};

// Loads the layout without a window or a dialog, so a renamed or retyped control fails here by
// name and not as a null pointer in some other test.
TEST(SimpleMessageDialogLayout, HoldsEveryControlTheDialogBindsAndItsFonts) {
  ASSERT_TRUE(UseResourceLibrary());
  DuiLib::CPaintManagerUI pm;
  DuiLib::CDialogBuilder builder;
  DuiLib::CControlUI* root =
      builder.Create(account_res::kLayoutSimpleMessageDialog, u"xml", nullptr, &pm);
  ASSERT_NE(root, nullptr) << pt::Utf16ToUtf8(builder.GetLastErrorMessage().GetData());
  // FindControl searches what is attached to the manager, so this must come before the lookups.
  // The manager also takes over the root and frees it.
  pm.AttachDialog(root);
  const struct {
    const char16_t* name;
    const char16_t* face;
  } controls[] = {
      {u"ctrl_icon", u"Control"},  {u"ctrl_top_distance", u"Control"},
      {u"lb_msg_title", u"Label"}, {u"lb_msg_desc", u"Label"},
      {u"btn_ok", u"Button"},      {u"btn_cancel", u"Button"},
      {u"btn_left", u"Button"},    {u"checkbox_left", u"Option"},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(pt::Utf16ToUtf8(c.name));
    DuiLib::CControlUI* control = pm.FindControl(c.name);
    ASSERT_NE(control, nullptr);
    // GetInterface answers for a control's base classes too, so a control derived from the named
    // class also passes.
    EXPECT_NE(control->GetInterface(c.face), nullptr);
  }
  // These are the two fonts of the description: 2 when there is a title, 15 when there is none.
  EXPECT_EQ(pm.GetFontInfo(2)->iSize, 14);
  EXPECT_EQ(pm.GetFontInfo(15)->iSize, 16);
}

TEST_F(SimpleMessageDialogTest, InitialisesItsWindowAndForgetsItsControlsWithIt) {
  ASSERT_NE(Show(Notice()), nullptr);
  WCHAR name[64] = {};
  GetClassNameW(m_hwnd, name, 64);
  EXPECT_EQ(std::u16string(name), u"kSimpleMessageDialogClass");
  EXPECT_EQ(m_dialog->GetClassStyle(), static_cast<UINT>(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS));
  EXPECT_NE(GetWindowLongW(m_hwnd, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
  BYTE alpha = 0;
  DWORD flags = 0;
  // This call fails on a layered window whose attributes were never set, and such a window would
  // not be drawn. Success with alpha 255 means it is layered yet fully opaque.
  ASSERT_TRUE(GetLayeredWindowAttributes(m_hwnd, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 255);
  EXPECT_EQ(GetPropW(m_hwnd, Skarn::MagicWindowPropertyName()), reinterpret_cast<HANDLE>(1));
  EXPECT_FALSE(Visible(u"btn_left"));
  EXPECT_FALSE(Visible(u"checkbox_left"));

  // Only the window goes here; m_dialog stays alive for the calls that follow.
  DestroyWindow(m_hwnd);
  // The expected value is an optional that holds a null handle, not an empty one: WM_DESTROY must
  // have been seen and the property removed while it was handled.
  EXPECT_EQ(m_dialog->markAfterDestroy, std::optional<HANDLE>(nullptr));
  // The object stays with its owner; without controls every setter does nothing.
  m_dialog->SetTitle(u"Late");
  m_dialog->SetDescription(u"Late");
  m_dialog->SetButtonTexts(u"OK", u"Cancel");
  m_dialog->SetCheckBoxText(u"Box");
  m_dialog->SetLeftButton(u"", u"Left", false, 21, true);
  m_dialog->UpdateLayout();
}

TEST_F(SimpleMessageDialogTest, TheRecordDecidesWhatShows) {
  // The spacer hides only when title and description both show, so a title alone keeps it. The
  // description's font depends on the title only: 2 with a title, even over an empty description,
  // and 15 without.
  struct Row {
    const char* name;
    std::function<void(tagSimpleDlgParams&)> fill;
    bool title, spacer;
    int descriptionFont;
    bool ok, cancel, left, checkBox, icon;
  } rows[] = {
      {"a description and OK", [](tagSimpleDlgParams&) {}, false, true, 15, true, false, false,
       false, false},
      {"a title above the description",
       [](tagSimpleDlgParams& p) {
         p.title = u"Saved";
         p.cancelText = u"Cancel";
       },
       true, false, 2, true, true, false, false, false},
      {"a title alone",
       [](tagSimpleDlgParams& p) {
         p.title = u"Saved";
         p.description = u"";
       },
       true, true, 2, true, false, false, false, false},
      {"a left button", [](tagSimpleDlgParams& p) { p.leftText = u"Learn more"; }, false, true, 15,
       true, false, true, false, false},
      {"a check box alone", [](tagSimpleDlgParams& p) { p.checkBoxText = u"Do not ask again"; },
       false, true, 15, true, false, false, true, false},
      {"a check box and a left text both show",
       [](tagSimpleDlgParams& p) {
         p.checkBoxText = u"Do not ask again";
         p.leftText = u"Learn more";
       },
       false, true, 15, true, false, true, true, false},
      {"an icon image", [](tagSimpleDlgParams& p) { p.iconImage = u"icon_warning.svg"; }, false,
       true, 15, true, false, false, false, true},
      {"no button texts", [](tagSimpleDlgParams& p) { p.okText = u""; }, false, true, 15, false,
       false, false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    tagSimpleDlgParams p = Notice();
    row.fill(p);
    // Each row gets a new dialog, so nothing that an earlier row made visible can carry over.
    ASSERT_NE(Show(p), nullptr);
    EXPECT_EQ(Visible(u"lb_msg_title"), row.title);
    // A hidden title must not be a stop for the Tab key either.
    EXPECT_EQ(Control(u"lb_msg_title")->IsTabStop(), row.title);
    EXPECT_EQ(Visible(u"ctrl_top_distance"), row.spacer);
    EXPECT_EQ(Control<DuiLib::CLabelUI>(u"lb_msg_desc")->GetFont(), row.descriptionFont);
    EXPECT_EQ(Visible(u"btn_ok"), row.ok);
    EXPECT_EQ(Visible(u"btn_cancel"), row.cancel);
    EXPECT_EQ(Visible(u"btn_left"), row.left);
    EXPECT_EQ(Visible(u"checkbox_left"), row.checkBox);
    EXPECT_EQ(Visible(u"ctrl_icon"), row.icon);
    if (row.left) {
      // As wide as its text: ten characters of 7 pixels.
      EXPECT_EQ(Control(u"btn_left")->GetWidth(), 70);
    }
  }
}

TEST_F(SimpleMessageDialogTest, OkStyleOneGivesTheRedImagesOnly) {
  // 0 and 2 stand on either side of the one value that changes the images.
  for (int style : {0, 1, 2}) {
    SCOPED_TRACE(style);
    tagSimpleDlgParams p = Notice();
    p.okStyle = style;
    ASSERT_NE(Show(p), nullptr);
    auto* ok = Control<DuiLib::CButtonUI>(u"btn_ok");
    std::u16string normal = ok->GetNormalImage(), hot = ok->GetHotImage(),
                   pushed = ok->GetPushedImage();
    if (style == 1) {
      EXPECT_EQ(normal, u"res='btn_red_32.svg' restype='TKIMGRES' corner='14,5,14,5'");
      EXPECT_EQ(hot, u"res='btn_red_hover_32.svg' restype='TKIMGRES' corner='14,5,14,5'");
      EXPECT_EQ(pushed, u"res='btn_red_pressed_32.svg' restype='TKIMGRES' corner='14,5,14,5'");
    } else {
      EXPECT_EQ(normal, u"");
      EXPECT_EQ(hot, u"");
      EXPECT_EQ(pushed, u"");
    }
  }
}

TEST_F(SimpleMessageDialogTest, DescriptionHeightSetsTheLabelAndTheClientHeight) {
  // The label is the estimate plus 1, and the client is 180 plus whatever the estimate has above
  // 40. An estimate of 100 gives a label of 101 and a client of 180 + 60 = 240; 40 adds nothing
  // and 41 adds 1.
  struct Row {
    const char* name;
    int estimate;
    int label;
    int client;
  } rows[] = {
      {"a short text", 20, 21, 180},
      {"exactly the plain height", 40, 41, 180},
      {"one more than the plain height", 41, 42, 181},
      {"a text 100 high", 100, 101, 240},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(Show(Notice(), row.estimate), nullptr);
    EXPECT_EQ(Control(u"lb_msg_desc")->GetFixedHeight(), row.label);
    EXPECT_EQ(ClientHeight(), row.client);
  }
}

TEST_F(SimpleMessageDialogTest, ALongDescriptionMakesTheWindowTallerAndKeepsItsWidth) {
  tagSimpleDlgParams p = Notice();
  ASSERT_NE(Show(p), nullptr);
  EXPECT_EQ(ClientHeight(), 180);
  RECT shortRect = {0, 0, 0, 0};
  GetWindowRect(m_hwnd, &shortRect);
  std::u16string text;
  // Two hundred characters, too wide for one line of the 420 pixel client. The string lives to the
  // end of the test, so its buffer is valid throughout Show.
  for (int i = 0; i < 40; ++i) text += u"word ";
  p.description = text.c_str();
  ASSERT_NE(Show(p), nullptr);
  RECT client = {0, 0, 0, 0};
  GetClientRect(m_hwnd, &client);
  int label = Control(u"lb_msg_desc")->GetFixedHeight();
  // 41 is the tallest label that still fits the plain height of 180.
  EXPECT_GT(label, 41);
  // Taking off the label's extra 1 gives the text height, and what exceeds 40 is added to the
  // window. A label of 101 would mean 180 + (100 - 40) = 240.
  EXPECT_EQ(ClientHeight(), 180 + (label - 1 - 40));
  EXPECT_EQ(client.right, 420);
  // The whole text fits in the label.
  EXPECT_GE(Control(u"lb_msg_desc")->GetHeight(), label);
}

TEST_F(SimpleMessageDialogTest, ClicksKeysAndClosesReportTheirCodes) {
  enum class Act { kOk, kCancel, kLeft, kCheckBox, kCloseBox, kEscape, kEnter };
  struct Row {
    const char* name;
    std::function<void(tagSimpleDlgParams&)> fill;
    std::vector<Act> acts;
    // The codes in the order they must arrive. An empty list means no report at all, since a code
    // the record leaves unset sends none.
    std::vector<DLG_CMD_CODE> codes;
    // Runs parallel to codes and must have the same length, because the loop below indexes both
    // with one counter. Only the OK report carries a ticked box, as 1.
    std::vector<int> checked;
    bool closed;
  } rows[] = {
      {"OK without codes only closes", [](tagSimpleDlgParams&) {}, {Act::kOk}, {}, {}, true},
      {"OK, then the close code",
       [](tagSimpleDlgParams& p) {
         p.okCode = 13;
         p.closeCode = 7;
       },
       {Act::kOk},
       {13, 7},
       {0, 0},
       true},
      {"OK carries a ticked box",
       [](tagSimpleDlgParams& p) {
         p.okCode = 13;
         p.checkBoxText = u"Do not ask again";
       },
       {Act::kCheckBox, Act::kOk},
       {13},
       {1},
       true},
      {"OK carries an unticked box",
       [](tagSimpleDlgParams& p) {
         p.okCode = 13;
         p.checkBoxText = u"Do not ask again";
       },
       {Act::kOk},
       {13},
       {0},
       true},
      {"Cancel never carries the box",
       [](tagSimpleDlgParams& p) {
         p.cancelText = u"Cancel";
         p.cancelCode = 14;
         p.checkBoxText = u"Do not ask again";
       },
       {Act::kCheckBox, Act::kCancel},
       {14},
       {0},
       true},
      {"the close box reports the close code only",
       [](tagSimpleDlgParams& p) {
         p.okCode = 13;
         p.closeCode = 7;
       },
       {Act::kCloseBox},
       {7},
       {0},
       true},
      {"Escape reports the close code only",
       [](tagSimpleDlgParams& p) {
         p.okCode = 13;
         p.closeCode = 7;
       },
       {Act::kEscape},
       {7},
       {0},
       true},
      {"Enter does nothing",
       [](tagSimpleDlgParams& p) {
         p.okCode = 13;
         p.closeCode = 7;
       },
       {Act::kEnter},
       {},
       {},
       false},
      {"a left button that stays",
       [](tagSimpleDlgParams& p) {
         p.leftText = u"Learn more";
         p.leftCode = 21;
       },
       {Act::kLeft},
       {21},
       {0},
       false},
      {"a left button that closes",
       [](tagSimpleDlgParams& p) {
         p.leftText = u"Learn more";
         p.leftCode = 21;
         p.leftCloses = true;
         p.closeCode = 7;
       },
       {Act::kLeft},
       {21, 7},
       {0, 0},
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Cleared before Show drops the last row's dialog. The Enter row leaves its dialog open with
    // close code 7, and the row after it expects 21 alone, so a plain DestroyWindow must not
    // report a close.
    m_sink.reports.clear();
    tagSimpleDlgParams p = Notice();
    // Values other than the defaults, to prove that every report hands the caller's data and
    // string back unchanged.
    p.callerData = 0x1234;
    p.callerString = u"session-1";
    row.fill(p);
    ASSERT_NE(Show(p), nullptr);
    for (Act act : row.acts) {
      switch (act) {
        case Act::kOk: EXPECT_TRUE(pt::test::UiClick(m_hwnd, u"btn_ok")); break;
        case Act::kCancel: EXPECT_TRUE(pt::test::UiClick(m_hwnd, u"btn_cancel")); break;
        case Act::kLeft: EXPECT_TRUE(pt::test::UiClick(m_hwnd, u"btn_left")); break;
        case Act::kCheckBox: EXPECT_TRUE(pt::test::UiClick(m_hwnd, u"checkbox_left")); break;
        case Act::kCloseBox:
          // Sent straight to the window, as the system menu's Close would be, and not through an
          // input helper, so the loop is pumped by hand.
          SendMessageW(m_hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
          pt::test::UiPump();
          break;
        case Act::kEscape: EXPECT_TRUE(pt::test::UiPressKey(m_hwnd, VK_ESCAPE)); break;
        case Act::kEnter: EXPECT_TRUE(pt::test::UiPressKey(m_hwnd, VK_RETURN)); break;
      }
    }
    std::vector<DialogReport> expected;
    for (size_t i = 0; i < row.codes.size(); ++i)
      expected.push_back({row.codes[i], 0x1234, u"session-1", row.checked[i]});
    EXPECT_EQ(m_sink.reports, expected);
    // The comparison turns the BOOL into a real bool that matches the column.
    EXPECT_EQ(IsWindow(m_hwnd) == FALSE, row.closed);
  }
}

TEST_F(SimpleMessageDialogTest, ADialogWithoutSinkStillCloses) {
  tagSimpleDlgParams p = Notice();
  p.okCode = 13;
  p.closeCode = 7;
  // The plain class, created outside the fixture: m_hwnd stays null, so Drop knows nothing of this
  // window and the click has to close it.
  auto dialog = std::make_unique<CSimpleMessageDialog>(nullptr);
  HWND hwnd = dialog->Create(nullptr, u"Ostrel", kDialogStyle, 0, 0, 0, 0, 0);
  ASSERT_NE(hwnd, nullptr);
  // With both codes set, the OK click reaches the report of 13 and that of 7, each without a sink
  // to take it.
  dialog->SetCommandCodes(13, -1, 7);
  dialog->SetButtonTexts(u"OK", u"");
  dialog->UpdateLayout();
  ShowWindow(hwnd, SW_SHOWNORMAL);
  pt::test::UiPump();
  EXPECT_TRUE(pt::test::UiClick(hwnd, u"btn_ok"));
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(SimpleMessageDialogTest, TheTitleGetsATooltipOnlyWhenItIsCut) {
  // The title is 372 pixels wide; font 1 gives 10-pixel characters.
  struct Row {
    const char* name;
    std::u16string title;
    bool tooltip;
  } rows[] = {
      {"a short title", u"Delete the file?", false},
      {"a title that just fits", std::u16string(37, u'x'), false},
      {"a title one character too long", std::u16string(38, u'x'), true},
      {"a long title",
       u"Delete every file of this chat, with the pictures and the recordings, for everyone?",
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    tagSimpleDlgParams p = Notice();
    p.title = row.title.c_str();
    ASSERT_NE(Show(p), nullptr);
    EXPECT_EQ(std::u16string(Control(u"lb_msg_title")->GetToolTip().GetData()),
              row.tooltip ? row.title : std::u16string());
    // A title on a single line keeps this height whether it is cut or not.
    EXPECT_EQ(Control(u"lb_msg_title")->GetFixedHeight(), 40);
  }
}

TEST_F(SimpleMessageDialogTest, AMultiLineTitleTakesTheHeightOfItsText) {
  tagSimpleDlgParams p = Notice();
  p.title = u"Delete every file of this chat, with the pictures and the recordings, for everyone?";
  p.titleMultiLine = true;
  ASSERT_NE(Show(p), nullptr);
  DuiLib::CControlUI* title = Control(u"lb_msg_title");
  // Font 1 is 16: lines of 19 pixels.
  int lines = (title->GetFixedHeight() - 1) / 19;
  EXPECT_GT(lines, 1);
  // Catches a remainder that the division dropped: a height of 60 also gives 3 lines, but 3 * 19 +
  // 1 is 58.
  EXPECT_EQ(title->GetFixedHeight(), lines * 19 + 1);
}

TEST_F(SimpleMessageDialogTest, AccessibleTitleJoinsCaptionTitleAndDescription) {
  struct Row {
    const char* name;
    const char16_t* title;
    const char16_t* description;
    bool markup;
    // The caption and a title are each followed by a comma, and the description comes last. An
    // empty title adds no comma of its own, while an empty description leaves the title's comma at
    // the end.
    const char16_t* expected;
  } rows[] = {
      {"all three", u"Delete?", u"It goes for everyone.", false,
       u"Ostrel,Delete?,It goes for everyone."},
      {"no title", u"", u"It goes for everyone.", false, u"Ostrel,It goes for everyone."},
      {"no description", u"Delete?", u"", false, u"Ostrel,Delete?,"},
      {"a markup description reads as its text", u"", u"It goes {b}now{/b}.", true,
       u"Ostrel,It goes now."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    tagSimpleDlgParams p = Notice();
    p.title = row.title;
    p.description = row.description;
    p.descriptionIsMarkup = row.markup;
    ASSERT_NE(Show(p), nullptr);
    EXPECT_EQ(std::u16string(m_dialog->GetCustomAccWindowTitle().GetData()), row.expected);
  }
}

TEST_F(SimpleMessageDialogTest, MarkupGivesTheDescriptionItsLinkSuffix) {
  tagSimpleDlgParams p = Notice();
  p.descriptionIsMarkup = true;
  ASSERT_NE(Show(p), nullptr);
  auto* description = Control<DuiLib::CLabelUI>(u"lb_msg_desc");
  EXPECT_TRUE(description->IsShowHtml());
  EXPECT_EQ(std::u16string(description->GetAccProxyObject()->GetSuffixName().GetData()),
            std::u16string(Skarn::LoadResStringEx(account_res::kStringDescriptionLinkSuffix)));
  // Without this check the comparison above would also pass if both sides were empty.
  EXPECT_FALSE(std::u16string(description->GetAccProxyObject()->GetSuffixName().GetData()).empty());
}

TEST_F(SimpleMessageDialogTest, TheIconSitsAsLowAsTheSpacerButAtLeast16) {
  struct Row {
    const char* name;
    const char16_t* title;
    int top;
  } rows[] = {
      {"the spacer shows", u"", 20},
      {"the spacer is hidden", u"Saved", 16},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    tagSimpleDlgParams p = Notice();
    p.title = row.title;
    p.iconImage = u"icon_warning.svg";
    ASSERT_NE(Show(p), nullptr);
    // The icon's padding is read after a real change of size, so the window has been laid out
    // again. The visible spacer gives 20; hidden, it gives way to the minimum of 16.
    SetWindowPos(m_hwnd, nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(Control(u"ctrl_icon")->GetPadding().top, row.top);
  }
}

TEST_F(SimpleMessageDialogTest, AnOwnerThatIsNoWindowRefusesCreationButNoOwnerWorks) {
  HWND gone = pt::testing::PlainPopup({0, 0, 100, 100});
  ASSERT_NE(gone, nullptr);
  // Leaves a handle that was once valid, which is a different case from a null owner.
  DestroyWindow(gone);
  CSimpleMessageDialog dialog(&m_sink);
  EXPECT_EQ(dialog.Create(gone, u"Ostrel", kDialogStyle, 0, 0, 0, 0, 0), nullptr);
  EXPECT_EQ(dialog.GetHWND(), nullptr);
  // The same object is used again, so a refused Create must leave it fit for another try.
  HWND hwnd = dialog.Create(nullptr, u"Ostrel", kDialogStyle, 0, 0, 0, 0, 0);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(GetWindow(hwnd, GW_OWNER), nullptr);
  DestroyWindow(hwnd);
}

TEST_F(SimpleMessageDialogTest, RunModallyItAnswersTheCloseOfItsButtonOrEscape) {
  struct Row {
    const char* name;
    bool escape;  // else a click on OK
    // What ShowModal returns: 1 when OK closed the dialog, 0 when Escape did.
    UINT answer;
    std::vector<DLG_CMD_CODE> codes;
  } rows[] = {
      {"OK", false, 1, {13, 7}},
      {"Escape", true, 0, {7}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m_sink.reports.clear();
    HWND owner = pt::testing::PlainPopup({0, 0, 800, 600}, WS_POPUP | WS_VISIBLE);
    ASSERT_NE(owner, nullptr);
    tagSimpleDlgParams p = Notice();
    p.owner = owner;
    p.okCode = 13;
    p.closeCode = 7;
    ASSERT_NE(Show(p), nullptr);
    EXPECT_EQ(GetWindow(m_hwnd, GW_OWNER), owner);
    // One entry for each report, telling whether the owner was enabled at that moment.
    std::vector<bool> ownerEnabled;
    m_sink.onReport = [&](const Vrel::CStringW&) {
      ownerEnabled.push_back(IsWindowEnabled(owner) != FALSE);
    };
    // Queued before the loop starts: the modal loop delivers it.
    if (row.escape) {
      pt::testing::PressKey(m_hwnd, VK_ESCAPE);
    } else {
      // The position is in client coordinates, and the middle of the button is clicked. UiClick
      // would not do, as it carries out the click at once, before ShowModal starts its loop.
      RECT ok = Control(u"btn_ok")->GetPos();
      pt::testing::Click(m_hwnd, (ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
    }
    EXPECT_EQ(m_dialog->ShowModal(), row.answer);
    // The hook refers to locals of this pass of the loop, so it must be gone before they are.
    m_sink.onReport = nullptr;
    EXPECT_FALSE(IsWindow(m_hwnd));
    std::vector<DLG_CMD_CODE> codes;
    for (const DialogReport& r : m_sink.reports) codes.push_back(r.code);
    EXPECT_EQ(codes, row.codes);
    // The owner comes back before the close is reported.
    std::vector<bool> expected(row.codes.size(), false);
    // Only the last report, the close, finds the owner enabled. OK expects {false, true} for 13
    // and 7; Escape has the close alone and expects {true}.
    expected.back() = true;
    EXPECT_EQ(ownerEnabled, expected);
    EXPECT_TRUE(IsWindowEnabled(owner));
    DestroyWindow(owner);
  }
}

// A link click on the description, through the label's own click.
void ClickDescriptionLink(HWND hwnd) { EXPECT_TRUE(pt::test::UiClick(hwnd, u"lb_msg_desc")); }

TEST_F(SimpleMessageDialogTest, TheDescriptionLinkOpensItsAddressThroughTheShellLater) {
  struct Row {
    const char* name;
    bool markup;
    const char16_t* address;
    bool opens;
  } rows[] = {
      {"a web address", true, u"https://example.com/notes", true},
      {"a plain web address", true, u"http://example.com/notes", true},
      {"no address", true, u"", false},
      {"an address the shell opener refuses", true, u"ftp://example.com/notes", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // SetUp resets the shell once per test, so each row must drop the launches of the row before.
    pt::testing::ResetShell();
    tagSimpleDlgParams p = Notice();
    // One line, long enough that the label's middle lies on the link.
    p.description = u"{a}Open the meeting notes now{/a}";
    p.descriptionIsMarkup = row.markup;
    p.linkAddress = row.address;
    ASSERT_NE(Show(p), nullptr);
    ClickDescriptionLink(m_hwnd);
    std::vector<pt::ShellLaunchRecord> launches = pt::testing::ShellLaunches();
    // An assertion and not an expectation, because launches[0] is read below.
    ASSERT_EQ(launches.size(), row.opens ? 1u : 0u);
    if (!row.opens) continue;
    EXPECT_EQ(launches[0].verb, u"open");
    EXPECT_EQ(launches[0].file, std::u16string(row.address));
    EXPECT_EQ(launches[0].show, SW_SHOWNORMAL);
    EXPECT_EQ(launches[0].window, m_hwnd);
    EXPECT_TRUE(IsWindow(m_hwnd)) << "a link leaves the dialog open";
  }
}

TEST_F(SimpleMessageDialogTest, TheLinkWaitsForTheTaskRunnerAndComesOnlyFromTheDescription) {
  tagSimpleDlgParams p = Notice();
  p.description = u"{a}notes{/a}";
  p.descriptionIsMarkup = true;
  p.linkAddress = u"https://example.com/notes";
  ASSERT_NE(Show(p), nullptr);

  // The message names the control that was clicked in its WPARAM. The title is hidden in this
  // record but still exists, so it can serve as the wrong sender.
  SendMessageW(m_hwnd, UIMSG_LINKCLICK, reinterpret_cast<WPARAM>(Control(u"lb_msg_title")), 0);
  pt::test::UiPump();
  EXPECT_TRUE(pt::testing::ShellLaunches().empty()) << "another control's link";

  SendMessageW(m_hwnd, UIMSG_LINKCLICK, reinterpret_cast<WPARAM>(Control(u"lb_msg_desc")), 0);
  // SendMessage has returned, so the handler is done; a launch found here would have happened
  // inside the click.
  EXPECT_TRUE(pt::testing::ShellLaunches().empty()) << "nothing opens inside the click";
  pt::test::UiPump();
  EXPECT_EQ(pt::testing::ShellLaunches().size(), 1u);
}

TEST_F(SimpleMessageDialogTest, MarkupOffDropsTheLinkForGood) {
  tagSimpleDlgParams p = Notice();
  p.description = u"{a}Open the meeting notes now{/a}";
  p.linkAddress = u"https://example.com/notes";
  // The record has an address but markup is off, so SetDescriptionHtml gets false together with a
  // link, and must not keep it.
  ASSERT_NE(Show(p), nullptr);
  SendMessageW(m_hwnd, UIMSG_LINKCLICK, reinterpret_cast<WPARAM>(Control(u"lb_msg_desc")), 0);
  pt::test::UiPump();
  EXPECT_TRUE(pt::testing::ShellLaunches().empty());

  // Markup switched on later without an address finds none kept.
  m_dialog->SetDescriptionHtml(true, u"");
  // The text still has its {a} tags, so with markup on there is a link to click, only without an
  // address.
  ClickDescriptionLink(m_hwnd);
  EXPECT_TRUE(pt::testing::ShellLaunches().empty());
}

TEST_F(SimpleMessageDialogTest, APendingLinkOfADialogThatWentOpensNothing) {
  struct Row {
    const char* name;
    bool deleteObject;
  } rows[] = {
      {"the window destroyed, the object kept", false},
      {"the object deleted", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    tagSimpleDlgParams p = Notice();
    p.description = u"{a}notes{/a}";
    p.descriptionIsMarkup = true;
    p.linkAddress = u"https://example.com/notes";
    ASSERT_NE(Show(p), nullptr);
    // Nothing is pumped between this and DestroyWindow, so the task that would open the link is
    // still waiting when the window goes.
    SendMessageW(m_hwnd, UIMSG_LINKCLICK, reinterpret_cast<WPARAM>(Control(u"lb_msg_desc")), 0);
    DestroyWindow(m_hwnd);
    if (row.deleteObject) m_dialog.reset();
    // Runs the task that was left behind, in the second row after its dialog object has been
    // deleted.
    pt::test::UiPump();
    EXPECT_TRUE(pt::testing::ShellLaunches().empty());
  }
}

// The window container replaces or drops the dialog from inside the report: the dialog must
// touch nothing of itself afterwards, and the text it handed over stays readable.
TEST_F(SimpleMessageDialogTest, ADialogDeletedInsideItsReportIsNotTouchedAgain) {
  enum class Then { kDelete, kReplace };
  struct Row {
    const char* name;
    bool closeBox;  // else OK
    Then then;
  } rows[] = {
      {"OK, then deleted", false, Then::kDelete},
      {"OK, then replaced by a new dialog", false, Then::kReplace},
      {"the close box, then deleted", true, Then::kDelete},
      {"the close box, then replaced", true, Then::kReplace},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m_sink.reports.clear();
    tagSimpleDlgParams p = Notice();
    p.okCode = 13;
    p.closeCode = 7;
    p.callerString = u"session-1";
    ASSERT_NE(Show(p), nullptr);
    HWND first = m_hwnd;
    std::u16string readAfter;
    HWND second = nullptr;
    bool fired = false;
    m_sink.onReport = [&](const Vrel::CStringW& text) {
      // Acts on the first report only. Later ones would still be recorded by the sink, which
      // stores before it calls the hook, so the check on the list below would catch them.
      if (fired) return;
      fired = true;
      if (row.then == Then::kReplace) {
        tagSimpleDlgParams next = Notice();
        // A code of its own, so that a report from the new dialog could not pass for one from the
        // old.
        next.closeCode = 8;
        second = Show(next, -1, false);
      } else {
        Drop();
      }
      // Read after the dialog is gone: the text must not live in the object that was just deleted.
      readAfter = text.Str();
    };
    if (row.closeBox) {
      SendMessageW(first, WM_SYSCOMMAND, SC_CLOSE, 0);
      pt::test::UiPump();
    } else {
      EXPECT_TRUE(pt::test::UiClick(first, u"btn_ok"));
    }
    EXPECT_EQ(readAfter, u"session-1");
    EXPECT_FALSE(IsWindow(first));
    // One report only. OK with these codes normally gives 13 and then 7, but the dialog is deleted
    // during 13, so 7 must not follow. The caller data is 0 because the record leaves it unset.
    std::vector<DialogReport> expected = {{row.closeBox ? 7 : 13, 0, u"session-1", 0}};
    EXPECT_EQ(m_sink.reports, expected) << "the dialog that went reports nothing more";
    if (row.then == Then::kReplace) {
      ASSERT_NE(second, nullptr);
      EXPECT_TRUE(IsWindowVisible(second));
    }
    // The hook captures this row's locals by reference, and dropping the dialog later must not
    // find it still set.
    m_sink.onReport = nullptr;
  }
}

}  // namespace
