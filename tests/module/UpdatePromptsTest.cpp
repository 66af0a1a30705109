// The client update prompts: which arguments the update window is offered with, or none;
// how every prompt reaches the update window; the status codes that lead to the mandatory
// update or to a notice; the update text kept.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/IPTUIAccountManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "skarn/MessageDlgEx.h"
#include "support/module/ModuleFixture.h"
#include "support/module/UpdateWndDouble.h"
#include "support/module/WndContainerTestApi.h"
#include "support/module/YLPTUITestApi.h"
#include "support/platform/UiRead.h"

namespace {

// Adds access to the module's UI object and to the message dialog's text, so a test can tell a
// notice from an update window, which most tests here catch with UpdateWndDouble.
class UpdatePromptsTest : public pt::test::ModuleFixture {
 protected:
  CYLPTUI* Ui() { return GetYLPTUI(); }
  // The text of the shown message dialog; nullopt when none is shown.
  std::optional<std::u16string> MessageText() {
    Skarn::CMessageDlgEx* dialog = CYLWndContainerTestApi::MessageDialog();
    HWND hwnd = dialog ? dialog->GetHWND() : nullptr;
    // A dialog object may exist without a window or with a hidden one; both count as no message
    // shown.
    if (!hwnd || !IsWindowVisible(hwnd)) return std::nullopt;
    return pt::test::UiText(hwnd, u"lb_info");
  }
};

// Builds the expected request for the comparisons below. In these tables forced is 1 for an update
// that must be taken and 0 for one that may wait, and kind is 2 only where the user checks again.
tagUpdateWndRequest Request(const char16_t* notes, int forced, int kind) {
  tagUpdateWndRequest request;
  request.notes = notes;
  request.forced = forced;
  request.kind = kind;
  return request;
}

// An empty chosen means that no window is offered. A meeting, starting (1) or running (2), holds
// back only a finished download with value 0; a mandatory update, or a finished one with value 1,
// is offered all the same. Without the app module the meeting does not count: the row with state 2
// still gets a request.
TEST_F(UpdatePromptsTest, TheDecisionChoosesTheWindowsArgumentsOrNothing) {
  struct Row {
    const char* name;
    UpdateCause cause;
    int value;
    int meetingState;
    bool appModule;
    std::optional<tagUpdateWndRequest> chosen;
  };
  const char16_t* notes = u"Faster sign-in.";
  const std::vector<Row> rows = {
      {.name = "mandatory",
       .cause = UpdateCause::kMandatory,
       .value = 0,
       .meetingState = 0,
       .appModule = true,
       .chosen = Request(notes, 1, 0)},
      {.name = "mandatory in a meeting",
       .cause = UpdateCause::kMandatory,
       .value = 0,
       .meetingState = 2,
       .appModule = true,
       .chosen = Request(notes, 1, 0)},
      {.name = "finished, may wait",
       .cause = UpdateCause::kDownloadFinished,
       .value = 0,
       .meetingState = 0,
       .appModule = true,
       .chosen = Request(notes, 0, 0)},
      {.name = "finished, may wait, in a meeting",
       .cause = UpdateCause::kDownloadFinished,
       .value = 0,
       .meetingState = 2,
       .appModule = true,
       .chosen = std::nullopt},
      {.name = "finished, may wait, meeting starting",
       .cause = UpdateCause::kDownloadFinished,
       .value = 0,
       .meetingState = 1,
       .appModule = true,
       .chosen = std::nullopt},
      {.name = "finished, must be taken, in a meeting",
       .cause = UpdateCause::kDownloadFinished,
       .value = 1,
       .meetingState = 2,
       .appModule = true,
       .chosen = Request(notes, 1, 0)},
      {.name = "finished without the app module",
       .cause = UpdateCause::kDownloadFinished,
       .value = 0,
       .meetingState = 2,
       .appModule = false,
       .chosen = Request(u"", 0, 0)},
      {.name = "checked again",
       .cause = UpdateCause::kCheckAgain,
       .value = 0,
       .meetingState = 0,
       .appModule = true,
       .chosen = Request(notes, 1, 2)},
  };
  Host().Script().SetReleaseNotes(notes);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().SetMeeting(row.meetingState, u"m-1", 1);
    // Replacing hands back the previous pointer, which goes back in at the end of the row. The
    // check in between is an EXPECT, so a failing row still restores it.
    IYLPTAppAPI* app = CYLPTUITestApi::ReplaceAppAPI(Ui(), row.appModule ? GetPTAppAPI() : nullptr);
    EXPECT_EQ(Ui()->ChooseUpdateWindow(row.cause, row.value), row.chosen);
    CYLPTUITestApi::ReplaceAppAPI(Ui(), app);
  }
}

// Each way to the update window hands it what the decision chose, once.
TEST_F(UpdatePromptsTest, EveryPromptReachesTheUpdateWindow) {
  struct Row {
    const char* name;
    std::function<void()> prompt;
    tagUpdateWndRequest shown;
  };
  const char16_t* notes = u"Faster sign-in.";
  // The order of the rows matters. The user's check repeats the flag of the last finished
  // download, so its expected 0 relies on the row with AppEvent(25, 0) coming after the one with
  // AppEvent(25, 1).
  const std::vector<Row> rows = {
      {"the chat services' mandatory-update status", [this] { Ui()->HandleStatusCode(8); },
       Request(notes, 1, 0)},
      {"the sign-in's pending mandatory update",
       [this] {
         Host().Script().SetPendingStatus(8);
         Host().Script().SignIn(0);
       },
       Request(notes, 1, 0)},
      {"a download that must be taken", [this] { Host().Script().AppEvent(25, 1); },
       Request(notes, 1, 0)},
      {"a download that may wait", [this] { Host().Script().AppEvent(25, 0); },
       Request(notes, 0, 0)},
      {"checked again with no update waiting",
       [this] { Ui()->OnDialogCommand(6, 0, Vrel::CStringW(), 0); }, Request(notes, 1, 2)},
      {"the account manager's update window", [] { GetPTUIAccountManager()->ShowUpdateWindow(); },
       Request(notes, 1, 0)},
      {"the user's check with nothing downloaded",
       [] { GetPTUIAccountManager()->CheckForUpdates(); }, Request(notes, 0, 0)},
  };
  Host().Script().SetReleaseNotes(notes);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new double for each row starts with an empty list, so the size of 1 below counts this
    // row's prompt alone. It has to exist before the prompt runs.
    pt::test::UpdateWndDouble window;
    row.prompt();
    // Some prompts act at once and others through posted messages; pumping before the check covers
    // both.
    Pump();
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0], row.shown);
    // Clears the 8 set by the sign-in row, so that it does not outlast its row.
    Host().Script().SetPendingStatus(0);
  }
}

TEST_F(UpdatePromptsTest, TheUsersCheckCarriesTheFlagOfTheLastDownload) {
  Host().Script().SetReleaseNotes(u"Notes");
  pt::test::UpdateWndDouble window;
  Host().Script().AppEvent(25, 1);
  Pump();
  GetPTUIAccountManager()->CheckForUpdates();
  // The first entry is the finished download's own prompt and the second is the user's check,
  // which takes over its forced value of 1.
  ASSERT_EQ(window.shown.size(), 2u);
  EXPECT_EQ(window.shown[1], Request(u"Notes", 1, 0));
}

TEST_F(UpdatePromptsTest, AShownUpdateWindowIsNeverReplaced) {
  pt::test::UpdateWndDouble window;
  // Makes the double pass for a window already on screen. A status code, a finished download,
  // checking again and the user's check are then tried in turn, and none may add a request.
  window.visible = true;
  Ui()->HandleStatusCode(8);
  Host().Script().AppEvent(25, 1);
  Pump();
  Ui()->OnDialogCommand(6, 0, Vrel::CStringW(), 0);
  GetPTUIAccountManager()->CheckForUpdates();
  Pump();
  EXPECT_TRUE(window.shown.empty());
}

TEST_F(UpdatePromptsTest, TheDownloadsProgressReachesTheUpdateWindow) {
  pt::test::UpdateWndDouble window;
  Host().Script().AppEvent(26, 0);
  Host().Script().AppEvent(27, 40);
  Pump();
  // The first number tells the two events apart and the second is the value sent: event 26 with 0
  // gives {0, 0}, and event 27 with 40 gives {1, 40}. The 40 is also kept by the module, as the
  // next check shows.
  EXPECT_EQ(window.progress, (std::vector<std::pair<int, int>>{{0, 0}, {1, 40}}));
  EXPECT_EQ(Ui()->GetUpdateProgress(), 40);
}

// The same dialog command is sent twice, and only the pending flag changes in between. A final
// count of 1 shows that the second command restarted the client once and the first not at all.
TEST_F(UpdatePromptsTest, CheckingAgainRestartsOnlyWhenAnUpdateWaits) {
  Ui()->OnDialogCommand(6, 0, Vrel::CStringW(), 0);
  Pump();
  EXPECT_TRUE(Host().App().Restarts().empty());
  Host().Script().SetUpdatePending(true);
  Ui()->OnDialogCommand(6, 0, Vrel::CStringW(), 0);
  Pump();
  EXPECT_EQ(Host().App().Restarts().size(), 1u);
}

// Code 14 has a text of its own, while 5 gets the general text with the number filled in. Code 8
// is left out because it leads to the update window instead of a notice.
TEST_F(UpdatePromptsTest, StatusCodesShowTheirNoticeOrNothing) {
  struct Row {
    const char* name;
    int code;
    std::optional<std::u16string> shown;
  };
  const std::vector<Row> rows = {
      {"nothing to report", 0, std::nullopt},
      {"the update notice", 14, u"You cannot join this meeting right now."},
      {"any other code", 5, u"Something went wrong (error code 5)."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A dialog left open by the previous row would still be visible, and its text would be read as
    // this row's result.
    CYLWndContainer::GetInstance()->DestroyAll();
    Ui()->HandleStatusCode(row.code);
    EXPECT_EQ(MessageText(), row.shown);
  }
}

// Here the code is not handed over directly: it waits in the app module and is looked at when the
// sign-in result is handled. It must therefore be set before SignIn, and the pump must run before
// the dialog is read.
TEST_F(UpdatePromptsTest, TheSignInChecksTheAppModulesPendingStatus) {
  struct Row {
    const char* name;
    int pending;
    std::optional<std::u16string> shown;
  };
  const std::vector<Row> rows = {
      {"none pending", 0, std::nullopt},
      {"an error", 1027, u"Something went wrong (error code 1027)."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CYLWndContainer::GetInstance()->DestroyAll();
    Host().Script().SetPendingStatus(row.pending);
    Host().Script().SignIn(0);
    Pump();
    EXPECT_EQ(MessageText(), row.shown);
  }
}

// The text is only stored in the module; the second check makes sure that its arrival opens no
// message dialog.
TEST_F(UpdatePromptsTest, AnUpdateTextIsKeptWhileNoUpdateWindowIsOpen) {
  Host().Script().UpdateText(u"Version 5.6 is ready");
  Pump();
  EXPECT_EQ(std::u16string(CYLPTUITestApi::GetUpdateText(*Ui()).GetString()),
            u"Version 5.6 is ready");
  EXPECT_EQ(MessageText(), std::nullopt);
}

}  // namespace
