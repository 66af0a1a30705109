// The join-failure dialog on a started module: what each ready-made failure message shows and
// reports, the report line behind the app module's feature switch, the messages built from a
// meeting result's own details, replacement, the close codes, the description's link and cut,
// and the command that puts a failed join aside.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "meetings/ResourceIds.h"
#include "meetings/dialogs/JoinMeetingFailedDlg.h"
#include "module/JoinMeetingFailedDlgParam.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "skarn/LoadResString.h"
#include "support/module/EditionHookTestApi.h"
#include "support/module/ModuleFixture.h"
#include "support/module/WndContainerTestApi.h"
#include "support/platform/DialogReport.h"
#include "support/platform/ResString.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "testing/Shell.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using pt::test::DialogReport;

using pt::test::ResString;
std::u16string Code(int code) {
  Vrel::CStringW text;
  text.Format(Skarn::LoadResStringEx(2053, -1), code);
  return std::u16string(text.GetString());
}

constexpr const char16_t* kClass = u"kJoinMeetingFailedDlgClass";

// What the dialog shows; nullopt: the control is hidden.
struct FailedDialogShown {
  std::optional<std::u16string> title;
  std::optional<std::u16string> message;
  std::optional<std::u16string> ok;
  std::optional<std::u16string> cancel;
};

class JoinFailedDialogTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    CYLWndContainerTestApi::SetCommandHook(
        [this](DLG_CMD_CODE code, INT_PTR data, const Vrel::CStringW& text, int flag) {
          reports.push_back({code, data, std::u16string(text.GetString()), flag});
        });
  }
  void TearDown() override {
    CYLWndContainerTestApi::SetCommandHook(nullptr);
    ModuleFixture::TearDown();
  }

  void SetReportLine(bool on) { Host().Script().SetFeatureEnabled(1, on ? 1 : 0); }
  HWND DialogHwnd() {
    CJoinMeetingFailedDlg* dialog = CYLWndContainerTestApi::GetJoinMeetingFailedDlg(*container);
    return dialog ? dialog->GetHWND() : nullptr;
  }
  static std::optional<std::u16string> VisibleText(HWND hwnd, LPCWSTR name) {
    auto state = pt::test::UiState(hwnd, name);
    if (!state || !state->visible) return std::nullopt;
    return pt::test::UiText(hwnd, name);
  }
  DuiLib::CLabelUI* Description() {
    return static_cast<DuiLib::CLabelUI*>(pt::test::UiFindControl(DialogHwnd(), u"lb_msg_desc"));
  }

 public:
  // Clicks the named control and lets the posted close run.
  void Click(LPCWSTR name) {
    ASSERT_TRUE(pt::test::UiClick(DialogHwnd(), name));
    pt::test::UiPump();
  }

 protected:
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  std::vector<DialogReport> reports;
};

struct JoinFailedRow {
  const char* name;
  std::function<void(CYLWndContainer*)> show;
  FailedDialogShown shown;
  std::vector<DialogReport> onOk;
  std::vector<DialogReport> onCancel;
  bool html = false;
};

std::vector<JoinFailedRow> MessageRows() {
  const std::u16string ok = ResString(2023);
  const std::u16string cancel = ResString(2028);
  const std::u16string joinFailed = ResString(13155);
  return {
      {"13 without text",
       [](CYLWndContainer* c) { c->ShowJoinFailed13(1, 2, u""); },
       {ResString(13951), ResString(13952), ok, std::nullopt},
       {},
       {}},
      {"13 with text",
       [](CYLWndContainer* c) { c->ShowJoinFailed13(1, 2, u"https://j.test/1"); },
       {ResString(13482), ResString(13483), ResString(13484), cancel},
       {{59, 0, u"https://j.test/1", 0}},
       {}},
      {"14 without detail",
       [](CYLWndContainer* c) { c->ShowJoinFailed14(1, 0, 3); },
       {joinFailed, ResString(13959), ok, std::nullopt},
       {},
       {}},
      {"14 with detail",
       [](CYLWndContainer* c) { c->ShowJoinFailed14(1, 4711, 3); },
       {joinFailed, ResString(13959) + u" (" + Code(4711) + u") ", ok, std::nullopt},
       {},
       {}},
      {"15",
       [](CYLWndContainer* c) { c->ShowJoinFailed15(0); },
       {ResString(13957), ResString(13958), ok, std::nullopt},
       {},
       {}},
      {"16",
       [](CYLWndContainer* c) { c->ShowJoinFailed16(0); },
       {joinFailed, ResString(2041), ok, std::nullopt},
       {},
       {}},
      {"17",
       [](CYLWndContainer* c) { c->ShowJoinFailed17(0, 0, 0); },
       {ResString(12075), std::nullopt, ok, std::nullopt},
       {},
       {}},
      {"18",
       [](CYLWndContainer* c) { c->ShowJoinFailed18(0); },
       {ResString(2040), ResString(13682), ok, std::nullopt},
       {},
       {}},
      {"19",
       [](CYLWndContainer* c) { c->ShowJoinFailed19(0); },
       {ResString(12073), ResString(13682), ok, std::nullopt},
       {},
       {}},
      {"22",
       [](CYLWndContainer* c) { c->ShowJoinFailed22(0, 0); },
       {ResString(13954), ResString(13955), ok, std::nullopt},
       {},
       {}},
      {"23",
       [](CYLWndContainer* c) { c->ShowJoinFailed23(0); },
       {joinFailed, ResString(13956), ok, std::nullopt},
       {},
       {}},
      {"24",
       [](CYLWndContainer* c) { c->ShowJoinFailed24(0); },
       {ResString(13482), ResString(13953), ok, std::nullopt},
       {},
       {}},
      {"25 with 25",
       [](CYLWndContainer* c) { c->ShowJoinFailed25(0, 25); },
       {ResString(12027), ResString(12415), ok, std::nullopt},
       {},
       {}},
      {"25 with 26",
       [](CYLWndContainer* c) { c->ShowJoinFailed25(0, 26); },
       {ResString(13965), ResString(13966), ok, std::nullopt},
       {},
       {}},
      {"25 with 27",
       [](CYLWndContainer* c) { c->ShowJoinFailed25(0, 27); },
       {ResString(13962), ResString(13963), ok, std::nullopt},
       {},
       {}},
      {"25 with 28",
       [](CYLWndContainer* c) { c->ShowJoinFailed25(0, 28); },
       {joinFailed, ResString(13964), ok, std::nullopt},
       {},
       {}},
      {"25 with 31",
       [](CYLWndContainer* c) { c->ShowJoinFailed25(0, 31); },
       {joinFailed, ResString(13967), ok, std::nullopt},
       {},
       {}},
      {"33",
       [](CYLWndContainer* c) { c->ShowJoinFailed33(0); },
       {ResString(12422), ResString(13968), ResString(12424), cancel},
       {{39, 0, u"", 0}},
       {{45, 0, u"", 0}}},
      {"34",
       [](CYLWndContainer* c) { c->ShowJoinFailed34(0); },
       {joinFailed, ResString(13156), ok, std::nullopt},
       {},
       {}},
      {"35",
       [](CYLWndContainer* c) { c->ShowJoinFailed35(0); },
       {joinFailed, ResString(12082), ok, std::nullopt},
       {},
       {}},
      {"36 without data text",
       [](CYLWndContainer* c) { c->ShowJoinFailed36(0, u""); },
       {ResString(13960), u"{f 2}" + ResString(13961) + u" {a}" + ResString(2070) + u"{/a}{/f}", ok,
        std::nullopt},
       {{10, 0, u"", 0}},
       {},
       true},
      {"36 with data text",
       [](CYLWndContainer* c) { c->ShowJoinFailed36(0, u"https://u.test"); },
       {ResString(13960), u"{f 2}" + ResString(13961) + u" {a}" + ResString(2070) + u"{/a}{/f}",
        ResString(12804), cancel},
       {{38, 0, u"https://u.test", 0}},
       {},
       true},
      {"51",
       [](CYLWndContainer* c) { c->ShowJoinFailed51(0); },
       {ResString(13950), ResString(12077), ok, std::nullopt},
       {},
       {}},
      {"notice, flag clear",
       [](CYLWndContainer* c) { c->ShowJoinFailedNotice(nullptr, 0, u"x"); },
       {ResString(12120), ResString(12121), ok, std::nullopt},
       {{10, 0, u"", 0}},
       {}},
      {"notice, flag set",
       [](CYLWndContainer* c) { c->ShowJoinFailedNotice(nullptr, 1, u"x"); },
       {ResString(12120), ResString(12122), ok, std::nullopt},
       {{10, 0, u"", 0}},
       {}},
  };
}

TEST_F(JoinFailedDialogTest, EachMessageShowsItsTextsReportLineAndCommands) {
  for (const bool feature : {true, false}) {
    SetReportLine(feature);
    for (const JoinFailedRow& row : MessageRows()) {
      SCOPED_TRACE(std::string(row.name) + (feature ? ", report line on" : ", report line off"));
      reports.clear();
      row.show(container);
      HWND hwnd = DialogHwnd();
      ASSERT_TRUE(hwnd && IsWindow(hwnd) && IsWindowVisible(hwnd));
      WCHAR caption[64] = {};
      GetWindowTextW(hwnd, caption, 64);
      EXPECT_EQ(std::u16string(caption), ResString(2033));
      EXPECT_EQ(VisibleText(hwnd, u"lb_msg_title"), row.shown.title);
      EXPECT_EQ(VisibleText(hwnd, u"lb_msg_desc"), row.shown.message);
      EXPECT_EQ(VisibleText(hwnd, u"btn_ok"), row.shown.ok);
      EXPECT_EQ(VisibleText(hwnd, u"btn_cancel"), row.shown.cancel);
      EXPECT_EQ(Description()->IsShowHtml(), row.html);
      if (feature) {
        EXPECT_EQ(VisibleText(hwnd, u"btn_link"), u"{f 2}{u}" + ResString(12877) + u"{/u}{/f}");
      } else {
        EXPECT_EQ(VisibleText(hwnd, u"btn_link"), std::nullopt);
      }

      Click(u"btn_ok");
      EXPECT_EQ(reports, row.onOk);
      EXPECT_FALSE(IsWindow(hwnd)) << "OK closes the dialog";
      if (row.shown.cancel) {
        reports.clear();
        row.show(container);
        Click(u"btn_cancel");
        EXPECT_EQ(reports, row.onCancel);
        EXPECT_FALSE(IsWindow(DialogHwnd()));
      }
      if (feature) {
        reports.clear();
        row.show(container);
        Click(u"btn_link");
        const std::u16string data = row.onOk.empty() ? u"" : row.onOk[0].text;
        EXPECT_EQ(reports, (std::vector<DialogReport>{{12, 0, data, 0}}));
        EXPECT_FALSE(IsWindow(DialogHwnd())) << "the report line closes the dialog";
      }
    }
  }
}

TEST_F(JoinFailedDialogTest, OwnersOfTheMessagesThatAskForOne) {
  // Without a main window the active main window is the sign-in window.
  HWND active = container->GetActiveMainHwnd();
  ASSERT_NE(active, nullptr);
  container->ShowJoinFailed34(0);
  EXPECT_EQ(GetWindow(DialogHwnd(), GW_OWNER), active);
  container->ShowJoinFailed15(0);
  EXPECT_EQ(GetWindow(DialogHwnd(), GW_OWNER), nullptr);
}

struct WithCodeRow {
  const char* name;
  int code;
  JoinFailureDetails details;
  std::u16string title;
  std::u16string message;
  bool html;
  std::u16string link;
};

TEST_F(JoinFailedDialogTest, MessagesFromTheMeetingResultsOwnDetails) {
  const std::u16string learnMore = ResString(2070);
  const std::vector<WithCodeRow> rows = {
      {.name = "5004 ignores the details",
       .code = 5004,
       .details = {u"T", u"R", u"https://l.test"},
       .title = ResString(12059),
       .message = ResString(12060) + u" ( " + Code(5004) + u" )",
       .html = false,
       .link = u""},
      {.name = "5003",
       .code = 5003,
       .details = {},
       .title = ResString(12059),
       .message = ResString(12060) + u" ( " + Code(5003) + u" )",
       .html = false,
       .link = u""},
      {.name = "1006007000",
       .code = 1006007000,
       .details = {u"T", u"", u""},
       .title = ResString(12059),
       .message = ResString(12060) + u" ( " + Code(1006007000) + u" )",
       .html = false,
       .link = u""},
      {.name = "100006000",
       .code = 100006000,
       .details = {},
       .title = ResString(12059),
       .message = ResString(12060) + u" ( " + Code(100006000) + u" )",
       .html = false,
       .link = u""},
      {.name = "title and reason",
       .code = 77,
       .details = {u"Locked out", u"Too many tries", u""},
       .title = u"Locked out",
       .message = u"Too many tries (" + Code(77) + u") ",
       .html = false,
       .link = u""},
      {.name = "reason only",
       .code = 77,
       .details = {u"", u"Too many tries", u""},
       .title = ResString(13155),
       .message = u"Too many tries (" + Code(77) + u") ",
       .html = false,
       .link = u""},
      {.name = "nothing",
       .code = 77,
       .details = {},
       .title = ResString(12030),
       .message = Code(77) + u" ",
       .html = false,
       .link = u""},
      {.name = "a link makes markup",
       .code = 77,
       .details = {u"", u"Blocked", u"https://help.test/77"},
       .title = ResString(13155),
       .message = u"{f 2}Blocked (" + Code(77) + u") {a}" + learnMore + u"{/a}{/f}",
       .html = true,
       .link = u"https://help.test/77"},
      {.name = "outside markup in the reason stays text",
       .code = 77,
       .details = {u"{b}Title{/b}", u"a {a}b{/a}", u"https://help.test"},
       .title = u"{b}Title{/b}",
       .message = u"{f 2}{r}a {a}b{/a}{/r} (" + Code(77) + u") {a}" + learnMore + u"{/a}{/f}",
       .html = true,
       .link = u"https://help.test"},
  };
  for (const WithCodeRow& row : rows) {
    SCOPED_TRACE(row.name);
    reports.clear();
    container->ShowJoinFailedWithCode(3, row.code, u"data", row.details);
    HWND hwnd = DialogHwnd();
    ASSERT_TRUE(hwnd && IsWindowVisible(hwnd));
    EXPECT_EQ(VisibleText(hwnd, u"lb_msg_title"), row.title);
    EXPECT_EQ(VisibleText(hwnd, u"lb_msg_desc"), row.message);
    EXPECT_EQ(Description()->IsShowHtml(), row.html);
    auto* title = static_cast<DuiLib::CLabelUI*>(pt::test::UiFindControl(hwnd, u"lb_msg_title"));
    EXPECT_FALSE(title->IsShowHtml()) << "the outside title shows as written";
    EXPECT_EQ(VisibleText(hwnd, u"btn_cancel"), std::nullopt);

    // The description's link opens the details' link from the task runner.
    const size_t before = pt::testing::ShellLaunches().size();
    SendMessageW(hwnd, UIMSG_LINKCLICK, reinterpret_cast<WPARAM>(Description()), 0);
    pt::test::UiPump();
    std::vector<pt::ShellLaunchRecord> launches = pt::testing::ShellLaunches();
    ASSERT_EQ(launches.size(), before + (row.link.empty() ? 0 : 1));
    if (!row.link.empty()) {
      EXPECT_EQ(launches.back().file, row.link);
    }

    Click(u"btn_ok");
    EXPECT_EQ(reports, (std::vector<DialogReport>{{10, 0, u"data", 0}}));
  }
}

TEST_F(JoinFailedDialogTest, AnEditionMayChangeTheRecordBeforeItIsShown) {
  CEditionHookTestApi hook;
  hook.AnswerWith(11, 123, [](const INT_PTR* args) {
    reinterpret_cast<JoinMeetingFailedDlgParam*>(args[2])->title = u"Edition title";
  });
  container->ShowJoinFailedWithCode(9, 42, u"", {});
  std::vector<EditionHookCall> calls = hook.CallsOf(11, 123);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].count, 3);
  ASSERT_EQ(calls[0].args.size(), 3u);
  EXPECT_EQ(calls[0].args[0], 9);
  EXPECT_EQ(calls[0].args[1], 42);
  EXPECT_EQ(VisibleText(DialogHwnd(), u"lb_msg_title"), u"Edition title");
}

TEST_F(JoinFailedDialogTest, AMessageShownOverAnotherReplacesIt) {
  container->ShowJoinFailed15(0);
  HWND first = DialogHwnd();
  container->ShowJoinFailed25(0, 28);
  HWND second = DialogHwnd();
  EXPECT_FALSE(IsWindow(first));
  EXPECT_TRUE(IsWindowVisible(second));
  EXPECT_EQ(pt::test::UiCountWindowsByClass(kClass), 1);
  EXPECT_EQ(VisibleText(second, u"lb_msg_desc"), ResString(13964));
  EXPECT_TRUE(reports.empty()) << "the replaced dialog reports nothing";
}

// A record with every code set, so each way out shows which codes it reports.
JoinMeetingFailedDlgParam Coded(DLG_CMD_CODE closeCode) {
  JoinMeetingFailedDlgParam p;
  p.caption = u"Caption";
  p.title = u"Title";
  p.message = u"Message";
  p.firstButtonText = u"Yes";
  p.secondButtonText = u"No";
  p.firstButtonCommand = 3;
  p.secondButtonCommand = 4;
  p.closeCommand = closeCode;
  p.dataValue = 77;
  p.dataText = u"d";
  return p;
}

TEST_F(JoinFailedDialogTest, EachWayOutReportsItsCodes) {
  struct Row {
    const char* name;
    DLG_CMD_CODE closeCode;
    std::function<void(JoinFailedDialogTest*, HWND)> leave;
    std::vector<DialogReport> expected;
  };
  const std::vector<Row> rows = {
      {"OK without close code",
       -1,
       [](JoinFailedDialogTest* t, HWND) { t->Click(u"btn_ok"); },
       {{3, 77, u"d", 0}}},
      {"OK with close code",
       8,
       [](JoinFailedDialogTest* t, HWND) { t->Click(u"btn_ok"); },
       {{3, 77, u"d", 0}, {8, 77, u"d", 0}}},
      {"Cancel with close code",
       8,
       [](JoinFailedDialogTest* t, HWND) { t->Click(u"btn_cancel"); },
       {{4, 77, u"d", 0}, {8, 77, u"d", 0}}},
      {"Esc",
       8,
       [](JoinFailedDialogTest*, HWND hwnd) {
         ASSERT_TRUE(pt::test::UiPressKey(hwnd, VK_ESCAPE));
         pt::test::UiPump();
       },
       {{8, 77, u"d", 0}}},
      {"close box",
       8,
       [](JoinFailedDialogTest*, HWND hwnd) {
         PostMessageW(hwnd, WM_CLOSE, 0, 0);
         pt::test::UiPump();
       },
       {{8, 77, u"d", 0}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    reports.clear();
    container->ShowJoinMeetingFailedDlg(Coded(row.closeCode));
    HWND hwnd = DialogHwnd();
    ASSERT_TRUE(hwnd && IsWindowVisible(hwnd));
    row.leave(this, hwnd);
    EXPECT_EQ(reports, row.expected);
    EXPECT_FALSE(IsWindow(hwnd));
  }
}

TEST_F(JoinFailedDialogTest, TheAccessibleTitleJoinsCaptionTitleAndMessage) {
  container->ShowJoinMeetingFailedDlg(Coded(-1));
  EXPECT_EQ(
      std::u16string(
          CYLWndContainerTestApi::GetJoinMeetingFailedDlg(*container)->GetCustomAccWindowTitle()),
      u"Caption,Title,Message");
  JoinMeetingFailedDlgParam untitled = Coded(-1);
  untitled.title.Empty();
  container->ShowJoinMeetingFailedDlg(untitled);
  EXPECT_EQ(
      std::u16string(
          CYLWndContainerTestApi::GetJoinMeetingFailedDlg(*container)->GetCustomAccWindowTitle()),
      u"Caption,Message");
}

TEST_F(JoinFailedDialogTest, ALongDescriptionIsCutAndKeepsItsTextAsTooltip) {
  JoinMeetingFailedDlgParam p = Coded(-1);
  container->ShowJoinMeetingFailedDlg(p);
  EXPECT_EQ(std::u16string(Description()->GetToolTip()), u"") << "a short one has no tooltip";
  EXPECT_EQ(std::u16string(Description()->GetText()), u"Message");

  std::u16string longText;
  for (int i = 0; i < 200; ++i) longText += u"word" + pt::Utf8ToUtf16(std::to_string(i)) + u" ";
  p.message = longText.c_str();
  container->ShowJoinMeetingFailedDlg(p);
  const std::u16string shown(Description()->GetText());
  EXPECT_EQ(std::u16string(Description()->GetToolTip()), longText);
  ASSERT_GT(shown.size(), 3u);
  EXPECT_EQ(shown.substr(shown.size() - 3), u"...");
  EXPECT_LT(shown.size(), longText.size());
  EXPECT_EQ(longText.compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0);
}

TEST_F(JoinFailedDialogTest, PuttingAFailedJoinAsideTellsTheAppModule) {
  CYLWndContainerTestApi::SetCommandHook(nullptr);
  SetReportLine(false);
  container->ShowJoinFailed33(0);
  Click(u"btn_cancel");
  EXPECT_EQ(Host().App().JoinResultDismissals(), 1);
}

TEST_F(JoinFailedDialogTest, SignOutAndUninitDestroyTheDialog) {
  container->ShowJoinFailed15(0);
  HWND hwnd = DialogHwnd();
  container->DestroyAllExcept();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(CYLWndContainerTestApi::GetJoinMeetingFailedDlg(*container), nullptr);
  container->ShowJoinFailed16(0);
  hwnd = DialogHwnd();
  container->DestroyAll();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(CYLWndContainerTestApi::GetJoinMeetingFailedDlg(*container), nullptr);
}

// ---- the cut, on bare texts -------------------------------------------------------------------

TEST(JoinMeetingFailedDlgCut, NeverCutsInsideATagOrAPairAndClosesWhatItCuts) {
  const struct {
    const char* name;
    std::u16string text;
    size_t keep;
    bool markup;
    std::u16string expected;
  } rows[] = {
      {"plain text", u"abcdefgh", 5, false, u"abcde..."},
      {"plain text keeps braces as text", u"ab{b}cd", 4, false, u"ab{b..."},
      {"a surrogate pair goes whole", u"ab\U0001F600cd", 3, false, u"ab..."},
      {"a pair in markup goes whole", u"ab\U0001F600cd", 3, true, u"ab..."},
      {"inside an opener", u"ab{f 2}cd{/f}", 4, true, u"ab..."},
      {"after an opener closes it", u"{f 2}abcdef{/f}", 7, true, u"{f 2}ab...{/f}"},
      {"inside a closer", u"{b}ab{/b}cd", 7, true, u"{b}ab...{/b}"},
      {"nested elements close in order", u"{f 2}{u}abcdef{/u}{/f}", 10, true,
       u"{f 2}{u}ab...{/u}{/f}"},
      {"a closed element stays closed", u"{b}ab{/b}cdef", 10, true, u"{b}ab{/b}c..."},
      {"inside a link", u"x {a}link text{/a}", 9, true, u"x {a}link...{/a}"},
      {"angle brackets", u"<b>abcdef</b>", 6, true, u"<b>abc...{/b}"},
      {"inside raw text", u"{r}a{b}cdef{/r}", 7, true, u"{r}a{b}...{/r}"},
      {"inside a raw closer", u"{r}abc{/r}def", 8, true, u"{r}abc...{/r}"},
      {"a malformed tag is text", u"a{x}bcdef", 3, true, u"a{x..."},
      {"an unknown closer is text", u"ab{/b}cdef", 4, true, u"ab{/..."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(
        pt::Utf16ToUtf8(CJoinMeetingFailedDlg::EllipsizedText(row.text, row.keep, row.markup)),
        pt::Utf16ToUtf8(row.expected));
  }
}

TEST_F(JoinFailedDialogTest, TheLayoutHasEveryNameTheDialogBinds) {
  DuiLib::CPaintManagerUI pm;
  DuiLib::CDialogBuilder builder;
  DuiLib::CControlUI* root =
      builder.Create(meetings_res::kLayoutJoinMeetingFailedDlg, u"xml", nullptr, &pm);
  ASSERT_NE(root, nullptr) << pt::Utf16ToUtf8(builder.GetLastErrorMessage().GetData());
  pm.AttachDialog(root);
  const struct {
    const char16_t* name;
    const char16_t* face;
  } controls[] = {
      {u"vl_content", u"Container"}, {u"lb_msg_title", u"Label"}, {u"lb_msg_desc", u"Label"},
      {u"btn_link", u"Button"},      {u"hor_btns", u"Control"},   {u"btn_ok", u"Button"},
      {u"btn_cancel", u"Button"},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(pt::Utf16ToUtf8(c.name));
    DuiLib::CControlUI* control = pm.FindControl(c.name);
    ASSERT_NE(control, nullptr);
    EXPECT_NE(control->GetInterface(c.face), nullptr);
  }
}

}  // namespace
