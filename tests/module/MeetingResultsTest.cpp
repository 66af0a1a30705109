// Meeting results the user must see, as the app module hands them over (request 9): the
// result's web page, the update window's arguments when the result asks for a newer client,
// otherwise the result's dialog, a quit or a restart.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/MeetingResultRecord.h"
#include "meetings/dialogs/JoinMeetingFailedDlg.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "skarn/MessageDlgEx.h"
#include "support/module/ModuleFixture.h"
#include "support/module/UpdateWndDouble.h"
#include "support/module/WndContainerTestApi.h"
#include "support/platform/UiRead.h"
#include "testing/Policies.h"
#include "testing/Process.h"
#include "win32/Utf.h"

namespace {

constexpr int kPolicySkipUpdate = 268;

tagMeetingResultRecord Result(const char16_t* text, const char16_t* link = u"", int value = 0) {
  tagMeetingResultRecord record;
  record.resultText = text;
  record.valid = 1;
  record.link = link;
  record.value = value;
  return record;
}

class MeetingResultsTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    pt::testing::RemovePolicy(kPolicySkipUpdate);
  }
  void TearDown() override {
    pt::testing::RemovePolicy(kPolicySkipUpdate);
    pt::testing::RemovePolicy(304);
    pt::testing::SetOutlookInstallationPath(u"");
    ModuleFixture::TearDown();
  }
  CYLPTUI* Ui() { return GetYLPTUI(); }
  void Raise(const tagMeetingResultRecord& record) {
    Host().Script().MeetingResult(record);
    Pump();
  }
  // The shown message dialog's text; nullopt when none is shown.
  std::optional<std::u16string> MessageText() {
    Skarn::CMessageDlgEx* dialog = CYLWndContainerTestApi::MessageDialog();
    HWND hwnd = dialog ? dialog->GetHWND() : nullptr;
    if (!hwnd || !IsWindowVisible(hwnd)) return std::nullopt;
    return pt::test::UiText(hwnd, u"lb_info");
  }
  bool JoinFailedShown() {
    CJoinMeetingFailedDlg* dialog =
        CYLWndContainerTestApi::GetJoinMeetingFailedDlg(*CYLWndContainer::GetInstance());
    return dialog && IsWindow(dialog->GetHWND()) && IsWindowVisible(dialog->GetHWND());
  }
  // Each result raised on its own, and what it showed: the message dialog's text and
  // whether the join-failure dialog is up.
  struct DialogRow {
    const char* name;
    const char16_t* result;
    std::optional<std::u16string> message;
    bool joinFailed;
  };
  void ExpectDialogs(const std::vector<DialogRow>& rows) {
    for (const DialogRow& row : rows) {
      SCOPED_TRACE(row.name);
      CYLWndContainer::GetInstance()->DestroyAll();
      Raise(Result(row.result));
      EXPECT_EQ(JoinFailedShown(), row.joinFailed);
      EXPECT_EQ(MessageText(), row.message);
    }
  }
  std::vector<std::u16string> OpenedAddresses() {
    std::vector<std::u16string> out;
    for (const auto& page : Host().App().OpenedPages()) out.push_back(page.second);
    return out;
  }
};

TEST_F(MeetingResultsTest, AResultMarkedInvalidChangesNothing) {
  tagMeetingResultRecord record = Result(u"2", u"https://join.example/r");
  record.valid = 0;
  Raise(record);
  EXPECT_TRUE(OpenedAddresses().empty());
  EXPECT_EQ(MessageText(), std::nullopt);
}

TEST_F(MeetingResultsTest, OnlyAWebLinkOfTheLinkCodesOpensWithThePluginMark) {
  struct Row {
    const char* name;
    const char16_t* result;
    const char16_t* link;
    bool outlook;
    std::vector<std::u16string> opened;
  };
  const std::vector<Row> rows = {
      {.name = "a query gets &plugin",
       .result = u"2",
       .link = u"https://join.example/r?id=7",
       .outlook = false,
       .opened = {u"https://join.example/r?id=7&plugin=0"}},
      {.name = "no query gets ?plugin",
       .result = u"1;5",
       .link = u"HTTP://join.example/r",
       .outlook = true,
       .opened = {u"HTTP://join.example/r?plugin=1"}},
      {.name = "code 38",
       .result = u"38",
       .link = u"https://help.example/x",
       .outlook = false,
       .opened = {u"https://help.example/x?plugin=0"}},
      {.name = "another code opens nothing",
       .result = u"4",
       .link = u"https://join.example/r",
       .outlook = false,
       .opened = {}},
      {.name = "no web link opens nothing",
       .result = u"2",
       .link = u"file:///C:/Windows/calc.exe",
       .outlook = false,
       .opened = {}},
      {.name = "a link not at the start opens nothing",
       .result = u"2",
       .link = u"x https://join.example",
       .outlook = false,
       .opened = {}},
      {.name = "an empty link", .result = u"2", .link = u"", .outlook = false, .opened = {}},
  };
  pt::testing::SetBooleanPolicy(kPolicySkipUpdate, true);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t before = OpenedAddresses().size();
    pt::testing::SetOutlookInstallationPath(row.outlook ? u"C:\\Office" : u"");
    Raise(Result(row.result, row.link));
    const std::vector<std::u16string> all = OpenedAddresses();
    EXPECT_EQ(std::vector<std::u16string>(all.begin() + before, all.end()), row.opened);
  }
}

// With a known client version and policy 268 off, the update step takes the result.
TEST_F(MeetingResultsTest, TheUpdateStepAnswersForTheCodesItKnows) {
  Host().Script().SetClientVersion(u"5.5.50150.0424");
  Raise(Result(u"2"));
  EXPECT_EQ(MessageText(), std::nullopt) << "handled by the update step: no dialog, no quit";
  EXPECT_TRUE(Host().App().Restarts().empty());
  Raise(Result(u"6"));
  EXPECT_EQ(Host().App().Restarts().size(), 1u) << "6 goes on to the dialog step";
  Raise(Result(u"51"));
  EXPECT_TRUE(JoinFailedShown()) << "51's message stands in for the update window";
}

// A known client version with policy 268 off, as any installed client has: the update
// window prompts for a newer client in place of the result's own dialog.
TEST_F(MeetingResultsTest, AKnownClientIsPromptedForTheUpdateInPlaceOfTheResultsDialog) {
  Host().Script().SetClientVersion(u"5.5.50150.0424");
  ExpectDialogs({
      {"13 is a join failure", u"13", std::nullopt, false},
      {"14 is a join failure", u"14", std::nullopt, false},
      {"36 with its update sub-code", u"36;104203", std::nullopt, false},
      {"33 after the app module dismisses it", u"33", std::nullopt, false},
      {"25 to 31 share one message", u"27", std::nullopt, false},
      {"42's message goes to the update window too", u"42", std::nullopt, false},
  });
  Raise(Result(u"13"));
  HWND update = FindWindowOfClass(u"CTKUpdateWndCls");
  ASSERT_NE(update, nullptr);
  EXPECT_TRUE(IsWindowVisible(update));
}

// 1 and 44 have an update prompt; the update window answers them, so the dialog step that
// would let an idle client quit does not run.
TEST_F(MeetingResultsTest, TheUpdatePromptOfAFinishedMeetingKeepsAnIdleClient) {
  for (const char16_t* result : {u"1", u"44"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(result));
    StopModule();
    ASSERT_TRUE(StartModule());
    Pump();
    Host().Script().SetClientVersion(u"5.5.50150.0424");
    Raise(Result(result));
    MSG msg;
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  }
}

TEST_F(MeetingResultsTest, WithAnUpdateWindowTheResultsPromptTakesThePlaceOfItsDialog) {
  Host().Script().SetClientVersion(u"5.5.50150.0424");
  Host().Script().SetReleaseNotes(u"Notes");
  pt::test::UpdateWndDouble window;
  Raise(Result(u"13", u"", 7));
  ASSERT_EQ(window.shown.size(), 1u);
  EXPECT_EQ(window.shown[0], *Ui()->ChooseUpdateWindowForResult(Result(u"13", u"", 7)));
  EXPECT_EQ(window.shown[0].kind, 1);
  EXPECT_FALSE(JoinFailedShown());
  // A visible update window is not replaced, and it still settles the result.
  window.visible = true;
  Raise(Result(u"14"));
  EXPECT_EQ(window.shown.size(), 1u);
  EXPECT_FALSE(JoinFailedShown());
}

TEST_F(MeetingResultsTest, WithoutTheUpdateStepEachCodeShowsItsDialog) {
  pt::testing::SetBooleanPolicy(kPolicySkipUpdate, true);
  Host().Script().SetClientVersion(u"5.5.50150.0424");
  ExpectDialogs({
      {"61 shows nothing", u"61", std::nullopt, false},
      {"0 shows nothing", u"0", std::nullopt, false},
      {"no code shows nothing", u"", std::nullopt, false},
      {"above 63 shows nothing", u"64", std::nullopt, false},
      {"13 is a join failure", u"13", std::nullopt, true},
      {"36 with its update sub-code", u"36;104203", std::nullopt, true},
      {"36 with another sub-code", u"36;1027", std::nullopt, true},
      {"25 to 31 share one message", u"27", std::nullopt, true},
      {"42 has its message", u"42", u"This meeting has reached its limit.", false},
  });
}

TEST_F(MeetingResultsTest, MessagesOfTheDialogStep) {
  pt::testing::SetBooleanPolicy(kPolicySkipUpdate, true);
  pt::testing::SetStringPolicy(304, u"Call the help desk.\\nExtension 12.");
  Raise(Result(u"58"));
  EXPECT_EQ(MessageText(), u"Call the help desk.\nExtension 12.\n\nError code: 58");
}

TEST_F(MeetingResultsTest, TheUpdateWindowsArgumentsForAResult) {
  struct Row {
    const char* name;
    tagMeetingResultRecord record;
    std::optional<std::u16string> message;
    int forced;
    INT_PTR data;
    std::u16string text;
  };
  const std::vector<Row> rows = {
      {.name = "14 without a value",
       .record = Result(u"14"),
       .message = u"Something went wrong. Please try again.",
       .forced = 0,
       .data = 0,
       .text = u""},
      {.name = "36 with the update sub-code",
       .record = Result(u"36;104203"),
       .message = std::nullopt,
       .forced = 0,
       .data = 1,
       .text = u""},
      {.name = "61 has none",
       .record = Result(u"61"),
       .message = std::nullopt,
       .forced = 0,
       .data = 0,
       .text = u""},
  };
  Host().Script().SetReleaseNotes(u"Notes");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<tagUpdateWndRequest> chosen = Ui()->ChooseUpdateWindowForResult(row.record);
    if (std::string(row.name) == "61 has none") {
      EXPECT_EQ(chosen, std::nullopt);
      continue;
    }
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(std::u16string(chosen->notes.GetString()), u"Notes");
    EXPECT_EQ(chosen->kind, 1);
    EXPECT_EQ(chosen->forced, row.forced);
    EXPECT_EQ(chosen->data, row.data);
    if (row.message) {
      EXPECT_EQ(std::u16string(chosen->message.GetString()), *row.message);
    }
  }
  // 56 to 63 are forced whatever the mandatory flag says.
  pt::testing::SetStringPolicy(304, u"");
  const auto error = Ui()->ChooseUpdateWindowForResult(Result(u"58"));
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->forced, 1);
}

// A join that fails for want of a newer client: the version the backend names is in the
// words; without one the words say a newer version is needed, never "version 0". A client
// that knows no version of its own gets the join-failure dialog instead.
TEST_F(MeetingResultsTest, TheJoinFailureSaysWhichVersionTheMeetingNeeds) {
  struct Row {
    const char* name;
    const char16_t* clientVersion;
    tagMeetingResultRecord record;
    std::optional<std::u16string> prompt;  // nullopt: no update window, the dialog instead
  };
  const std::vector<Row> rows = {
      {"13 naming version 6", u"5.5.50150.0424", Result(u"13", u"", 6),
       u"This meeting needs version 6 or later of Ostrel Meetings."},
      {"13 naming none", u"5.5.50150.0424", Result(u"13"),
       u"A newer version of Ostrel Meetings is needed to join this meeting."},
      {"14 naming version 6", u"5.5.50150.0424", Result(u"14", u"", 6),
       u"Version 6 or later is needed to join this meeting."},
      {"14 naming none", u"5.5.50150.0424", Result(u"14"),
       u"Something went wrong. Please try again."},
      {"13 for a client without a version", u"", Result(u"13", u"", 6), std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CYLWndContainer::GetInstance()->DestroyAll();
    Host().Script().SetClientVersion(row.clientVersion);
    pt::test::UpdateWndDouble window;
    Raise(row.record);
    if (!row.prompt) {
      EXPECT_TRUE(window.shown.empty());
      EXPECT_TRUE(JoinFailedShown());
      continue;
    }
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(std::u16string(window.shown[0].message.GetString()), *row.prompt);
    EXPECT_FALSE(JoinFailedShown());
  }
}

TEST_F(MeetingResultsTest, AJoinFailureNoticeShowsAfterTheRequest) {
  Host().Script().AppRequest(28, 1);
  EXPECT_FALSE(JoinFailedShown());
  Pump();
  EXPECT_TRUE(JoinFailedShown());
}

}  // namespace
