// The library's message box: what each way of leaving it reports, its texts and buttons, and
// the auto-close time on the manual clock.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestResources.h"
#include "skarn/LoadResString.h"
#include "skarn/MessageDlgEx.h"
#include "skarn/WindowHelpers.h"
#include "support/platform/DialogReport.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

using Report = pt::test::DialogReport;

// Puts the message dialog through its ways of closing and compares what its sink was told with the
// expected reports. The fixture builds a dialog with fixed texts, data and command codes; a test
// then leaves it by click, key, message or clock, and the callback stores its arguments in order
// of arrival. The sink is a fixture member and the dialog a heap object the fixture deletes, so
// the sink outlives the dialog that points to it. Auto-close times are stepped with AdvanceClock
// instead of being waited for.
struct RecordingSink : Skarn::IMessageCmdEvent {
  std::vector<Report> reports;
  std::function<void()> onReport;
  void OnMessageCmd(DLG_CMD_CODE code, INT_PTR data, LPCWSTR text, int flag) override {
    // A null text is stored as an empty string, because a string cannot be built from a null
    // pointer.
    reports.push_back({code, data, text ? text : u"", flag});
    // The hook runs after the report is stored, so a hook that deletes the dialog still leaves the
    // report to be counted.
    if (onReport) onReport();
  }
};

constexpr DLG_CMD_CODE kOk = 41;
constexpr DLG_CMD_CODE kCancel = 42;
constexpr INT_PTR kData = 0x1234;

class MessageDlgEx : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so no dialog is built without its
  // resources. The clock turns manual before a dialog exists, so an auto-close time is counted on
  // it from the start.
  void SetUp() override {
    ASSERT_TRUE(skarn_test::UseResourceLibrary());
    pt::testing::UseManualClock();
  }
  // The dialog goes before the desktop is reset. Tests that have already deleted it leave a null
  // pointer, for which delete does nothing.
  void TearDown() override {
    delete dialog_;
    pt::testing::ResetDesktop();
  }

  // A dialog with both buttons and both commands, created and shown.
  HWND Show(DLG_CMD_CODE ok = kOk, DLG_CMD_CODE cancel = kCancel, int autoClose = 0,
            DWORD style = WS_POPUP) {
    // The old pointer is overwritten, so a test that calls this in a loop deletes its dialog
    // first.
    dialog_ = new Skarn::CMessageDlgEx(&sink_);
    dialog_->SetTitle(Vrel::CStringW(u"Title"));
    dialog_->SetInfo(Vrel::CStringW(u"Info"));
    dialog_->SetOkText(Vrel::CStringW(u"Yes"));
    dialog_->SetCancelText(Vrel::CStringW(u"No"));
    dialog_->SetCmdCode(ok);
    dialog_->SetCancelCmdCode(cancel);
    dialog_->SetData(kData);
    // The number and the string are kept side by side: this call does not replace the one above,
    // and a report carries both, as in {kOk, kData, "meeting-7", 0}.
    dialog_->SetData(Vrel::CStringW(u"meeting-7"));
    dialog_->SetAutoCloseTime(autoClose);
    HWND hwnd = dialog_->Create(nullptr, u"dialog", style | WS_VISIBLE, 0, 0, 0, 0, 0);
    // A failed creation skips the steps that need a window and returns null, which the callers
    // assert on.
    if (hwnd) {
      dialog_->RefreshUI();
      SetFocus(hwnd);
    }
    return hwnd;
  }

  RecordingSink sink_;
  // Owned by the fixture. A test that deletes the dialog sets this to null, or TearDown would
  // delete it a second time.
  Skarn::CMessageDlgEx* dialog_ = nullptr;
};

// One way of leaving: the two commands to set, the action, and the reports it must cause. An empty
// list means the window closes without telling the sink.
struct LeaveRow {
  const char* name;
  DLG_CMD_CODE ok;
  DLG_CMD_CODE cancel;
  std::function<void(HWND)> leave;
  std::vector<Report> expected;
};

TEST_F(MessageDlgEx, EachWayOfLeavingReportsItsCommandOnceAndClosesTheWindow) {
  const Report okReport{kOk, kData, u"meeting-7", 0};
  const Report cancelReport{kCancel, kData, u"meeting-7", 0};
  // These helpers return a function that holds the name or key by value, so it stays valid after
  // the helper has returned. The names are string literals, which live as long as the program.
  auto click = [](LPCWSTR name) {
    return [name](HWND hwnd) { EXPECT_TRUE(pt::test::UiClick(hwnd, name)); };
  };
  auto key = [](UINT vk) {
    return [vk](HWND hwnd) { EXPECT_TRUE(pt::test::UiPressKey(hwnd, vk)); };
  };
  // The close box, Esc and WM_CLOSE share the cancel command with the Cancel button. A command of
  // -1 means none: the window still closes, but no report is made.
  const LeaveRow rows[] = {
      {.name = "OK button",
       .ok = kOk,
       .cancel = kCancel,
       .leave = click(u"btn_ok"),
       .expected = {okReport}},
      {.name = "Enter",
       .ok = kOk,
       .cancel = kCancel,
       .leave = key(VK_RETURN),
       .expected = {okReport}},
      {.name = "Cancel button",
       .ok = kOk,
       .cancel = kCancel,
       .leave = click(u"btn_cancel"),
       .expected = {cancelReport}},
      {.name = "close box",
       .ok = kOk,
       .cancel = kCancel,
       .leave = click(u"btn_close"),
       .expected = {cancelReport}},
      {.name = "Esc",
       .ok = kOk,
       .cancel = kCancel,
       .leave = key(VK_ESCAPE),
       .expected = {cancelReport}},
      {.name = "a close from outside",
       .ok = kOk,
       .cancel = kCancel,
       .leave =
           [](HWND hwnd) {
             SendMessageW(hwnd, WM_CLOSE, 0, 0);
             pt::test::UiPump();
           },
       .expected = {cancelReport}},
      {.name = "OK without a command",
       .ok = -1,
       .cancel = kCancel,
       .leave = click(u"btn_ok"),
       .expected = {}},
      {.name = "Cancel without a command",
       .ok = kOk,
       .cancel = -1,
       .leave = click(u"btn_cancel"),
       .expected = {}},
      {.name = "Esc without a cancel command",
       .ok = kOk,
       .cancel = -1,
       .leave = key(VK_ESCAPE),
       .expected = {}},
  };
  for (const LeaveRow& row : rows) {
    SCOPED_TRACE(row.name);
    // The sink is shared by the rows, so the reports of the row before must go first.
    sink_.reports.clear();
    HWND hwnd = Show(row.ok, row.cancel);
    ASSERT_TRUE(hwnd);
    row.leave(hwnd);
    EXPECT_EQ(sink_.reports, row.expected);
    EXPECT_FALSE(IsWindow(hwnd));
    // Nothing more comes later, whatever else reaches the dead window.
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
    // A minute on the clock gives the posted close and a leftover timer their chance to cause a
    // second report.
    pt::testing::AdvanceClock(60000);
    EXPECT_EQ(sink_.reports, row.expected);
    // The object is still there after its window is gone: closing does not delete it, and the test
    // has to.
    delete dialog_;
    dialog_ = nullptr;
  }
}

// Framed with the system caption, the caption's close box is the dialog's only close control;
// without one, the dialog's own. Either reports the cancel command.
TEST_F(MessageDlgEx, TheDialogHasOneCloseControlWhateverItsFrame) {
  struct FrameRow {
    const char* name;
    DWORD style;
    bool captionBox;
  };
  // A caption alone is not enough. Without WS_SYSMENU it has no close box, so the second row
  // expects the dialog's own button, just like the third.
  const FrameRow rows[] = {
      {"system caption", WS_POPUP | WS_CAPTION | WS_SYSMENU, true},
      {"caption without system menu", WS_POPUP | WS_CAPTION, false},
      {"no caption", WS_POPUP, false},
  };
  for (const FrameRow& row : rows) {
    SCOPED_TRACE(row.name);
    sink_.reports.clear();
    HWND hwnd = Show(kOk, kCancel, 0, row.style);
    ASSERT_TRUE(hwnd);
    EXPECT_EQ(Skarn::HasCaptionCloseBox(hwnd) != FALSE, row.captionBox);
    auto own = pt::test::UiState(hwnd, u"btn_close");
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->visible, !row.captionBox);
    if (row.captionBox) {
      ASSERT_TRUE(pt::testing::UserClickCaptionBox(hwnd, HTCLOSE));
      pt::test::UiPump();
    } else {
      ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_close"));
    }
    EXPECT_EQ(sink_.reports, (std::vector<Report>{{kCancel, kData, u"meeting-7", 0}}));
    EXPECT_FALSE(IsWindow(hwnd));
    delete dialog_;
    dialog_ = nullptr;
  }
}

TEST_F(MessageDlgEx, AutoCloseReportsTheCancelCommandWhenItsSecondsHavePassed) {
  HWND hwnd = Show(kOk, kCancel, 3);
  ASSERT_TRUE(hwnd);
  // Three seconds are 3000 ms: at 2999 the dialog must still be open and silent, and one more
  // millisecond closes it.
  pt::testing::AdvanceClock(2999);
  EXPECT_TRUE(sink_.reports.empty());
  EXPECT_TRUE(IsWindow(hwnd));
  pt::testing::AdvanceClock(1);
  EXPECT_EQ(sink_.reports, (std::vector<Report>{{kCancel, kData, u"meeting-7", 0}}));
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(MessageDlgEx, AChoiceBeforeTheAutoCloseTimeIsTheOnlyReport) {
  HWND hwnd = Show(kOk, kCancel, 2);
  ASSERT_TRUE(hwnd);
  pt::testing::AdvanceClock(1000);
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_ok"));
  // The clock now stands at 6000 ms, well past the limit of 2000, so a timer that survived the
  // click would add a cancel report here.
  pt::testing::AdvanceClock(5000);
  EXPECT_EQ(sink_.reports, (std::vector<Report>{{kOk, kData, u"meeting-7", 0}}));
}

TEST_F(MessageDlgEx, WithoutAnAutoCloseTimeTheDialogStays) {
  HWND hwnd = Show(kOk, kCancel, 0);
  ASSERT_TRUE(hwnd);
  // A full day, 86,400,000 ms. Zero stands for no limit, not for closing at once.
  pt::testing::AdvanceClock(24ull * 3600 * 1000);
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_TRUE(sink_.reports.empty());
}

TEST_F(MessageDlgEx, TextsByIdOrTextAndAnIdOfZeroHidesItsLine) {
  // Built by hand because Show sets texts where this test needs resource ids, two of them zero.
  dialog_ = new Skarn::CMessageDlgEx(&sink_);
  dialog_->SetTitle(2033u);
  dialog_->SetInfo(Vrel::CStringW(u"Something happened"));
  dialog_->SetInfoDes(0u);
  dialog_->SetOkText(2006u);
  dialog_->SetCancelText(0u);
  dialog_->SetMsgIcon(Skarn::MSG_ICON_INFO);
  HWND hwnd = dialog_->Create(nullptr, u"dialog", WS_POPUP, 0, 0, 0, 0, 0);
  ASSERT_TRUE(hwnd);
  dialog_->RefreshUI();

  const std::u16string caption = Skarn::LoadResStringEx(2033, -1);
  // With an empty caption the title comparison below would prove nothing, since a title that
  // failed to load would match it.
  ASSERT_FALSE(caption.empty());
  EXPECT_EQ(pt::test::UiText(hwnd, u"lb_title"), caption);
  EXPECT_EQ(pt::test::UiText(hwnd, u"lb_info"), u"Something happened");
  EXPECT_EQ(pt::test::UiText(hwnd, u"btn_ok"), std::u16string(Skarn::LoadResStringEx(2006, -1)));
  struct Shown {
    LPCWSTR name;
    bool visible;
  };
  for (const Shown& s :
       {Shown{u"lb_title", true}, Shown{u"lb_info", true}, Shown{u"lb_info_des", false},
        Shown{u"btn_ok", true}, Shown{u"btn_cancel", false}, Shown{u"ctrl_icon", true}}) {
    auto state = pt::test::UiState(hwnd, s.name);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->visible, s.visible);
  }
}

TEST_F(MessageDlgEx, ASinkThatDeletesTheDialogInsideItsReportIsSafe) {
  HWND hwnd = Show();
  ASSERT_TRUE(hwnd);
  // The hook runs inside the dialog's own call to the sink, so the dialog is destroyed while its
  // click handling is still on the stack. After the report that code may not use its members.
  sink_.onReport = [this] {
    delete dialog_;
    dialog_ = nullptr;
  };
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_ok"));
  EXPECT_EQ(sink_.reports.size(), 1u);
  EXPECT_EQ(dialog_, nullptr);
  EXPECT_FALSE(IsWindow(hwnd));
}

// A button's text is never cut: the button grows with it.
TEST_F(MessageDlgEx, ButtonsAreAsWideAsTheirTexts) {
  HWND hwnd = Show();
  ASSERT_NE(hwnd, nullptr);
  auto narrow = pt::test::UiState(hwnd, u"btn_ok");
  ASSERT_TRUE(narrow.has_value());
  dialog_->SetOkText(Vrel::CStringW(u"Quit the whole client now"));
  dialog_->RefreshUI();
  // Has a pending paint done now, so that the position read next belongs to the new text.
  UpdateWindow(hwnd);
  auto wide = pt::test::UiState(hwnd, u"btn_ok");
  ASSERT_TRUE(wide.has_value());
  // The text grows from 3 characters to 25, so more than twice the width is a bound that holds
  // without knowing the font's exact measures.
  EXPECT_GT(wide->pos.right - wide->pos.left, 2 * (narrow->pos.right - narrow->pos.left));
  EXPECT_GE(wide->pos.left, 0) << "still inside the dialog";
}

}  // namespace
