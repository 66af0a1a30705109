// The container's message dialogs and ready-made prompts on a started module: what each
// shows, which command each click reports through the container's faces, the records a
// dialog carries, replacement, the status dialog and the modal prompt.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/dialogs/SimpleDlgParams.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "duilib/HtmlText.h"
#include "duilib/RenderEngine.h"
#include "duilib/UIlib.h"
#include "host/MeetingOptionRecord.h"
#include "module/DialogRecords.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIManager.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "skarn/MessageDlgEx.h"
#include "support/module/ModuleFixture.h"
#include "support/module/PTUIManagerTestApi.h"
#include "support/module/SessionServiceDouble.h"
#include "support/module/WndContainerTestApi.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/DialogReport.h"
#include "support/platform/ResString.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "testing/Desktop.h"
#include "testing/Policies.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using pt::test::DialogReport;

using pt::test::ResString;
using pt::test::UiPlainText;

// What a prompt shows; nullopt: the control is hidden.
struct PromptShown {
  // Compared with the text of lb_msg_title. The four members are filled by position in the rows,
  // so their order must stay title, description, OK, cancel.
  std::optional<std::u16string> title;
  std::optional<std::u16string> description;
  std::optional<std::u16string> ok;
  std::optional<std::u16string> cancel;
};

// Runs against the started module and replaces the real command handler with a hook that writes
// each command into reports. A test shows a dialog through container, clicks its controls and
// compares reports with the exact list it expects, so a surplus command fails as surely as a
// missing one.
class DialogPromptsTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // An ASSERT that fails in the base SetUp returns from that function alone. Without this check
    // the hook would be installed on a module that did not start.
    if (HasFatalFailure()) return;
    // The hook captures this, so it must be gone before the fixture's members are destroyed;
    // TearDown clears it first.
    CYLWndContainerTestApi::SetCommandHook(
        [this](DLG_CMD_CODE code, INT_PTR data, const Vrel::CStringW& text, int flag) {
          // The order matters here: the report is stored first so that onReport can read
          // reports.back(), and the record is deleted after onReport so that the callback can
          // still look inside it. Once the hook returns, the data of an owning code is a stale
          // address in reports, good for comparing as a number but not for dereferencing.
          reports.push_back({code, data, std::u16string(text.GetString()), flag});
          // An empty std::function is skipped, since calling one throws std::bad_function_call.
          if (onReport) onReport();
          // The commands own the records they are given, as the real handler does.
          if (data != 0 && (code == 55 || code == 56 || code == 64 || code == 65))
            delete reinterpret_cast<tagDialogRecord*>(data);
        });
  }
  // Undoes SetUp in reverse. The hook goes first because onReport often holds references to locals
  // of a test body that has already ended; a dialog destroyed during the module's teardown must
  // not reach them. The session service is taken out while the module still runs.
  void TearDown() override {
    CYLWndContainerTestApi::SetCommandHook(nullptr);
    installedSessions.reset();
    ModuleFixture::TearDown();
  }

  // Gives the module a chat session service that knows these names.
  void UseSessions() {
    // The install object gets a pointer to the fixture's own double, so names added to sessions
    // after this call are still seen by the prompts.
    installedSessions.emplace(&sessions);
    // This ASSERT leaves UseSessions only. The calling test goes on, with the failure recorded.
    ASSERT_TRUE(installedSessions->installed());
  }

  // Asks the container anew on each call, because showing a dialog replaces the one before it. A
  // test that needs the old window must keep its handle before the next show. The result is null
  // when the container has no simple dialog.
  HWND SimpleHwnd() {
    CSimpleMessageDialog* dialog = container->GetSimpleMessageDialog();
    return dialog ? dialog->GetHWND() : nullptr;
  }
  // The same for the library's message dialog, which the container holds separately and which is
  // reachable here through the test API.
  HWND MessageHwnd() {
    Skarn::CMessageDlgEx* dialog = CYLWndContainerTestApi::MessageDialog();
    return dialog ? dialog->GetHWND() : nullptr;
  }
  // Gives nullopt both for a hidden control and for one that UiState does not find, so a misspelt
  // control name looks like a hidden control. The text comes back with its markup, for instance
  // {a}this{/a}.
  static std::optional<std::u16string> VisibleText(HWND hwnd, LPCWSTR name) {
    auto state = pt::test::UiState(hwnd, name);
    if (!state || !state->visible) return std::nullopt;
    return pt::test::UiText(hwnd, name);
  }
  // Uses EXPECT for the four controls so that one wrong text does not hide the others. A nullopt
  // in shown demands that the control is not visible; it does not mean that the control is left
  // unchecked.
  void ExpectShown(HWND hwnd, const PromptShown& shown) {
    EXPECT_EQ(VisibleText(hwnd, u"lb_msg_title"), shown.title);
    EXPECT_EQ(VisibleText(hwnd, u"lb_msg_desc"), shown.description);
    EXPECT_EQ(VisibleText(hwnd, u"btn_ok"), shown.ok);
    EXPECT_EQ(VisibleText(hwnd, u"btn_cancel"), shown.cancel);
  }

  // Fetched when the fixture object is constructed, which is before SetUp runs.
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  // Commands in the order they arrived. Tests with several steps clear it between them, since the
  // comparisons are against the whole list.
  std::vector<DialogReport> reports;
  // Runs inside the command call, while the reporting dialog is still on the stack. Tests use it
  // to read a record before it is deleted, to replace the dialog from within its own report, or to
  // note the state of the owner window.
  std::function<void()> onReport;
  // Declared before installedSessions, which points to it, so it is also destroyed after it.
  pt::test::SessionServiceDouble sessions;
  std::optional<pt::test::SessionServiceInstall> installedSessions;
};

// Calls the three entry points directly, without a dialog. The data values are plain numbers and
// not records, so the codes must stay clear of 55, 56, 64 and 65, for which the hook would delete
// them as pointers.
TEST_F(DialogPromptsTest, EachFacePassesItsValuesOnUnchanged) {
  struct Row {
    const char* name;
    std::function<void(CYLWndContainer*)> report;
    // The join-failure face takes no flag, so its row expects 0, while the other two pass 1 to
    // show that the flag gets through.
    DialogReport expected;
  };
  const Row rows[] = {
      {"message dialog face",
       [](CYLWndContainer* c) { c->OnMessageCmd(5, 70, u"t1", 1); },
       {5, 70, u"t1", 1}},
      {"simple dialog face",
       [](CYLWndContainer* c) { c->OnDlgCommand(-1, -7, u"t2", 1); },
       {-1, -7, u"t2", 1}},
      {"join-failure face",
       [](CYLWndContainer* c) { c->OnJoinFailedDlgCmd(12, 3, u"t3"); },
       {12, 3, u"t3", 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    reports.clear();
    row.report(container);
    // Comparing with a one-element list also proves that the face reports exactly once.
    EXPECT_EQ(reports, std::vector<DialogReport>{row.expected});
  }
}

// ---- the simple message dialog's prompts, one row each --------------------------------------

struct PromptRow {
  // Printed through SCOPED_TRACE, so a failure inside the shared loop names its row.
  const char* name;
  std::function<void(CYLWndContainer*)> show;
  // Checked in the pass that clicks OK. The cancel and ok members also steer the loop: a button
  // that is nullopt here is not clicked, and the dialog is closed by message instead.
  PromptShown shown;
  std::vector<DialogReport> onOk;      // reports of a click on the first button
  std::vector<DialogReport> onCancel;  // reports of a click on the second button (or the close box)
  // Whether the dialog's window must carry WS_EX_TOPMOST; false demands that it does not.
  bool topmost;
  // Whether the OK button's normal image must be the red one.
  bool red;
};

TEST_F(DialogPromptsTest, EachPromptShowsItsTextsAndReportsItsCommands) {
  UseSessions();
  // Prompts 17, 18 and 72 take a contact id and show the name the session service gives for it.
  // Their reports still carry the id, ann@x, and not the name.
  sessions.names[u"ann@x"] = u"Ann Lee";
  const std::u16string cancel = ResString(2024);
  // Where a command's argument travels differs by prompt. Prompt 0 reports its number in data,
  // such as 0x77, while most others leave data at 0 and put the id in the text; prompt 73 joins
  // both its strings into "Design;ch-9". A kind a prompt does not know still opens a dialog, but
  // without title, description or OK. Prompt 60 reports one of four codes, 60 to 63, depending on
  // its three flags. The link prompt's row expects code 77 twice from a single click.
  const std::vector<PromptRow> rows = {
      {.name = "prompt 0, kind 7 without bit 64",
       .show = [](CYLWndContainer* c) { c->ShowPrompt0(nullptr, 0x77, 7, 0); },
       .shown = {ResString(13818), ResString(13820), ResString(13816), cancel},
       .onOk = {{0, 0x77, u"", 0}},
       .onCancel = {{1, 0x77, u"", 0}},
       .topmost = true,
       .red = true},
      {.name = "prompt 0, kind 7 with bit 64",
       .show = [](CYLWndContainer* c) { c->ShowPrompt0(nullptr, 0x77, 7, 64); },
       .shown = {ResString(13819), ResString(13821), ResString(13817), cancel},
       .onOk = {{0, 0x77, u"", 0}},
       .onCancel = {{1, 0x77, u"", 0}},
       .topmost = true,
       .red = true},
      {.name = "prompt 0, kind 16",
       .show = [](CYLWndContainer* c) { c->ShowPrompt0(nullptr, 5, 16, 0); },
       .shown = {ResString(13819), ResString(13821), ResString(13817), cancel},
       .onOk = {{0, 5, u"", 0}},
       .onCancel = {{1, 5, u"", 0}},
       .topmost = true,
       .red = true},
      {.name = "prompt 36",
       .show = [](CYLWndContainer* c) { c->ShowPrompt36(nullptr); },
       .shown = {ResString(13933), ResString(13934), ResString(2328), std::nullopt},
       .onOk = {{36, 0, u"", 0}},
       .onCancel = {},
       .topmost = true,
       .red = false},
      {.name = "prompt 13",
       .show =
           [](CYLWndContainer* c) {
             // The number is larger than 32 bits can hold (the limit is 4294967295), so a
             // narrowing on the way would change the digits. It comes back as the decimal text
             // "98765432101", with data 0.
             c->ShowPrompt13(nullptr, 98765432101ull, u"The meeting {a}ends{/a}",
                             u"https://x.test");
           },
       .shown = {ResString(13217), u"The meeting {a}ends{/a}", ResString(12990), cancel},
       .onOk = {{13, 0, u"98765432101", 0}},
       .onCancel = {},
       .topmost = false,
       .red = true},
      {.name = "prompt 15",
       .show = [](CYLWndContainer* c) { c->ShowPrompt15(nullptr, u"msg-1"); },
       .shown = {ResString(13279), ResString(12330), ResString(13279), std::nullopt},
       .onOk = {{15, 0, u"msg-1", 0}},
       .onCancel = {},
       .topmost = true,
       .red = true},
      {.name = "notice 12523",
       .show = [](CYLWndContainer* c) { c->ShowNotice12523(nullptr); },
       .shown = {ResString(12523), ResString(12524), ResString(2023), std::nullopt},
       .onOk = {},
       .onCancel = {},
       .topmost = false,
       .red = false},
      {.name = "prompt 17",
       .show = [](CYLWndContainer* c) { c->ShowPrompt17(nullptr, u"ann@x"); },
       .shown = {u"Remove Ann Lee from contacts?",
                 u"Ann Lee will be removed from your contact list.", ResString(2108), std::nullopt},
       .onOk = {{17, 0, u"ann@x", 0}},
       .onCancel = {},
       .topmost = true,
       .red = true},
      {.name = "prompt 18, kind 18",
       .show = [](CYLWndContainer* c) { c->ShowPrompt18(0, u"ann@x", 18); },
       .shown = {u"Accept the contact request from Ann Lee?", ResString(13664), ResString(13235),
                 cancel},
       .onOk = {{18, 0, u"ann@x", 0}},
       .onCancel = {},
       .topmost = true,
       .red = false},
      {.name = "prompt 18, kind 19",
       .show = [](CYLWndContainer* c) { c->ShowPrompt18(0, u"ann@x", 19); },
       .shown = {ResString(13665), ResString(13667), ResString(13675), cancel},
       .onOk = {{19, 0, u"ann@x", 0}},
       .onCancel = {},
       .topmost = true,
       .red = false},
      {.name = "prompt 18, another kind",
       .show = [](CYLWndContainer* c) { c->ShowPrompt18(0, u"ann@x", 5); },
       .shown = {std::nullopt, std::nullopt, std::nullopt, cancel},
       .onOk = {},
       .onCancel = {},
       .topmost = true,
       .red = false},
      {.name = "prompt 72",
       .show = [](CYLWndContainer* c) { c->ShowPrompt72(0, u"ann@x"); },
       .shown = {u"Accept the contact request from Ann Lee?", ResString(13664), ResString(13235),
                 cancel},
       .onOk = {{72, 0, u"ann@x", 0}},
       .onCancel = {},
       .topmost = true,
       .red = false},
      {.name = "prompt 68, kind 1",
       .show = [](CYLWndContainer* c) { c->ShowPrompt68(nullptr, 1, u"Bo", u"d1"); },
       .shown = {ResString(13824), ResString(13825), ResString(2023), std::nullopt},
       .onOk = {},
       .onCancel = {},
       .topmost = true,
       .red = false},
      {.name = "prompt 68, kind 4",
       .show = [](CYLWndContainer* c) { c->ShowPrompt68(nullptr, 4, u"Bo", u"d1"); },
       .shown = {u"Unable to add Bo", ResString(13823), ResString(2023), std::nullopt},
       .onOk = {},
       .onCancel = {},
       .topmost = true,
       .red = false},
      {.name = "prompt 68, kind 7",
       .show = [](CYLWndContainer* c) { c->ShowPrompt68(nullptr, 7, u"Bo", u"d1"); },
       .shown = {u"Invite Bo?", ResString(13833), ResString(2003), cancel},
       .onOk = {{67, 0, u"d1", 0}},
       .onCancel = {},
       .topmost = true,
       .red = false},
      {.name = "prompt 68, kind 6",
       .show = [](CYLWndContainer* c) { c->ShowPrompt68(nullptr, 6, u"Bo", u"d1"); },
       .shown = {u"Bo is not available", ResString(13828), ResString(2023), std::nullopt},
       .onOk = {},
       .onCancel = {},
       .topmost = true,
       .red = false},
      {.name = "prompt 68, kind 8",
       .show = [](CYLWndContainer* c) { c->ShowPrompt68(nullptr, 8, u"Bo", u"d1"); },
       .shown = {u"Bo cannot be reached", ResString(14018), ResString(2023), std::nullopt},
       .onOk = {},
       .onCancel = {},
       .topmost = true,
       .red = false},
      {.name = "prompt 68, another kind",
       .show = [](CYLWndContainer* c) { c->ShowPrompt68(nullptr, 3, u"Bo", u"d1"); },
       .shown = {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
       .onOk = {},
       .onCancel = {},
       .topmost = true,
       .red = false},
      {.name = "prompt 73",
       .show = [](CYLWndContainer* c) { c->ShowPrompt73(0, u"Design", u"ch-9"); },
       .shown = {u"Join Design?", u"You are about to join Design.", ResString(12483), cancel},
       .onOk = {{73, 0, u"Design;ch-9", 0}},
       .onCancel = {},
       .topmost = true,
       .red = true},
      {.name = "prompt 48",
       .show = [](CYLWndContainer* c) { c->ShowPrompt48(3); },
       .shown = {ResString(13602),
                 u"Everyone in this chat will be notified: 3 members. Send anyway?",
                 ResString(13602), std::nullopt},
       .onOk = {{48, 0, u"", 0}},
       .onCancel = {},
       .topmost = false,
       .red = false},
      {.name = "notice 13619",
       .show = [](CYLWndContainer* c) { c->ShowNotice13619(9); },
       .shown = {ResString(13619), u"You can send at most 9 files at a time.", ResString(2023),
                 std::nullopt},
       .onOk = {},
       .onCancel = {},
       .topmost = false,
       .red = false},
      {.name = "prompt 60, a and b",
       .show = [](CYLWndContainer* c) { c->ShowPrompt60(TRUE, TRUE, FALSE, u"M1", u"M2"); },
       .shown = {ResString(13625), u"You are in M1. Leave it and join M2?", ResString(13627),
                 std::nullopt},
       .onOk = {{61, 0, u"", 0}},
       .onCancel = {},
       .topmost = false,
       .red = false},
      {.name = "prompt 60, a only",
       .show = [](CYLWndContainer* c) { c->ShowPrompt60(TRUE, FALSE, TRUE, u"M1", u"M2"); },
       .shown = {ResString(13625), u"You are in M1. End it and join M2?", ResString(13629),
                 std::nullopt},
       .onOk = {{60, 0, u"", 0}},
       .onCancel = {},
       .topmost = false,
       .red = false},
      {.name = "prompt 60, b and c",
       .show = [](CYLWndContainer* c) { c->ShowPrompt60(FALSE, TRUE, TRUE, u"M1", u"M2"); },
       .shown = {ResString(13621), ResString(13622), ResString(13624), std::nullopt},
       .onOk = {{62, 0, u"", 0}},
       .onCancel = {},
       .topmost = false,
       .red = false},
      {.name = "prompt 60, b without c",
       .show = [](CYLWndContainer* c) { c->ShowPrompt60(FALSE, TRUE, FALSE, u"M1", u"M2"); },
       .shown = {ResString(13621), u"Join M1?", ResString(13624), std::nullopt},
       .onOk = {{63, 0, u"", 0}},
       .onCancel = {},
       .topmost = false,
       .red = false},
      {.name = "link prompt, empty title",
       .show = [](CYLWndContainer* c) { c->ShowLinkPrompt(u"", u"Read {a}this{/a}", 77); },
       .shown = {ResString(13109), u"Read {a}this{/a}", ResString(12599), std::nullopt},
       .onOk = {{77, 0, u"", 0}, {77, 0, u"", 0}},
       .onCancel = {},
       .topmost = true,
       .red = false},
      {.name = "plain message",
       .show = [](CYLWndContainer* c) { c->ShowPlainMessage(nullptr, u"Saved.", 0); },
       .shown = {std::nullopt, u"Saved.", ResString(2023), std::nullopt},
       .onOk = {},
       .onCancel = {},
       .topmost = true,
       .red = false},
  };
  for (const PromptRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Two passes per row, because a click on either button destroys the window. The row's show
    // function therefore runs again for the second pass and must not depend on what the first one
    // left behind.
    for (bool okClick : {true, false}) {
      reports.clear();
      row.show(container);
      HWND hwnd = SimpleHwnd();
      // The rest of the pass reads and clicks this window, so going on without it would be
      // pointless.
      ASSERT_TRUE(hwnd && IsWindow(hwnd));
      // The look of the dialog is the same in both passes, so it is checked once.
      if (okClick) {
        ExpectShown(hwnd, row.shown);
        EXPECT_EQ((GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, row.topmost);
        // UiFindControl gives a general control pointer, and the image getters belong to
        // CButtonUI. Casting a null pointer gives null, so the ASSERT after the cast still catches
        // a missing button.
        auto* ok = static_cast<DuiLib::CButtonUI*>(pt::test::UiFindControl(hwnd, u"btn_ok"));
        ASSERT_NE(ok, nullptr);
        // The image string holds more than the file name, such as its restype and corner parts, so
        // the name is searched for inside it.
        EXPECT_EQ(
            std::u16string(ok->GetNormalImage()).find(u"btn_red_32.svg") != std::u16string::npos,
            row.red);
      }
      // The reports are compared right after the click. For a row with an empty onOk, this proves
      // that the button closes the dialog without a command.
      if (okClick && row.shown.ok) {
        ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_ok"));
        EXPECT_EQ(reports, row.onOk);
      } else if (!okClick && row.shown.cancel) {
        // Prompt 0 reports code 1 here; the other rows with this button expect the click to stay
        // silent.
        ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_cancel"));
        EXPECT_EQ(reports, row.onCancel);
      } else {
        // Rows without the button to click still need their window gone before the next show, and
        // the check below applies to them too.
        SendMessageW(hwnd, WM_CLOSE, 0, 0);
        Pump();
      }
      EXPECT_FALSE(IsWindow(hwnd));
    }
  }
}

// The link line is a fifth control, btn_left, which ExpectShown does not look at, so the table
// above cannot cover it.
TEST_F(DialogPromptsTest, Prompt68OfKindSixHasItsLinkLine) {
  container->ShowPrompt68(nullptr, 6, u"Bo", u"d1");
  HWND hwnd = SimpleHwnd();
  auto left = pt::test::UiState(hwnd, u"btn_left");
  ASSERT_TRUE(left.has_value());
  EXPECT_TRUE(left->visible);
  // The comparison includes the {u} markup, because UiText gives the control's text before it is
  // rendered.
  EXPECT_EQ(pt::test::UiText(hwnd, u"btn_left"), u"{u}" + ResString(13939) + u"{/u}");
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_left"));
  // The line has a code of its own, 68, and carries the last argument of the prompt, d1, in the
  // text.
  EXPECT_EQ(reports, (std::vector<DialogReport>{{68, 0, u"d1", 0}}));
  // The link line does not close the prompt.
  EXPECT_TRUE(IsWindow(hwnd));
}

TEST_F(DialogPromptsTest, TheContactPromptsShowNothingWithoutASessionService) {
  // A chat manager without its session service.
  installedSessions.emplace(nullptr);
  // Here installed() confirms that the null service is in place.
  ASSERT_TRUE(installedSessions->installed());
  // Makes sure the prompts really meet a missing service. Otherwise the test could pass for a
  // different reason.
  ASSERT_EQ(GetSessionService(), nullptr);
  container->ShowPrompt17(nullptr, u"ann@x");
  container->ShowPrompt18(0, u"ann@x", 18);
  container->ShowPrompt72(0, u"ann@x");
  // One check at the end serves for the three calls: a dialog opened by one of them would still be
  // held, since nothing here closes it.
  EXPECT_EQ(container->GetSimpleMessageDialog(), nullptr);
}

TEST_F(DialogPromptsTest, TheMessengerOptionChoosesTheContactRequestText) {
  UseSessions();
  sessions.names[u"ann@x"] = u"Ann";
  // Must be set before the prompts are shown, because the text is chosen at that moment. With the
  // option at its default, the table above expects 13664 for prompt 72 and 13667 for prompt 18 of
  // kind 19; with 1 the texts become 13663 and 13666.
  sessions.messengerOptionJ = 1;
  container->ShowPrompt72(0, u"ann@x");
  EXPECT_EQ(VisibleText(SimpleHwnd(), u"lb_msg_desc"), ResString(13663));
  // Replaces the first prompt, so SimpleHwnd below gives the new window.
  container->ShowPrompt18(0, u"ann@x", 19);
  EXPECT_EQ(VisibleText(SimpleHwnd(), u"lb_msg_desc"), ResString(13666));
}

TEST_F(DialogPromptsTest, LongNamesAreCutWithoutSplittingACharacter) {
  UseSessions();
  // 19 letters and an emoji (two units) across the cut at 20; 33 letters for the cut at 32.
  const std::u16string emojiAcross20 = std::u16string(19, u'a') + u"\U0001F600" + u"tail";
  // One character over the limit of prompt 17, the smallest length that must be cut there.
  const std::u16string long33 = std::u16string(33, u'b');
  sessions.names[u"e@x"] = emojiAcross20;
  sessions.names[u"l@x"] = long33;
  // Exactly at the limit of prompt 72, so it must be shown whole and without dots.
  sessions.names[u"s@x"] = std::u16string(20, u'c');

  // The emoji fills units 20 and 21, so a cut after 20 units would leave half of a surrogate pair.
  // The cut moves back by one unit instead, which leaves 19 letters and then the dots.
  container->ShowPrompt72(0, u"e@x");
  EXPECT_EQ(VisibleText(SimpleHwnd(), u"lb_msg_title"),
            u"Accept the contact request from " + std::u16string(19, u'a') + u"...?");
  container->ShowPrompt72(0, u"s@x");
  EXPECT_EQ(VisibleText(SimpleHwnd(), u"lb_msg_title"),
            u"Accept the contact request from " + std::u16string(20, u'c') + u"?");
  // Prompt 17 allows 32 units where prompt 72 allows 20. The 33 letters therefore become 32
  // letters and the dots.
  container->ShowPrompt17(nullptr, u"l@x");
  EXPECT_EQ(VisibleText(SimpleHwnd(), u"lb_msg_title"),
            u"Remove " + std::u16string(32, u'b') + u"... from contacts?");
  // A contact the messenger does not know is named by its id.
  container->ShowPrompt17(nullptr, u"nobody@x");
  EXPECT_EQ(VisibleText(SimpleHwnd(), u"lb_msg_title"), u"Remove nobody@x from contacts?");
}

// ---- prompt 64: the file record, the shortened name and the escaped names --------------------

// The description's text as the user reads it: the markup is the dialog's, the names shown
// as they are.

TEST_F(DialogPromptsTest, Prompt64ShortensALongFileNameToThirtySixCharacters) {
  // The length limit counts UTF-16 units and includes the three dots. A cut that would split an
  // emoji gives up the whole character, so such a result is one unit shorter than 36.
  struct Row {
    const char* name;
    std::u16string file;
    // The file name as it must appear inside the sentence, not the full description.
    std::u16string shown;
  };
  const std::u16string a36(36, u'a');
  // Worked lengths: the report name keeps 26 units of head, 3 dots and the 7-unit tail "026.pdf",
  // which is 36. Without an extension the tail is 4 units and the head grows to 29. An extension
  // of 40 letters leaves no room for a head, so 33 of its letters follow the dots. With an emoji
  // at units 26 and 27 the head stops at 25, giving 25 + 3 + 7 = 35. In the last row the tail
  // would start in the middle of the emoji, so it shrinks to the 6 units of "ab.txt", giving 26 +
  // 3 + 6 = 35.
  const std::vector<Row> rows = {
      {"36 characters are shown whole", a36, a36},
      {"a long name keeps its extension part", u"quarterly-report-of-the-northern-region-2026.pdf",
       u"quarterly-report-of-the-no...026.pdf"},
      {"no extension keeps four characters", std::u16string(40, u'x') + u"abcd",
       std::u16string(29, u'x') + u"...abcd"},
      {"an extension too long for a head keeps no head", u"a." + std::u16string(40, u'e'),
       u"..." + std::u16string(33, u'e')},
      {"an emoji across the head's end is left out whole",
       std::u16string(25, u'h') + u"\U0001F4C4" + std::u16string(20, u'h') + u".txt",
       std::u16string(25, u'h') + u"...hhh.txt"},
      {"an emoji across the tail's start is left out whole",
       std::u16string(40, u'h') + u"\U0001F4C4" + u"ab.txt",
       std::u16string(26, u'h') + u"...ab.txt"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    tagDeferredNoticeRecord file;
    file.first = u"Bo";
    file.second = row.file.c_str();
    file.third = u"file-1";
    // Each round replaces the prompt of the round before, whose held record the container then has
    // to free.
    container->ShowPrompt64(file);
    auto description = VisibleText(SimpleHwnd(), u"lb_msg_desc");
    ASSERT_TRUE(description.has_value());
    // Compares the text without markup, so the row checks the shortening and not how the dialog
    // formats the names.
    EXPECT_EQ(UiPlainText(*description), u"Bo wants to send you " + row.shown + u".");
  }
}

TEST_F(DialogPromptsTest, Prompt64ShowsMarkupInNamesAsWritten) {
  tagDeferredNoticeRecord file;
  // Without escaping, this name would turn into a link in the dialog's markup and its braces would
  // vanish from the visible text.
  file.first = u"{a evil}Bo{/a}";
  file.second = u"{b}x{/b}.txt";
  container->ShowPrompt64(file);
  auto description = VisibleText(SimpleHwnd(), u"lb_msg_desc");
  ASSERT_TRUE(description.has_value());
  EXPECT_EQ(UiPlainText(*description), u"{a evil}Bo{/a} wants to send you {b}x{/b}.txt.");
  // The plain text alone does not tell whether a part of it is a link, so the raw description is
  // parsed as well and must contain none.
  DuiLib::THtmlDocument doc = DuiLib::ParseHtmlText(*description);
  EXPECT_TRUE(doc.links.empty());
}

TEST_F(DialogPromptsTest, Prompt64HandsItsRecordOverOnceAndFreesItWhenNotTaken) {
  tagDeferredNoticeRecord file;
  file.first = u"Bo";
  file.second = u"a.txt";
  file.third = u"file-1";
  // A recognisable value, read back inside the report to show that the record arrives intact.
  file.value = 42;

  // OK: the record travels with 64 and the close report after it carries nothing.
  std::optional<ULONGLONG> seen;
  // Reads the value during the report, because the hook deletes the record as soon as this
  // returns. The test on the code keeps the cast away from reports whose data is no record of this
  // type.
  onReport = [&] {
    if (reports.back().code == 64)
      seen = reinterpret_cast<tagDeferredNoticeRecord*>(reports.back().data)->value;
  };
  container->ShowPrompt64(file);
  // Taken as a number before the click. Afterwards the container no longer holds the record and
  // the hook has deleted it, so the address serves for comparison only.
  const INT_PTR first = reinterpret_cast<INT_PTR>(CYLWndContainerTestApi::HeldRecord());
  ASSERT_NE(first, 0);
  ASSERT_TRUE(pt::test::UiClick(SimpleHwnd(), u"btn_ok"));
  // Also guards the reads of reports[0] below.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].code, 64);
  EXPECT_EQ(reports[0].data, first);
  EXPECT_EQ(reports[0].text, u"file-1");
  EXPECT_EQ(seen, 42u);
  // The container has let go of the record on handing it over. If it kept the pointer, its own
  // clean-up would free the record a second time.
  EXPECT_EQ(CYLWndContainerTestApi::HeldRecord(), nullptr);

  // Cancel, replacement and shutdown: the container frees it (the sanitizer build sees a
  // leak or a second free).
  reports.clear();
  // The cancel click sends no command, so the hook does not get to delete the record and the
  // container has to.
  container->ShowPrompt64(file);
  ASSERT_TRUE(pt::test::UiClick(SimpleHwnd(), u"btn_cancel"));
  EXPECT_TRUE(reports.empty());
  // The second show replaces the first, whose record must be freed at that point. The second
  // record is left in the container's hands when the test ends, which covers shutdown.
  container->ShowPrompt64(file);
  container->ShowPrompt64(file);
  EXPECT_NE(CYLWndContainerTestApi::HeldRecord(), nullptr);
}

TEST_F(DialogPromptsTest, ARecordReportedWithTheOkAndTheCloseCodeIsHandedOverOnce) {
  // Both codes are among those whose data the hook deletes. If both reports carried the record, it
  // would be deleted twice.
  tagSimpleDlgParams params;
  params.okText = u"OK";
  params.okCode = 55;
  params.closeCode = 56;
  // The unique_ptr is moved in, so from here on the record belongs to the container.
  container->ShowSimpleMessageDialog(params, std::make_unique<tagSignInChoiceRecord>());
  const INT_PTR record = reinterpret_cast<INT_PTR>(CYLWndContainerTestApi::HeldRecord());
  ASSERT_TRUE(pt::test::UiClick(SimpleHwnd(), u"btn_ok"));
  // The OK report comes first and takes the record; the close report that follows carries 0.
  EXPECT_EQ(reports, (std::vector<DialogReport>{{55, record, u"", 0}, {56, 0, u"", 0}}));

  // Only a close code: the close report hands it over.
  reports.clear();
  // A code of -1 means that nothing is reported for that event, so only the close code is left.
  params.okCode = -1;
  container->ShowSimpleMessageDialog(params, std::make_unique<tagSignInChoiceRecord>());
  // Read again because this is a new record. Its address may or may not equal the freed one, so
  // the earlier value says nothing about it.
  const INT_PTR second = reinterpret_cast<INT_PTR>(CYLWndContainerTestApi::HeldRecord());
  SendMessageW(SimpleHwnd(), WM_CLOSE, 0, 0);
  Pump();
  EXPECT_EQ(reports, (std::vector<DialogReport>{{56, second, u"", 0}}));
}

// ---- defaults, replacement, red images ----------------------------------------------------------

TEST_F(DialogPromptsTest, ARecordAtItsDefaultsShowsOnlyTheCaptionAndReportsNothing) {
  // Sets nothing but the caption, so this test pins down the defaults that the other tests build
  // on: the four controls hidden and no codes reported.
  tagSimpleDlgParams params;
  params.caption = u"Only a caption";
  CSimpleMessageDialog* dialog = container->ShowSimpleMessageDialog(params);
  ASSERT_NE(dialog, nullptr);
  HWND hwnd = dialog->GetHWND();
  // An empty PromptShown is four times nullopt, so none of the four controls may be visible.
  ExpectShown(hwnd, {});
  // The caption is the window's own text and not a control, hence the Win32 call.
  WCHAR caption[64] = {};
  GetWindowTextW(hwnd, caption, 64);
  EXPECT_EQ(std::u16string(caption), u"Only a caption");
  // With no button visible, the Escape key is the way out. The close it causes must not report, as
  // no close code was set.
  pt::test::UiPressKey(hwnd, VK_ESCAPE);
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_TRUE(reports.empty());
}

TEST_F(DialogPromptsTest, AReplacedDialogReportsNothing) {
  tagSimpleDlgParams params;
  params.okText = u"OK";
  params.okCode = 3;
  params.closeCode = 4;
  container->ShowSimpleMessageDialog(params);
  // Kept now, because SimpleHwnd will give the new window after the replacement.
  HWND old = SimpleHwnd();
  // A close already on its way to the old dialog arrives after the replacement.
  PostMessageW(old, WM_CLOSE, 0, 0);
  // Differs from the first dialog's 4, so an unwanted report would show which of the two dialogs
  // sent it.
  params.closeCode = 9;
  container->ShowSimpleMessageDialog(params);
  // Gives the posted close the chance to be handled. It must neither report 4 for the old window
  // nor close the new one.
  Pump();
  EXPECT_FALSE(IsWindow(old));
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(IsWindow(SimpleHwnd()));
}

TEST_F(DialogPromptsTest, ADialogReplacedFromItsOwnReportLivesUntilTheReportReturns) {
  tagSimpleDlgParams params;
  params.okText = u"OK";
  params.okCode = 3;
  params.closeCode = 4;
  container->ShowSimpleMessageDialog(params);
  HWND first = SimpleHwnd();
  // Replaces the dialog while its own OK report is still running, so the dialog object must
  // outlive the call that returns into it. The size check limits this to the first report; without
  // it a further report would open yet another dialog.
  onReport = [&] {
    if (reports.size() == 1) container->ShowSimpleMessageDialog(params);
  };
  // The click closes its dialog as a rule and would then report 4. Here the container drops the
  // dialog halfway through, between the OK report and the close.
  ASSERT_TRUE(pt::test::UiClick(first, u"btn_ok"));
  Pump();
  // The first dialog's close never comes: it was replaced inside its OK report.
  EXPECT_EQ(reports, (std::vector<DialogReport>{{3, 0, u"", 0}}));
  EXPECT_FALSE(IsWindow(first));
  EXPECT_TRUE(IsWindow(SimpleHwnd()));
}

TEST_F(DialogPromptsTest, OnlyOkStyleOneGivesTheRedImages) {
  // 0 and 2 lie on both sides of 1, so treating every non-zero style as red would fail the last
  // round.
  for (int style : {0, 1, 2}) {
    SCOPED_TRACE(style);
    tagSimpleDlgParams params;
    params.okText = u"Delete";
    params.okStyle = style;
    container->ShowSimpleMessageDialog(params);
    auto* ok = static_cast<DuiLib::CButtonUI*>(pt::test::UiFindControl(SimpleHwnd(), u"btn_ok"));
    ASSERT_NE(ok, nullptr);
    const bool red = style == 1;
    // Treats a null image as an empty string, since constructing a std::u16string from a null
    // pointer is undefined.
    auto is = [](LPCWSTR image, const char16_t* expected) {
      return std::u16string(image ? image : u"") == expected;
    };
    // Compares the whole image string, unlike the prompt table, which looks for the file name
    // alone. For styles 0 and 2 the check says only that the image is not the red one; it does not
    // say which image is used.
    EXPECT_EQ(
        is(ok->GetNormalImage(), u"res='btn_red_32.svg' restype='TKIMGRES' corner='14,5,14,5'"),
        red);
    EXPECT_EQ(
        is(ok->GetHotImage(), u"res='btn_red_hover_32.svg' restype='TKIMGRES' corner='14,5,14,5'"),
        red);
    EXPECT_EQ(is(ok->GetPushedImage(),
                 u"res='btn_red_pressed_32.svg' restype='TKIMGRES' corner='14,5,14,5'"),
              red);
  }
}

// ---- the library's message dialog ------------------------------------------------------------

TEST_F(DialogPromptsTest, TheMessageDialogsDefaultsReportNothing) {
  // Shows the text 2038 and one button with no codes set, so the click must close the window
  // without a command.
  container->ShowDefaultMessageDlg(nullptr);
  HWND hwnd = MessageHwnd();
  ASSERT_TRUE(hwnd && IsWindow(hwnd));
  EXPECT_EQ(VisibleText(hwnd, u"lb_info"), ResString(2038));
  EXPECT_EQ(VisibleText(hwnd, u"btn_ok"), ResString(2023));
  EXPECT_EQ(VisibleText(hwnd, u"btn_cancel"), std::nullopt);
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_ok"));
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_TRUE(reports.empty());

  container->ShowMessageDlgExWithData(nullptr, 2038, 0x55);
  hwnd = MessageHwnd();
  // The mask is compared with 0 and not with true, because WS_EX_TOPMOST is the bit value 8.
  EXPECT_NE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

TEST_F(DialogPromptsTest, TheMessageDialogReportsThroughItsFaceAndAutoCloses) {
  // In the order of the arguments: title 2033, text 2038, OK label 2023, OK code 21, close code
  // 22, data 0x99, and last the auto-close time of 5, which falls due after 5000 on the clock that
  // Advance moves.
  container->ShowMessageDlgEx(nullptr, 2033, 2038, 0, 2023, 0, 21, 22, 0x99, FALSE, 5);
  HWND hwnd = MessageHwnd();
  ASSERT_TRUE(hwnd);
  // Stops one step before the due time, and the next step completes it: 4999 + 1 = 5000. This pins
  // the moment exactly and proves that the dialog does not close early.
  Advance(4999);
  EXPECT_TRUE(reports.empty());
  Advance(1);
  // The auto-close counts as a close and not as OK: it reports 22 together with the data, and 21
  // stays out.
  EXPECT_EQ(reports, (std::vector<DialogReport>{{22, 0x99, u"", 0}}));
  EXPECT_FALSE(IsWindow(hwnd));

  // A replaced message dialog reports nothing, not even at its auto-close time.
  reports.clear();
  container->ShowMessageDlgEx(nullptr, 2033, 2038, 0, 2023, 0, 21, 22, 1, FALSE, 1);
  HWND old = MessageHwnd();
  // Uses other codes and other data than the dialog it replaces, so reports of the two cannot be
  // confused. An auto-close time of 0 leaves it open.
  container->ShowMessageDlgEx(nullptr, 2033, 2038, 0, 2023, 0, 31, 32, 2, FALSE, 0);
  // Well past the old dialog's due time of 1000. A timer that survived the replacement would
  // report 22 here.
  Advance(3000);
  EXPECT_FALSE(IsWindow(old));
  EXPECT_TRUE(reports.empty());
  ASSERT_TRUE(pt::test::UiClick(MessageHwnd(), u"btn_ok"));
  EXPECT_EQ(reports, (std::vector<DialogReport>{{31, 2, u"", 0}}));
}

// The counterpart of PromptRow for the library's dialog, which has other control names and puts
// its text in two lines.
struct PromptMessageRow {
  const char* name;
  std::function<void(CYLWndContainer*)> show;
  // The main line, lb_info. This and ok are not optional, because each of these prompts shows
  // both.
  std::u16string info;
  // The second line, lb_info_des; nullopt demands that it is hidden.
  std::optional<std::u16string> infoDes;
  std::u16string ok;
  std::optional<std::u16string> cancel;
  std::vector<DialogReport> onOk;
  // Expected from the caption's close box, not from a click on btn_cancel.
  std::vector<DialogReport> onCancel;
};

TEST_F(DialogPromptsTest, TheMessageDialogPromptsShowTheirTextsAndReportTheirCommands) {
  tagMeetingOptionRecord meeting;
  // The prompt puts this text into its second line, and the check at the end of the test looks for
  // it again. The row functions capture the record by reference, so it has to outlive them.
  meeting.texts[0] = u"Weekly sync";
  const std::vector<PromptMessageRow> rows = {
      {.name = "formatted 12092",
       .show = [](CYLWndContainer* c) { c->ShowFormattedMessage12092(nullptr, u"a.doc"); },
       .info = u"Could not open a.doc.",
       .infoDes = std::nullopt,
       .ok = ResString(2023),
       .cancel = std::nullopt,
       .onOk = {},
       .onCancel = {}},
      {.name = "formatted 12099",
       .show = [](CYLWndContainer* c) { c->ShowFormattedMessage12099(nullptr, u"1027"); },
       .info = u"Something went wrong (error code 1027).",
       .infoDes = std::nullopt,
       .ok = ResString(2023),
       .cancel = std::nullopt,
       .onOk = {},
       .onCancel = {}},
      {.name = "message 13587",
       .show = [](CYLWndContainer* c) { c->ShowMessage13587(); },
       .info = ResString(13587),
       .infoDes = ResString(13588),
       .ok = ResString(2023),
       .cancel = std::nullopt,
       .onOk = {},
       .onCancel = {}},
      {.name = "prompt 32, policy 72 unset",
       .show =
           [&](CYLWndContainer* c) {
             // The policy is set inside the show function so that it is in place before the prompt
             // reads it, in both passes and whatever the row before left behind.
             pt::testing::RemovePolicy(72);
             EXPECT_EQ(c->ShowPrompt32(0, meeting), 1);
           },
       .info = ResString(12500),
       .infoDes = u"Join Weekly sync with your own settings?",
       .ok = ResString(12498),
       .cancel = ResString(12497),
       .onOk = {{32, 0, u"", 0}},
       .onCancel = {{33, 0, u"", 0}}},
      {.name = "prompt 32, policy 72 set",
       .show =
           [&](CYLWndContainer* c) {
             // With the policy on, the choice disappears: one button remains, with the label 12497
             // and the code 33 that otherwise belong to the second button.
             pt::testing::SetBooleanPolicy(72, true);
             EXPECT_EQ(c->ShowPrompt32(0, meeting), 1);
           },
       .info = ResString(12500),
       .infoDes = ResString(12501),
       .ok = ResString(12497),
       .cancel = std::nullopt,
       .onOk = {{33, 0, u"", 0}},
       .onCancel = {}},
      {.name = "prompt 32, policy 72 set to false",
       .show =
           [&](CYLWndContainer* c) {
             // A policy that is present but false must act like one that is absent, so this row
             // expects the same as the unset one.
             pt::testing::SetBooleanPolicy(72, false);
             EXPECT_EQ(c->ShowPrompt32(0, meeting), 1);
           },
       .info = ResString(12500),
       .infoDes = u"Join Weekly sync with your own settings?",
       .ok = ResString(12498),
       .cancel = ResString(12497),
       .onOk = {{32, 0, u"", 0}},
       .onCancel = {{33, 0, u"", 0}}},
  };
  for (const PromptMessageRow& row : rows) {
    SCOPED_TRACE(row.name);
    // As in the table for the simple dialog, each pass shows the prompt afresh, here with the
    // close box in the place of the second button.
    for (bool okClick : {true, false}) {
      reports.clear();
      row.show(container);
      HWND hwnd = MessageHwnd();
      ASSERT_TRUE(hwnd && IsWindow(hwnd));
      // The title and the icon are the same for these prompts, so they are checked here and not
      // kept in the rows.
      EXPECT_EQ(VisibleText(hwnd, u"lb_title"), ResString(2033));
      EXPECT_EQ(VisibleText(hwnd, u"lb_info"), row.info);
      EXPECT_EQ(VisibleText(hwnd, u"lb_info_des"), row.infoDes);
      EXPECT_EQ(VisibleText(hwnd, u"btn_ok"), row.ok);
      EXPECT_EQ(VisibleText(hwnd, u"btn_cancel"), row.cancel);
      EXPECT_EQ(CYLWndContainerTestApi::MessageDialog()->GetMsgIcon(), Skarn::MSG_ICON_INFO);
      if (okClick) {
        ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_ok"));
        EXPECT_EQ(reports, row.onOk);
      } else {
        // The caption's close box, the dialog's one close control.
        ASSERT_TRUE(pt::testing::UserClickCaptionBox(hwnd, HTCLOSE));
        // Lets what the caption click has queued be handled before the reports are compared.
        pt::test::UiPump();
        EXPECT_EQ(reports, row.onCancel);
      }
    }
  }
  // The command handler finds the record in the module class.
  tagMeetingOptionRecord copied;
  // Fills a fresh record from the module class, which shows that ShowPrompt32 stored the meeting
  // there. The report itself carries neither the record nor the name, only code 32 or 33 with data
  // 0.
  GetYLPTUI()->BuildMeetingOptions(copied);
  EXPECT_EQ(std::u16string(copied.texts[0].GetString()), u"Weekly sync");
}

TEST_F(DialogPromptsTest, AnOwnerThatIsNoWindowIsNoneAndTheTextDialogMayCentreOnItsOwner) {
  // Its centre is at (400, 300): (100 + 700) / 2 and (100 + 500) / 2. The position must differ
  // from where an uncentred dialog lands, or the rows that expect false would fail.
  HWND owner = pt::testing::PlainPopup(RECT{100, 100, 700, 500}, WS_POPUP | WS_VISIBLE);
  // Destroyed right away to get a handle that is not null yet names no window. A null check alone
  // would let it through.
  HWND gone = pt::testing::PlainPopup(RECT{0, 0, 10, 10});
  DestroyWindow(gone);
  // Halves with integer division for both windows, so an odd size can shift a centre by half a
  // pixel.
  auto centre = [](HWND hwnd) {
    RECT rc{};
    GetWindowRect(hwnd, &rc);
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  };
  struct Row {
    const char* name;
    HWND owner;
    BOOL centerOnOwner;
    // The owner Windows itself reports for the dialog, so a dropped handle must come out as null.
    HWND expectedOwner;
    // Whether the centre must coincide with that of the living owner window, also in the row that
    // passes the dead handle.
    bool onOwner;
  };
  const Row rows[] = {
      {.name = "centred on its owner",
       .owner = owner,
       .centerOnOwner = TRUE,
       .expectedOwner = owner,
       .onOwner = true},
      {.name = "owned, centred elsewhere",
       .owner = owner,
       .centerOnOwner = FALSE,
       .expectedOwner = owner,
       .onOwner = false},
      {.name = "an owner that is gone",
       .owner = gone,
       .centerOnOwner = TRUE,
       .expectedOwner = nullptr,
       .onOwner = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both codes are -1, so replacing these dialogs in the next round cannot add a report.
    container->ShowMessageDlgExText(row.owner, 2033, u"text", u"", 2023, 0, -1, -1, 0, u"", FALSE,
                                    Skarn::MSG_ICON_NONE, row.centerOnOwner, 0);
    HWND hwnd = MessageHwnd();
    ASSERT_TRUE(hwnd);
    EXPECT_EQ(GetWindow(hwnd, GW_OWNER), row.expectedOwner);
    const POINT at = centre(hwnd), ownerAt = centre(owner);
    EXPECT_EQ(at.x == ownerAt.x && at.y == ownerAt.y, row.onOwner);
  }
  // The simple dialog gets the same dead handle and must drop it as well.
  container->ShowPlainMessage(gone, u"text", 0);
  ASSERT_TRUE(SimpleHwnd());
  EXPECT_EQ(GetWindow(SimpleHwnd(), GW_OWNER), nullptr);
  // Destroying a window takes the windows it owns along. The last dialogs shown have no owner, so
  // they are left to the fixture.
  DestroyWindow(owner);
}

// ---- status dialog and the modal prompt --------------------------------------------------------

TEST_F(DialogPromptsTest, TheStatusDialogShowsItsKindAndSurvivesTheSignOut) {
  struct Row {
    int kind;
    UINT title;
    // nullopt for a kind without a description: kind 7 falls back to the title 13233 alone.
    std::optional<UINT> description;
  };
  for (const Row& row : {Row{0, 13233, 13234}, Row{1, 13233, 12366}, Row{2, 13233, 13160},
                         Row{3, 14338, 14339}, Row{7, 13233, std::nullopt}}) {
    SCOPED_TRACE(row.kind);
    // Shown again for each kind without closing the one before, so the dialog and its handle are
    // read anew in each round.
    container->ShowStatusDialog(0, row.kind);
    CSimpleMessageDialog* dialog = CYLWndContainerTestApi::StatusDialog();
    ASSERT_NE(dialog, nullptr);
    HWND hwnd = dialog->GetHWND();
    ExpectShown(hwnd, {ResString(row.title),
                       row.description ? std::optional(ResString(*row.description)) : std::nullopt,
                       ResString(2023), std::nullopt});
    EXPECT_NE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  }
  HWND status = CYLWndContainerTestApi::StatusDialog()->GetHWND();
  // A second dialog beside the status dialog gives the next call something to destroy, so the test
  // shows that one is spared and not that the call does nothing.
  container->ShowSimpleMessageDialog(tagSimpleDlgParams());
  HWND simple = SimpleHwnd();
  container->DestroyAllExcept();
  EXPECT_TRUE(IsWindow(status));
  EXPECT_FALSE(IsWindow(simple));
  // Works after DestroyAllExcept as before, which shows that the dialog is still usable and not
  // merely a surviving window.
  ASSERT_TRUE(pt::test::UiClick(status, u"btn_ok"));
  EXPECT_TRUE(reports.empty());
  // After the OK click the container is still told to close the dialog, and it must then hold
  // none.
  container->CloseStatusDialog();
  EXPECT_EQ(CYLWndContainerTestApi::StatusDialog(), nullptr);
}

TEST_F(DialogPromptsTest, TheModalPromptRunsAfterTheCurrentMessageWithItsOwnerDisabled) {
  struct Row {
    const char* name;
    int kind;
    int subKind;
    // Looked up by this name. The click itself goes to the button's position, since it has to wait
    // in the queue.
    LPCWSTR button;  // clicked inside the modal run
    // Left empty in a row that differs from its neighbour only in the button; the loop then skips
    // the check of the texts.
    PromptShown shown;
    std::vector<DialogReport> expected;
  };
  // Kind 2 asks and reports 69 for OK or 70 for the second button. Kind 3 only informs and reports
  // 71. The sub-kind travels in data, as the 4 in {69, 4, ...} shows, and the share id in the
  // text. Sub-kind 4 also selects the wording for a channel.
  const std::vector<Row> rows = {
      {.name = "kind 2, OK",
       .kind = 2,
       .subKind = 0,
       .button = u"btn_ok",
       .shown =
           {ResString(14307),
            u"Your message contains Design, which your organization's rules flag. Send it anyway?",
            ResString(14309), ResString(2024)},
       .expected = {{69, 0, u"share-1", 0}}},
      {.name = "kind 2, second button",
       .kind = 2,
       .subKind = 0,
       .button = u"btn_cancel",
       .shown = {},
       .expected = {{70, 0, u"share-1", 0}}},
      {.name = "kind 2, sub-kind 4",
       .kind = 2,
       .subKind = 4,
       .button = u"btn_ok",
       .shown =
           {ResString(14305),
            u"Your message to the channel contains Design, which your organization's rules flag. "
            u"Send it anyway?",
            ResString(13887), ResString(2024)},
       .expected = {{69, 4, u"share-1", 0}}},
      {.name = "kind 3",
       .kind = 3,
       .subKind = 0,
       .button = u"btn_ok",
       .shown = {ResString(14310),
                 u"Your message contains Design, which your organization's rules don't allow.",
                 ResString(2023), std::nullopt},
       .expected = {{71, 0, u"share-1", 0}}},
      {.name = "kind 3, sub-kind 4",
       .kind = 3,
       .subKind = 4,
       .button = u"btn_ok",
       .shown =
           {ResString(14342),
            u"Your message to the channel contains Design, which your organization's rules don't "
            u"allow.",
            ResString(2023), std::nullopt},
       .expected = {{71, 4, u"share-1", 0}}},
  };
  HWND owner = pt::testing::PlainPopup(RECT{0, 0, 300, 200}, WS_POPUP | WS_VISIBLE);
  ASSERT_TRUE(owner);
  // The owner's state at the moment of each report. A check after the pump would come too late,
  // because the owner is enabled again by then.
  std::vector<std::string> seen;
  onReport = [&] { seen.push_back(IsWindowEnabled(owner) ? "owner enabled" : "owner disabled"); };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    reports.clear();
    seen.clear();
    // Returns with the dialog shown but the modal run still pending, which is why the test can
    // inspect the window and queue a click first.
    container->ShowPrompt69(owner, row.kind, u"share-1", u"Design", row.subKind);
    HWND hwnd = SimpleHwnd();
    ASSERT_TRUE(hwnd);
    // Not modal yet: the modal run waits for the task runner.
    EXPECT_TRUE(IsWindowEnabled(owner));
    if (row.shown.ok) ExpectShown(hwnd, row.shown);
    // The click waits in the queue behind the modal run; the modal loop delivers it.
    auto* button = pt::test::UiFindControl(hwnd, row.button);
    ASSERT_NE(button, nullptr);
    // The button's position in the dialog's client area, from which the middle is taken for the
    // click.
    const RECT at = button->GetPos();
    const int x = (at.left + at.right) / 2, y = (at.top + at.bottom) / 2;
    pt::testing::MoveMouse(hwnd, x, y);
    pt::testing::Click(hwnd, x, y);
    // Runs the pending task, which enters the modal loop. The queued click ends that loop, so
    // without it this call would not come back.
    pt::test::UiPump();
    EXPECT_EQ(reports, row.expected);
    // One entry means one report, and it was made while the modal run still held the owner
    // disabled.
    EXPECT_EQ(seen, (std::vector<std::string>{"owner disabled"}));
    EXPECT_FALSE(IsWindow(hwnd));
    // The owner must be usable again after the run, or the next row would start with a disabled
    // window.
    EXPECT_TRUE(IsWindowEnabled(owner));
  }
  DestroyWindow(owner);
}

TEST_F(DialogPromptsTest, AModalPromptReplacedBeforeItsRunIsNotRun) {
  HWND owner = pt::testing::PlainPopup(RECT{0, 0, 300, 200}, WS_POPUP | WS_VISIBLE);
  std::vector<std::string> seen;
  onReport = [&] { seen.push_back(IsWindowEnabled(owner) ? "owner enabled" : "owner disabled"); };
  // Puts a modal run into the task queue for this dialog. Nothing is pumped until the replacement
  // is in place.
  container->ShowPrompt69(owner, 3, u"share-1", u"Design", 0);
  HWND first = SimpleHwnd();
  // Replaced by a plain dialog of the same owner before the task runner runs the modal
  // prompt: the run finds no dialog of its handle, so the click on the new dialog is an
  // ordinary one.
  tagSimpleDlgParams params;
  // The same owner as the modal prompt, so a run that wrongly picked up the new dialog would show
  // as "owner disabled".
  params.owner = owner;
  params.okText = u"OK";
  params.okCode = 5;
  container->ShowSimpleMessageDialog(params);
  HWND second = SimpleHwnd();
  auto* ok = pt::test::UiFindControl(second, u"btn_ok");
  ASSERT_NE(ok, nullptr);
  const RECT at = ok->GetPos();
  pt::testing::MoveMouse(second, (at.left + at.right) / 2, (at.top + at.bottom) / 2);
  pt::testing::Click(second, (at.left + at.right) / 2, (at.top + at.bottom) / 2);
  // Handles both the leftover modal task and the click on the new dialog.
  pt::test::UiPump();
  EXPECT_FALSE(IsWindow(first));
  // Only the new dialog's code 5 arrives. A 71 would mean that the replaced prompt had still
  // reported.
  EXPECT_EQ(reports, (std::vector<DialogReport>{{5, 0, u"", 0}}));
  EXPECT_EQ(seen, (std::vector<std::string>{"owner enabled"}));
  DestroyWindow(owner);
}

}  // namespace
