// The error message window, the modify dialog and the sign-in disclaimer, shown by the
// window container after a sign-in on the simulated backend: what each shows, what the
// user's keys, clicks and drags do, what reaches the backend, and which pass destroys them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/dialogs/CheckTextConflictSink.h"
#include "account/dialogs/ErrorMessageWnd.h"
#include "account/dialogs/LoginDisclaimerWnd.h"
#include "account/dialogs/SimpleModifyDialog.h"
#include "duilib/RichEditUI.h"
#include "duilib/UIlib.h"
#include "host/IYLPTAppAPI.h"
#include "module/NotificationCenter.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/PTUIManager.h"
#include "module/SinkRecords.h"
#include "module/YLWndContainer.h"
#include "sim/SimAppModule.h"
#include "skarn/ClickGuard.h"
#include "skarn/LoadResString.h"
#include "support/module/ModuleFixture.h"
#include "support/module/WndContainerTestApi.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "support/module/ShadowImplTestApi.h"
#include "testing/Shell.h"
#include "win32/Win32.h"

namespace {

// Looks expected texts up by id through the loader the dialogs' module offers, so a check says
// which string a control shows and does not repeat its wording.
std::u16string Res(UINT id) { return std::u16string(Skarn::LoadResStringEx(id, -1)); }

// Reads at most 511 characters and the terminator. The zeroed buffer makes the result an empty
// string when nothing could be read.
std::u16string WindowText(HWND hwnd) {
  WCHAR buffer[512] = {};
  GetWindowTextW(hwnd, buffer, 512);
  return buffer;
}

RECT WindowRect(HWND hwnd) {
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  return rc;
}

// Starts each test signed in and with no remembered click. The dialogs are then shown through the
// window container, and CYLWndContainerTestApi gives access to the windows it holds.
class EditDialogsTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function. Without this check the
    // sign-in would go on with a host that is not ready.
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    // The click guard's memory is not part of the fixture, so a click from the previous test could
    // make this test's first click count as a repeat.
    Skarn::ForgetLastClick();
  }
  void TearDown() override {
    // A hook may capture a test's local variables by reference. Clearing it here covers a test
    // that an ASSERT ended early, before the base class takes the module down.
    CYLWndContainerTestApi::SetCommandHook(nullptr);
    ModuleFixture::TearDown();
  }
  CYLWndContainer* container = CYLWndContainer::GetInstance();
};

// ---- the error message window ------------------------------------------------------------

TEST_F(EditDialogsTest, ErrorWindowShowsBothTextsTopmostWithItsShadowAndIsReplacedByTheNext) {
  container->ShowErrorMessageWnd(7, u"File too large", u"Pick a file of up to 8 MB.");
  CErrorMessageWnd* first = CYLWndContainerTestApi::GetErrorMessageWnd(*container);
  ASSERT_NE(first, nullptr);
  HWND hwnd = first->GetHWND();
  ASSERT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(FindWindowOfClass(u"TKErrorMessageWndClass"), hwnd);
  EXPECT_EQ(WindowText(hwnd), u"KavoPTUIShadow");
  // The mask is WS_POPUP (0x80000000), WS_CLIPSIBLINGS (0x04000000) and WS_CLIPCHILDREN
  // (0x02000000) together. Comparing with the whole mask requires all three, where a plain nonzero
  // test would accept one.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)) & 0x86000000u, 0x86000000u);
  const auto ex = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
  EXPECT_EQ(ex & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW), DWORD{WS_EX_TOPMOST | WS_EX_TOOLWINDOW});
  // The window has no owner, so staying on top rests on its topmost style and not on another
  // window.
  EXPECT_EQ(GetWindow(hwnd, GW_OWNER), nullptr);
  EXPECT_EQ(pt::test::UiText(hwnd, u"lb_error_type"), u"File too large");
  EXPECT_EQ(pt::test::UiText(hwnd, u"lb_error_description"), u"Pick a file of up to 8 MB.");
  EXPECT_EQ(pt::test::UiText(hwnd, u"btn_confirm"), Res(2023));
  ASSERT_NE(CShadowImplTestApi::GetShadowFrame(*first), nullptr);
  EXPECT_TRUE(CShadowImplTestApi::GetShadowFrame(*first)->IsWindow());
  EXPECT_TRUE(CShadowImplTestApi::GetShadowFrame(*first)->IsWindowVisible());

  // From here on only the old handle is used, not the pointer first: the new showing replaces the
  // window object, and a handle can still be asked about after its window is gone.
  container->ShowErrorMessageWnd(0, u"Second", u"Another");
  EXPECT_FALSE(IsWindow(hwnd)) << "each showing makes a new window";
  HWND second = CYLWndContainerTestApi::GetErrorMessageWnd(*container)->GetHWND();
  EXPECT_EQ(pt::test::UiText(second, u"lb_error_type"), u"Second");
  // One window of the class remains, so the replaced one was destroyed and not just hidden.
  EXPECT_EQ(pt::test::UiCountWindowsByClass(u"TKErrorMessageWndClass"), 1);
}

// Rows that leave the window open need no clean-up, because the next showing replaces it.
TEST_F(EditDialogsTest, ErrorWindowClosesOnEnterEscapeAndConfirmOnlyWhileShown) {
  struct Row {
    const char* name;
    bool hideFirst;
    UINT key;  // 0: the confirm button
    bool closes;
  };
  const Row rows[] = {{"enter", false, VK_RETURN, true},
                      {"escape", false, VK_ESCAPE, true},
                      {"confirm", false, 0, true},
                      {"other key", false, 'A', false},
                      {"enter while hidden", true, VK_RETURN, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    container->ShowErrorMessageWnd(0, u"Type", u"Text");
    HWND hwnd = CYLWndContainerTestApi::GetErrorMessageWnd(*container)->GetHWND();
    // Hiding keeps the handle valid, so Enter still reaches the window procedure, which has to
    // ignore it.
    if (row.hideFirst) ShowWindow(hwnd, SW_HIDE);
    if (row.key) {
      SendMessageW(hwnd, WM_KEYDOWN, row.key, 0);
    } else {
      ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_confirm"));
    }
    Pump();
    // Compares in both directions: a window that closes on the wrong key fails just like one that
    // stays open on the right key.
    EXPECT_EQ(IsWindow(hwnd) == FALSE, row.closes);
  }
}

// The rows build on one another. From a start at (L, T) the window goes to (L+30, T), (L+30, T+12)
// and (L+23, T+3), and the last row leaves it there. A drag along a single axis must work, and a
// press without movement must not shift anything.
TEST_F(EditDialogsTest, ErrorWindowDragsByItsBackgroundInEitherAxisButNotFromTheButton) {
  container->ShowErrorMessageWnd(0, u"Type", u"Text");
  CErrorMessageWnd* window = CYLWndContainerTestApi::GetErrorMessageWnd(*container);
  HWND hwnd = window->GetHWND();
  const RECT start = WindowRect(hwnd);
  struct Row {
    const char* name;
    int dx, dy;
  };
  const Row rows[] = {{"right", 30, 0}, {"down", 0, 12}, {"both", -7, -9}, {"none", 0, 0}};
  RECT expected = start;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // The coordinates are relative to the window's client area, so moving from 5 to 35 asks for a
    // shift of 30. The release repeats the same point after the window has moved and must not add
    // the shift a second time.
    SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5 + row.dx, 5 + row.dy));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(5 + row.dx, 5 + row.dy));
    OffsetRect(&expected, row.dx, row.dy);
    const RECT now = WindowRect(hwnd);
    EXPECT_EQ(now.left, expected.left);
    EXPECT_EQ(now.top, expected.top);
    // Only the position may change; a drag that moved one edge alone would show up here as a
    // different width.
    EXPECT_EQ(now.right - now.left, start.right - start.left);
  }
  // After the release a move drags nothing; a press on the button starts no drag.
  SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(60, 60));
  EXPECT_EQ(WindowRect(hwnd).left, expected.left);
  DuiLib::CControlUI* button = pt::test::UiFindControl(hwnd, u"btn_confirm");
  ASSERT_NE(button, nullptr);
  const RECT b = button->GetPos();
  // The middle of the button, in the client coordinates that GetPos gives and that the mouse
  // messages expect.
  const int x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 40, y + 40));
  EXPECT_EQ(WindowRect(hwnd).left, expected.left);
  EXPECT_EQ(WindowRect(hwnd).top, expected.top);
  // Ends the press, so the button is not left in the middle of a click when the test finishes.
  SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x + 40, y + 40));
}

// Covers the two ways the container takes windows down: DestroyAllExcept spares the disclaimer,
// DestroyAll does not.
TEST_F(EditDialogsTest, SignOutDestroysTheErrorWindowAndTheModifyDialogButKeepsTheDisclaimer) {
  container->ShowErrorMessageWnd(0, u"Type", u"Text");
  container->ShowModifyDialog(nullptr, u"Rename", u"Rename group", u"Name", u"Design partners",
                              u"Save", u"Cancel", u"cg-design-partners", nullptr);
  container->ShowLoginDisclaimerWnd(u"Terms", u"<p>Read these.</p>");
  // The handles are fetched before the destruction, because afterwards the container no longer has
  // the objects to ask.
  HWND error = CYLWndContainerTestApi::GetErrorMessageWnd(*container)->GetHWND();
  HWND modify = CYLWndContainerTestApi::GetModifyDialog(*container)->GetHWND();
  HWND disclaimer = CYLWndContainerTestApi::GetLoginDisclaimerWnd(*container)->GetHWND();
  container->DestroyAllExcept();
  Pump();
  EXPECT_FALSE(IsWindow(error));
  EXPECT_FALSE(IsWindow(modify));
  // The container must also drop its pointers, not only destroy the windows, or a later call would
  // reach a deleted dialog.
  EXPECT_EQ(CYLWndContainerTestApi::GetErrorMessageWnd(*container), nullptr);
  EXPECT_EQ(CYLWndContainerTestApi::GetModifyDialog(*container), nullptr);
  ASSERT_TRUE(IsWindow(disclaimer));
  container->DestroyAll();
  EXPECT_FALSE(IsWindow(disclaimer));
  EXPECT_EQ(CYLWndContainerTestApi::GetLoginDisclaimerWnd(*container), nullptr);
}

// ---- the modify dialog -------------------------------------------------------------------

class NameCheck : public CCheckTextConflictSink {
 public:
  bool IsTextConflict(const Vrel::CStringW& text) override {
    asked.push_back(std::u16string(text.View()));
    return text.IsEmpty() || text == u"Partners";
  }
  std::vector<std::u16string> asked;
};

class ModifyDialogTest : public EditDialogsTest {
 protected:
  // Opens the dialog for the group cg-design-partners and returns its handle, or null when the
  // container made none. Without a validator no text is refused as a conflict.
  HWND Open(CCheckTextConflictSink* validator = nullptr,
            const char16_t* initial = u"Design partners") {
    container->ShowModifyDialog(nullptr, u"Rename", u"Rename group", u"Group name", initial,
                                u"Save", u"Cancel", u"cg-design-partners", validator);
    return CYLWndContainerTestApi::GetModifyDialog(*container)
               ? CYLWndContainerTestApi::GetModifyDialog(*container)->GetHWND()
               : nullptr;
  }
  // Replaces the text and pumps, so the dialog has handled the change before a test reads the Save
  // button. The ASSERT leaves only this helper, not the test that called it.
  void SetText(HWND hwnd, const char16_t* text) {
    auto* edit = static_cast<DuiLib::CRichEditUI*>(pt::test::UiFindControl(hwnd, u"edit_new_text"));
    ASSERT_NE(edit, nullptr);
    edit->SetText(text);
    pt::test::UiPump();
  }
  bool SaveEnabled(HWND hwnd) { return pt::test::UiState(hwnd, u"btn_save")->enabled; }
  // The name as the simulated messenger holds it, which shows whether a rename took effect
  // independently of what the dialog displays.
  std::u16string GroupName() {
    return Host().Messenger().GetCustomGroupName(u"cg-design-partners");
  }
  // The image string of the edit's frame is what tells the normal look from the error look. An
  // empty result means that the control was not found.
  std::u16string EditFrame(HWND hwnd) {
    auto* edit = static_cast<DuiLib::CRichEditUI*>(pt::test::UiFindControl(hwnd, u"edit_new_text"));
    return edit ? std::u16string(edit->GetNormalImage()) : std::u16string();
  }
};

TEST_F(ModifyDialogTest, SaveIsEnabledOnlyForATrimmedTextThatIsNewAndNotEmpty) {
  HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(WindowText(hwnd), u"Rename");
  EXPECT_EQ(pt::test::UiText(hwnd, u"lb_msg_title"), u"Rename group");
  EXPECT_EQ(pt::test::UiText(hwnd, u"lb_edit_title"), u"Group name");
  EXPECT_EQ(pt::test::UiText(hwnd, u"edit_new_text"), u"Design partners");
  EXPECT_FALSE(SaveEnabled(hwnd)) << "the initial text is no change";
  struct Row {
    const char16_t* text;
    bool enabled;
  };
  // The first row trims to the initial "Design partners" and so counts as no change; the last one
  // trims to "Designers" and is one. Blanks alone trim to an empty text.
  const Row rows[] = {{u"  Design partners  ", false},
                      {u"   ", false},
                      {u"", false},
                      {u"Designers", true},
                      {u" Designers ", true}};
  for (const Row& row : rows) {
    // Narrows each character16 unit to a char, which is enough because the row texts are plain
    // ASCII.
    SCOPED_TRACE(std::string(row.text, row.text + std::char_traits<char16_t>::length(row.text)));
    SetText(hwnd, row.text);
    EXPECT_EQ(SaveEnabled(hwnd), row.enabled);
  }
}

TEST_F(ModifyDialogTest, SaveRenamesTheSimsGroupWithTheTrimmedNameAndTheConfirmationCloses) {
  HWND hwnd = Open();
  SetText(hwnd, u"  Designers ");
  // The click is pumped until idle: the backend's answer (row 179, hub 369) arrives in it.
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_save"));
  // The log's last line is the rename, with the group's id first and the new name second, already
  // without its blanks.
  EXPECT_EQ(Host().Messenger().Calls().Lines().back(),
            "RenameCustomGroup(cg-design-partners,Designers)");
  EXPECT_EQ(GroupName(), u"Designers");
  EXPECT_FALSE(IsWindow(hwnd)) << "hub 369 with the rename's result closed it";
}

TEST_F(ModifyDialogTest, AFailedRenameShowsTheCodeKeepsTheNameAndLetsTheUserTryAgain) {
  HWND hwnd = Open();
  // Scripted before the click, since the answer is produced while the click is pumped. The 5 is
  // the code that must turn up in the message below.
  Host().Script().FailNextGroupRename(5);
  SetText(hwnd, u"Designers");
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_save"));
  Pump();
  ASSERT_TRUE(IsWindow(hwnd));
  EXPECT_EQ(GroupName(), u"Design partners");
  Vrel::CStringW expected;
  // Resource 13311 is a format string, so the expected text is built with the same code 5 that the
  // backend was told to fail with.
  expected.Format(Res(13311).c_str(), 5);
  EXPECT_EQ(pt::test::UiText(hwnd, u"lb_error_info"), std::u16string(expected.View()));
  EXPECT_TRUE(pt::test::UiState(hwnd, u"lb_error_info")->visible);
  EXPECT_TRUE(SaveEnabled(hwnd));
  EXPECT_EQ(EditFrame(hwnd), u"res='input_box.svg?error' restype='TKIMGRES' corner='10,10,10,10'");

  // Without this the second Save would follow the first so closely that the click guard would drop
  // it as a repeat.
  Skarn::ForgetLastClick();
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_save"));
  EXPECT_FALSE(pt::test::UiState(hwnd, u"lb_error_info")->visible) << "a new Save clears it";
  EXPECT_EQ(EditFrame(hwnd), u"res='input_box.svg' restype='TKIMGRES' corner='10,10,10,10'");
  Pump();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(GroupName(), u"Designers");
}

// The check happens on Save: typing alone asks the validator nothing, and a refusal ends the
// attempt inside the dialog.
TEST_F(ModifyDialogTest, ARefusedTextNeverReachesTheBackendAndItsErrorStaysUntilTheNextSave) {
  NameCheck check;
  HWND hwnd = Open(&check);
  SetText(hwnd, u" Partners ");
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_save"));
  // Asked exactly once and with the trimmed text. Passing the raw " Partners " would miss the
  // conflict, as the validator compares the whole string.
  EXPECT_EQ(check.asked, std::vector<std::u16string>{u"Partners"});
  EXPECT_EQ(pt::test::UiText(hwnd, u"lb_error_info"), Res(13302));
  SetText(hwnd, u"Partners 2");
  EXPECT_EQ(pt::test::UiText(hwnd, u"lb_error_info"), Res(13302)) << "typing keeps the reason";
  // Searching backwards from position 0 can match only at the start of the line, so this is a test
  // for the prefix.
  for (const std::string& line : Host().Messenger().Calls().Lines())
    EXPECT_EQ(line.rfind("RenameCustomGroup", 0), std::string::npos) << line;
  Skarn::ForgetLastClick();
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_save"));
  EXPECT_FALSE(pt::test::UiState(hwnd, u"lb_error_info")->visible);
  Pump();
  EXPECT_EQ(GroupName(), u"Partners 2");
}

TEST_F(ModifyDialogTest, ARepeatedClickSubmitsOnceAndEnterSubmitsAChangedText) {
  HWND hwnd = Open();
  SetText(hwnd, u"Designers");
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_save"));
  // Save was disabled by the first click; the guard keeps a quick second one out even so.
  auto* save = pt::test::UiFindControl(hwnd, u"btn_save");
  // Undoes the first line of defence on purpose, so that only the click guard stands between the
  // second click and a second rename.
  save->SetEnabled(true);
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_save"));
  int renames = 0;
  for (const std::string& line : Host().Messenger().Calls().Lines())
    renames += line.rfind("RenameCustomGroup", 0) == 0;
  EXPECT_EQ(renames, 1);
  Pump();
  EXPECT_FALSE(IsWindow(hwnd));

  // Opened with the name the group has by now, so Enter meets an unchanged text.
  hwnd = Open(nullptr, u"Designers");
  SendMessageW(hwnd, WM_KEYDOWN, VK_RETURN, 0);
  Pump();
  EXPECT_TRUE(IsWindow(hwnd)) << "Enter with the initial text submits nothing";
  SetText(hwnd, u"Makers");
  // Runs the dialog's default action directly, after the key message above has shown that an
  // unchanged text is held back.
  CYLWndContainerTestApi::GetModifyDialog(*container)->OnDefalutOK();
  Pump();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(GroupName(), u"Makers");
}

// Walks the dialog through its waiting state: a result before any submission, results it must
// ignore while waiting, a failure that ends the wait, a late success, and a second submission that
// succeeds.
TEST_F(ModifyDialogTest, OnlyARenameResultWithARequestIdActsAndOnlyWhileItWaits) {
  // The commands stop at the hook: the dialog waits for a result that the test sends.
  std::vector<std::u16string> submitted;
  CYLWndContainerTestApi::SetCommandHook(
      [&](DLG_CMD_CODE code, INT_PTR data, const Vrel::CStringW& text, int) {
        ASSERT_EQ(code, 49);
        // The pair of texts travels as a pointer inside the integer argument. The text is copied
        // out here, during the call, so nothing depends on the pointer afterwards.
        const auto* pair = reinterpret_cast<const tagModifyDialogResult*>(data);
        submitted.push_back(std::u16string(text.View()) + u"=" + std::u16string(pair->text.View()));
      });
  HWND hwnd = Open();
  // Builds a result for the group and sends it over the hub. The record is a local variable that
  // lives until the pump is over, so handling it late within this call is still fine.
  auto send = [this](int code, const char16_t* second, int value) {
    tagCustomGroupResult record;
    record.code = code;
    record.first = u"cg-design-partners";
    record.second = second;
    record.value = value;
    SendHub<kNotifyCustomGroupResult>(&record, 0);
    Pump();
  };
  send(2, u"req-x", 0);
  EXPECT_TRUE(IsWindow(hwnd)) << "nothing submitted: another dialog's result";

  SetText(hwnd, u"Designers");
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_save"));
  EXPECT_EQ(submitted, std::vector<std::u16string>{u"cg-design-partners=Designers"});
  struct Row {
    const char* name;
    int code;
    const char16_t* second;
  };
  // Each of these misses one condition: code 4 is not the rename's code 2, and the second has no
  // request id. Save staying disabled shows that the dialog still waits and has not merely failed
  // to close.
  const Row ignored[] = {{"members result", 4, u"req-1"}, {"no request id", 2, u""}};
  for (const Row& row : ignored) {
    SCOPED_TRACE(row.name);
    send(row.code, row.second, 0);
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_FALSE(SaveEnabled(hwnd)) << "still waiting";
  }
  // A notification without a record has to be tolerated and must not end the wait, as the failure
  // sent next is still acted on.
  SendHub<kNotifyCustomGroupResult>(nullptr, 0);
  send(2, u"req-1", 5);
  EXPECT_TRUE(SaveEnabled(hwnd));
  Vrel::CStringW expected;
  expected.Format(Res(13311).c_str(), 5);
  EXPECT_EQ(pt::test::UiText(hwnd, u"lb_error_info"), std::u16string(expected.View()));
  // The failure has ended the wait, so this success belongs to nothing the dialog is doing and
  // leaves it open for another try.
  send(2, u"req-1", 0);
  EXPECT_TRUE(IsWindow(hwnd)) << "no longer waiting: a late success closes nothing";

  Skarn::ForgetLastClick();
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_save"));
  // Both req-1 and req-2 are accepted although the hook never gave the dialog an id, so what
  // counts here is that the id is not empty.
  send(2, u"req-2", 0);
  EXPECT_FALSE(IsWindow(hwnd));
  // Cleared before the test ends, because the hook refers to the local list of submissions.
  CYLWndContainerTestApi::SetCommandHook(nullptr);
}

TEST_F(ModifyDialogTest, WithoutASinkSaveJustCloses) {
  // Built by hand, not through the container, with null for both arguments. It stays alive on the
  // stack after its window is gone, so closing must not depend on an owner deleting it.
  CSimpleModifyDialog dialog(nullptr, nullptr);
  HWND hwnd = dialog.Create(nullptr, u"Rename", WS_POPUP, 0, 0, 0, 0, 0);
  ASSERT_NE(hwnd, nullptr);
  // The initial "a" and the typed "b" differ, so Submit has a real change to hand on and closes
  // for lack of a receiver, not for lack of a change.
  dialog.SetInitialText(u"a");
  dialog.SetCommand(49, 0, u"cg-design-partners");
  ShowWindow(hwnd, SW_SHOW);
  SetText(hwnd, u"b");
  dialog.Submit();
  Pump();
  EXPECT_FALSE(IsWindow(hwnd));
  // The window closed, but the group keeps its name because no command left the dialog.
  EXPECT_EQ(GroupName(), u"Design partners");
}

TEST_F(ModifyDialogTest, CancelAndEscapeClose) {
  // The dialog is opened anew for each way out, since the first pass destroys it.
  for (bool escape : {false, true}) {
    HWND hwnd = Open();
    if (escape) {
      SendMessageW(hwnd, WM_KEYDOWN, VK_ESCAPE, 0);
    } else {
      ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_cancel"));
    }
    Pump();
    EXPECT_FALSE(IsWindow(hwnd));
  }
}

// ---- the sign-in disclaimer ----------------------------------------------------------------

class DisclaimerTest : public EditDialogsTest {
 protected:
  // Shows the disclaimer through the container and returns its handle, or null when there is none.
  // Called again while the window exists, it refills that window.
  HWND Show(const char16_t* caption, const char16_t* body) {
    container->ShowLoginDisclaimerWnd(caption, body);
    return CYLWndContainerTestApi::GetLoginDisclaimerWnd(*container)
               ? CYLWndContainerTestApi::GetLoginDisclaimerWnd(*container)->GetHWND()
               : nullptr;
  }
  DuiLib::CRichEditUI* Body(HWND hwnd) {
    return static_cast<DuiLib::CRichEditUI*>(pt::test::UiFindControl(hwnd, u"html_content"));
  }
  // Sends the rich edit's link notification directly, with the link's index as wParam, so no test
  // has to find the link's place on the screen. Links count from 0 in the order of the text.
  void ClickLinkOf(HWND hwnd, int index) {
    DuiLib::CPaintManagerUI* pm = pt::test::UiManagerOf(hwnd);
    pm->SendNotify(Body(hwnd), DUI_MSGTYPE_LINK, static_cast<WPARAM>(index), 0);
    Pump();
  }
  int ClientHeight(HWND hwnd) {
    RECT rc{};
    GetClientRect(hwnd, &rc);
    return rc.bottom - rc.top;
  }
  // The answers recorded by the simulated app module; they add up over a whole test.
  std::vector<std::string> Answers() { return Host().App().DisclaimerAnswers(); }
};

TEST_F(DisclaimerTest, ShowsTheCaptionTheMarkupBodyAndTheTextsOfTheModule) {
  HWND hwnd = Show(u"Terms of use", u"<p>Read <b>these</b> terms.</p><p>Then go on.</p>");
  ASSERT_NE(hwnd, nullptr);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(FindWindowOfClass(u"kRichMsgBoxClass"), hwnd);
  EXPECT_EQ(WindowText(hwnd), u"Terms of use");
  EXPECT_NE(static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)) & WS_EX_TOPMOST, 0u);
  EXPECT_EQ(pt::test::UiText(hwnd, u"lb_title"), u"Terms of use");
  // The tags are gone and the two paragraphs are joined by a carriage return, so the body was read
  // as markup and not shown as raw text.
  EXPECT_EQ(pt::test::UiText(hwnd, u"html_content"), u"Read these terms.\rThen go on.");
  EXPECT_EQ(pt::test::UiText(hwnd, u"lb_hint"), Res(2083));
  EXPECT_TRUE(pt::test::UiState(hwnd, u"lb_hint")->visible);
  // The hint has two controls, a plain label and a link. The disclaimer uses the label, so the
  // link has to stay hidden.
  EXPECT_FALSE(pt::test::UiState(hwnd, u"lb_link")->visible);
  EXPECT_EQ(pt::test::UiText(hwnd, u"btn_ok"), Res(2077));
  EXPECT_EQ(pt::test::UiText(hwnd, u"btn_cancel"), Res(2024));
  ASSERT_NE(CShadowImplTestApi::GetShadowFrame(
                *CYLWndContainerTestApi::GetLoginDisclaimerWnd(*container)),
            nullptr);

  // Shown again while it exists: the same window, refilled.
  HWND again = Show(u"New terms", u"");
  EXPECT_EQ(again, hwnd);
  EXPECT_EQ(pt::test::UiText(hwnd, u"lb_title"), u"New terms");
  EXPECT_FALSE(pt::test::UiState(hwnd, u"html_content")->visible) << "no body";
}

TEST_F(DisclaimerTest, TheWindowFitsItsBodyAndATallBodyScrollsInAFixedBox) {
  // An empty body gives the base height that the later showings are compared with. The handle
  // stays good throughout because each Show refills the same window.
  HWND hwnd = Show(u"Terms", u"");
  const int noBody = ClientHeight(hwnd);
  std::u16string tall;
  // Sixty paragraphs are enough to pass the limit at which the body stops growing and starts to
  // scroll.
  for (int i = 0; i < 60; ++i) tall += u"<p>Line of the terms.</p>";
  Show(u"Terms", tall.c_str());
  const int tallHeight = ClientHeight(hwnd);
  Show(u"Terms", u"<p>One line.</p>");
  const int shortHeight = ClientHeight(hwnd);
  EXPECT_GT(shortHeight, noBody);
  EXPECT_GT(tallHeight, shortHeight);
  // The tall body gets 300 and its padding, whatever its length.
  std::u16string taller = tall + tall;
  // Twice the text must give the same height, which a window that still grew with its body could
  // not do.
  Show(u"Terms", taller.c_str());
  EXPECT_EQ(ClientHeight(hwnd), tallHeight);
  auto* body = Body(hwnd);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->GetBorderSize().left, 1) << "RichMsgBox.Border";
  // Going back from tall to short checks that the border is taken off again and does not linger
  // from the earlier content.
  Show(u"Terms", u"<p>One line.</p>");
  EXPECT_EQ(body->GetBorderSize().left, 0) << "RichMsgBox.NoBorder";
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  // The width stays at 560 whatever the body, so only the height follows the content.
  EXPECT_EQ(rc.right - rc.left, 560);
}

TEST_F(DisclaimerTest, OkAndEnterAcceptCancelAndEscapeDeclineAndEachClosesTheWindow) {
  struct Row {
    const char* name;
    UINT key;  // 0: click the button below
    const char16_t* button;
    const char* answer;
    int event;
  };
  const Row rows[] = {
      {.name = "ok", .key = 0, .button = u"btn_ok", .answer = "accepted", .event = 63},
      {.name = "enter", .key = VK_RETURN, .button = nullptr, .answer = "accepted", .event = 63},
      {.name = "cancel", .key = 0, .button = u"btn_cancel", .answer = "declined", .event = 60},
      {.name = "escape", .key = VK_ESCAPE, .button = nullptr, .answer = "declined", .event = 60}};
  size_t answers = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND hwnd = Show(u"Terms", u"<p>Read these.</p>");
    // Taken after the window is shown and before the input, so the difference below counts only
    // what the answer sends.
    const size_t sent = Host().Web().SentRequests().size();
    if (row.key) {
      ASSERT_TRUE(pt::test::UiPressKey(hwnd, row.key));
    } else {
      ASSERT_TRUE(pt::test::UiClick(hwnd, row.button));
    }
    Pump();
    EXPECT_FALSE(IsWindow(hwnd));
    // The list grows by exactly one per row, reaching 4 at the end. An accepted disclaimer whose
    // closing also counted as a decline would add two.
    ASSERT_EQ(Answers().size(), ++answers);
    EXPECT_EQ(Answers().back(), row.answer);
    ASSERT_EQ(Host().Web().SentRequests().size(), sent + 1);
    const auto& request = Host().Web().SentRequests().back();
    // The first four header numbers identify the event: 63 in the last place for an acceptance, 60
    // for a refusal. The button and its key must give the same one.
    EXPECT_EQ(std::vector<int>(request.header, request.header + 4),
              (std::vector<int>{0, 4, 40, row.event}));
    EXPECT_TRUE(request.params.empty());
  }
}

TEST_F(DisclaimerTest, WithoutTheAppModuleTheDisclaimerStillClosesButReportsNothing) {
  HWND hwnd = Show(u"Terms", u"<p>Read these.</p>");
  IYLPTAppAPI* app = GetPTAppAPI();
  ASSERT_NE(app, nullptr);
  // Takes the app module away after the disclaimer is up, so only the answer meets the missing
  // module, not the showing.
  GetPTUIManager()->SetPTAppAPI(nullptr);
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_ok"));
  Pump();
  // Put back only after the pump, so the click and the closing are handled entirely without it.
  GetPTUIManager()->SetPTAppAPI(app);
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_TRUE(Answers().empty());
}

TEST_F(DisclaimerTest, LinksOpenOnlyAsWebLinksAndNothingTheBodyNamesIsLoaded) {
  HWND hwnd =
      Show(u"Terms",
           u"<p><img src=\"file:///c:/x.png\">See <a href=\"https://example.com/terms\">the "
           u"terms</a> and <a href=\"javascript:alert(1)\">this</a> and <a "
           u"href='file:///c:/x'>that</a>.</p>");
  // The image adds nothing to the text, and the three link texts stay readable whether or not
  // their addresses may be opened.
  EXPECT_EQ(pt::test::UiText(hwnd, u"html_content"), u"See the terms and this and that.");
  ClickLinkOf(hwnd, 0);
  auto launches = pt::testing::ShellLaunches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].verb, u"open");
  EXPECT_EQ(launches[0].file, u"https://example.com/terms");
  // Index 1 is the script address, 2 the local file, and 7 lies beyond the three links of this
  // body, so an index out of range must be ignored too.
  ClickLinkOf(hwnd, 1);
  ClickLinkOf(hwnd, 2);
  ClickLinkOf(hwnd, 7);
  // The launches add up, so a total that is still 1 covers all three clicks above.
  EXPECT_EQ(pt::testing::ShellLaunches().size(), 1u) << "only web links reach the shell";
  EXPECT_TRUE(IsWindow(hwnd));
}

TEST_F(DisclaimerTest, TheTitleAndTheBackgroundDragTheBoxTheControlsDoNot) {
  HWND hwnd = Show(u"Terms", u"<p>Read these.</p>");
  // Asks the window what lies at the middle of a control. A missing control gives 0, which is
  // neither HTCAPTION nor HTCLIENT, so the comparison fails as well.
  auto hitAt = [&](LPCWSTR name) {
    DuiLib::CControlUI* control = pt::test::UiFindControl(hwnd, name);
    EXPECT_NE(control, nullptr) << pt::test::UiText(hwnd, name).has_value();
    if (!control) return LRESULT{0};
    const RECT r = control->GetPos();
    POINT pt{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    // GetPos gives client coordinates, but WM_NCHITTEST carries screen coordinates.
    ClientToScreen(hwnd, &pt);
    return SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
  };
  // Windows moves a window by whatever it reports as HTCAPTION, so this answer is what makes the
  // title a drag handle.
  EXPECT_EQ(hitAt(u"lb_title"), HTCAPTION);
  EXPECT_EQ(hitAt(u"btn_ok"), HTCLIENT);
  EXPECT_EQ(hitAt(u"btn_cancel"), HTCLIENT);
  EXPECT_EQ(hitAt(u"html_content"), HTCLIENT);
  EXPECT_EQ(hitAt(u"lb_hint"), HTCLIENT);
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  // A point 5 pixels to the right of the window is on no control either, yet it must not count as
  // background to drag by.
  EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(rc.right + 5, rc.top)), HTCLIENT);
}

TEST_F(DisclaimerTest, OutsideTextsAreShownAsTypedAndTheHintLinkOpensOnlyItsWebAddress) {
  // The braces look like the UI library's own link markup. Showing them unchanged means that a
  // caption from outside cannot create a link in the title.
  HWND hwnd = Show(u"{a file:///c:/x}x", u"<p>Body</p>");
  EXPECT_EQ(WindowText(hwnd), u"{a file:///c:/x}x");
  EXPECT_EQ(pt::test::UiText(hwnd, u"lb_title"), u"{a file:///c:/x}x");
  DestroyWindow(hwnd);

  // A box whose hint is a link: the link's address is its tooltip and what opens.
  struct Row {
    const char* name;
    const char16_t* address;
    bool opens;
  };
  const Row rows[] = {{"web", u"https://example.com/help", true},
                      {"file", u"file:///c:/x", false},
                      {"script", u"javascript:alert(1)", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A separate box for each row, used without the container, because the disclaimer itself shows
    // its hint as plain text.
    RichMsgBox box;
    RichMsgBoxContent content;
    content.caption = u"Help";
    content.hint = u"Learn more";
    content.linkAddress = row.address;
    content.hintAsLink = true;
    content.okText = u"OK";
    content.cancelText = u"Cancel";
    // The content is handed over before the window exists, and ApplyContent, after Create, puts it
    // into the controls.
    box.SetContent(content);
    HWND boxHwnd = box.Create(nullptr, u"", WS_POPUP, 0, 0, 0, 0, 0);
    ASSERT_NE(boxHwnd, nullptr);
    box.ApplyContent();
    ShowWindow(boxHwnd, SW_SHOW);
    EXPECT_TRUE(pt::test::UiState(boxHwnd, u"lb_link")->visible);
    EXPECT_FALSE(pt::test::UiState(boxHwnd, u"lb_hint")->visible);
    DuiLib::CControlUI* link = pt::test::UiFindControl(boxHwnd, u"lb_link");
    // The tooltip shows the address even where it will not open, so the user can see where a link
    // leads.
    EXPECT_EQ(std::u16string(link->GetToolTip().GetData()), row.address);
    EXPECT_EQ(pt::test::UiPlainText(std::u16string(link->GetText().GetData())), u"Learn more");
    // Earlier rows add to the same list, so each row compares with its own starting count.
    const size_t before = pt::testing::ShellLaunches().size();
    pt::test::UiManagerOf(boxHwnd)->SendNotify(link, DUI_MSGTYPE_LINK, 0, 0);
    Pump();
    EXPECT_EQ(pt::testing::ShellLaunches().size(), before + (row.opens ? 1 : 0));
    // The window is destroyed while its box object is still alive, before the object leaves scope
    // at the end of the row.
    DestroyWindow(boxHwnd);
  }
}

}  // namespace
