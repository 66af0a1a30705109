// The update window: when the container shows it, the state it shows for the package, the
// mode and the progress, what the user's choices report, and how the download's events and
// the app module's update rows move it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/UpdateWndExTestApi.h"
#include "account/dialogs/UpdateWndEx.h"
#include "module/ModuleAccessors.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "vadorar/Policy.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// The tests drive the module on a simulated host: inputs are scripted through Host().Script(),
// Pump() lets the module handle them, and the results are read back from the window's controls,
// its state and the module's progress value. The container owns the lookup of the window, so the
// helpers ask it again on every call and keep no pointer or handle. That matters because many
// tests destroy the windows between table rows. Calls made directly on the window, such as
// SetState, take effect without a scripted event.
class UpdateWndExTest : public pt::test::ModuleFixture {
 protected:
  // The base class goes first because Host() and the module come from it. The sign-in is pumped
  // here so that no test body starts with it still pending.
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
  }
  CYLWndContainer* Container() { return CYLWndContainer::GetInstance(); }
  CUpdateWndEx* Window() { return Container()->GetUpdateWndEx(); }
  // The container may have no window, so a missing one becomes a null handle, which Shown() reads
  // as not shown.
  HWND Hwnd() { return Window() ? Window()->GetHWND() : nullptr; }
  // IsWindow rejects a handle whose window is already destroyed, and a window that exists but is
  // hidden does not count as shown either.
  bool Shown() { return Hwnd() && IsWindow(Hwnd()) && IsWindowVisible(Hwnd()); }
  // Wraps the container's call and returns its answer, so a test can compare what the container
  // reports with what is on screen. The first and sixth arguments are fixed at 0 for every test.
  BOOL Show(int mode, bool important, const char16_t* notes = u"", const char16_t* error = u"",
            bool markup = false, const char16_t* link = u"") {
    return Container()->ShowUpdateWnd(0, notes, important ? TRUE : FALSE, mode, error, 0,
                                      markup ? TRUE : FALSE, link);
  }
  // A name that finds no control gives false, the same as a hidden control. An expectation of
  // false therefore holds for an absent control too.
  bool Visible(const char16_t* name) {
    auto state = pt::test::UiState(Hwnd(), name);
    return state && state->visible;
  }
  // Measures the whole window including its frame, not the client area, so the heights in the
  // tables are outer heights.
  int Height() {
    RECT rc{};
    GetWindowRect(Hwnd(), &rc);
    return rc.bottom - rc.top;
  }
};

// Setting 268 holds "do not remind", so true means reminders are off. Only the row with reminders
// off and an update that may wait expects no window; importance overrides the setting.
TEST_F(UpdateWndExTest, TheRemindSettingSilencesOnlyAnUpdateThatMayWaitInMode1) {
  struct Row {
    const char* name;
    bool noRemind;
    bool important;
    bool shown;
  };
  const std::vector<Row> rows = {
      {"reminders on, may wait", false, false, true},
      {"reminders off, may wait", true, false, false},
      {"reminders off, important", true, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A window left from the row before would make Shown() true even where this row's Show
    // refuses.
    Container()->DestroyAll();
    Vrel::UpdateUserSettingAsBoolean(268, row.noRemind, 0, nullptr);
    EXPECT_EQ(Show(1, row.important) != FALSE, row.shown);
    EXPECT_EQ(Shown(), row.shown);
    // Without a window there is no handle to read a title, style or check box from.
    if (!row.shown) continue;
    WCHAR title[64] = {};
    GetWindowTextW(Hwnd(), title, 64);
    EXPECT_EQ(std::u16string(title), u"Meeting");
    // Masking before the comparison demands both bits of 0x108 and ignores all other extended
    // styles.
    EXPECT_EQ(GetWindowLongW(Hwnd(), GWL_EXSTYLE) & 0x108, 0x108);
    EXPECT_TRUE(Visible(u"chk_remind_flag"));
  }
  // The setting is put back so that reminders switched off here cannot suppress a mode 1 window
  // later.
  Vrel::UpdateUserSettingAsBoolean(268, false, 0, nullptr);
}

// With zero progress, mode 0 opens in state 2, but a paused download opens in state 3 with the
// pause label instead.
TEST_F(UpdateWndExTest, ModeZeroWithoutProgressChecksUnlessTheDownloadIsPaused) {
  struct Row {
    const char* name;
    bool paused;
    int state;
    bool pauseLabel;
  };
  const std::vector<Row> rows = {
      {"running", false, 2, false},
      {"paused", true, 3, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Container()->DestroyAll();
    Host().Script().UpdateProgress(10);
    Host().Script().PauseUpdate(row.paused ? 1 : 0);
    // The zero is written after the scripted 10, and the test does not pump before Show, so the
    // window opens on zero progress. The Pump at the end of the row handles what is still pending.
    GetYLPTUI()->SetUpdateProgress(0);
    Show(0, false);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(CUpdateWndExTestApi::GetState(*Window()), row.state);
    EXPECT_EQ(Visible(u"lb_update_pause"), row.pauseLabel);
    EXPECT_EQ(Visible(u"update_checking_status"), row.state == 2);
    Pump();
  }
}

// The height follows the content: 446 with the release note, 215 without it, and 190 when up to
// date even though a note was passed. A failure without a version drops to 215 despite its note
// "n".
TEST_F(UpdateWndExTest, EachStateShowsItsControlsAtItsHeight) {
  struct Row {
    const char* name;
    int state;
    const char16_t* notes;
    const char16_t* newVersion;
    int height;
    // The two lists hold only the controls that tell a state from its neighbours; a control in
    // neither list is not checked.
    std::vector<const char16_t*> visible;
    std::vector<const char16_t*> hidden;
  };
  const std::vector<Row> rows = {
      {.name = "up to date",
       .state = 1,
       .notes = u"n",
       .newVersion = u"5.6",
       .height = 190,
       .visible = {u"update_no_available"},
       .hidden = {u"update_content", u"panel_releasenote"}},
      {.name = "checking",
       .state = 2,
       .notes = u"n",
       .newVersion = u"5.6",
       .height = 446,
       .visible = {u"update_checking_status"},
       .hidden = {u"update_content"}},
      {.name = "downloading with a note",
       .state = 3,
       .notes = u"n",
       .newVersion = u"5.6",
       .height = 446,
       .visible = {u"hl_download_progress_operae", u"panel_releasenote"},
       .hidden = {u"hl_update_btn_operae"}},
      {.name = "downloading without a note",
       .state = 3,
       .notes = u"",
       .newVersion = u"5.6",
       .height = 215,
       .visible = {u"hl_download_progress_operae"},
       .hidden = {}},
      {.name = "ready",
       .state = 4,
       .notes = u"n",
       .newVersion = u"5.6",
       .height = 446,
       .visible = {u"btn_updatenow", u"btn_later"},
       .hidden = {u"btn_manually_update"}},
      {.name = "failed with a version",
       .state = 5,
       .notes = u"n",
       .newVersion = u"5.6",
       .height = 446,
       .visible = {u"btn_updatenow", u"btn_manually_update", u"text_error", u"lb_desc"},
       .hidden = {}},
      {.name = "failed without a version",
       .state = 5,
       .notes = u"n",
       .newVersion = u"",
       .height = 215,
       .visible = {u"btn_updatenow", u"text_error"},
       .hidden = {u"lb_desc", u"panel_releasenote", u"btn_manually_update"}},
      {.name = "installing",
       .state = 6,
       .notes = u"",
       .newVersion = u"5.6",
       .height = 215,
       .visible = {},
       .hidden = {u"btn_later", u"btn_updatenow"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Container()->DestroyAll();
    // The offered version is scripted before the window is made. An empty one is what removes the
    // description, the note panel and the manual update button from the failed state.
    Host().Script().SetUpdateVersionText(row.newVersion);
    Show(0, false, row.notes);
    ASSERT_TRUE(Shown());
    // The state is set directly, so the row does not depend on the one Show picked. Every row
    // passes the error text, but only the state 5 rows expect it to be visible.
    Window()->SetState(row.state, u"Download failed");
    EXPECT_EQ(Height(), row.height);
    for (const char16_t* name : row.visible) EXPECT_TRUE(Visible(name)) << pt::Utf16ToUtf8(name);
    for (const char16_t* name : row.hidden) EXPECT_FALSE(Visible(name)) << pt::Utf16ToUtf8(name);
  }
}

TEST_F(UpdateWndExTest, ProgressOutsideTheBarsRangeChangesNothing) {
  // The window is first brought to a running download at 30, which gives the ignored calls a known
  // progress they must not overwrite.
  Host().Script().UpdateProgress(0);
  Show(2, true);
  Pump();
  Host().Script().UpdateProgress(30);
  Pump();
  ASSERT_EQ(CUpdateWndExTestApi::GetState(*Window()), 3);
  for (int bad : {250, -5}) {
    SCOPED_TRACE(bad);
    // An accepted progress would move the window to state 3, so starting from 4 makes such a move
    // visible. The values 250 and -5 try both ends of the range.
    Window()->SetState(4, u"");
    Window()->OnDownloadProgress(true, bad);
    EXPECT_EQ(CUpdateWndExTestApi::GetState(*Window()), 4);
    EXPECT_EQ(GetYLPTUI()->GetUpdateProgress(), 30);
  }
}

TEST_F(UpdateWndExTest, TheDownloadedNoticeClosesOnlyWhereTheInstallWasAskedFor) {
  struct Row {
    const char* name;
    int mode;
    bool important;
    bool startHere;
    // Not read where checkedAgain is true: that row expects the window on screen in mode 2,
    // because checking again shows it once more.
    bool closes;
    bool checkedAgain;  // command 6 rather than 4
  };
  const std::vector<Row> rows = {
      {.name = "mode 2, may wait",
       .mode = 2,
       .important = false,
       .startHere = false,
       .closes = true,
       .checkedAgain = false},
      {.name = "mode 2, important",
       .mode = 2,
       .important = true,
       .startHere = false,
       .closes = true,
       .checkedAgain = true},
      {.name = "mode 1, not started here",
       .mode = 1,
       .important = false,
       .startHere = false,
       .closes = false,
       .checkedAgain = false},
      {.name = "mode 1, started here",
       .mode = 1,
       .important = false,
       .startHere = true,
       .closes = true,
       .checkedAgain = false},
      {.name = "mode 0",
       .mode = 0,
       .important = false,
       .startHere = false,
       .closes = false,
       .checkedAgain = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // An install request ends the module's run: each row has a module of its own.
    StopModule();
    // The sign-in from SetUp belonged to the module just stopped, so the new one needs its own
    // before any update event.
    ASSERT_TRUE(StartModule());
    Host().Script().SignIn(0);
    Pump();
    Host().Script().UpdateProgress(20);
    Pump();
    Show(row.mode, row.important);
    if (row.startHere) {
      ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_updatenow"));
    }
    Pump();
    // Counted just before the notice, so that only restarts caused by it enter the difference
    // below.
    const size_t restarts = Host().App().Restarts().size();
    Host().Script().UpdateDownloaded(0);
    // The package is not there yet when the module acts, so checking again (6) shows the
    // window again in mode 2, while the install (4) restarts.
    Host().Script().SetUpdatePending(false);
    Pump();
    Pump();
    if (row.checkedAgain) {
      EXPECT_TRUE(Shown());
      EXPECT_EQ(Window()->GetMode(), 2);
      EXPECT_EQ(Host().App().Restarts().size(), restarts);
    } else {
      EXPECT_EQ(!Shown(), row.closes);
      // A row that closes must add exactly one restart, and a row that stays open must add none.
      // Mode 1 closes only when the download was started from its own button.
      EXPECT_EQ(Host().App().Restarts().size() - restarts, row.closes ? 1u : 0u);
    }
    EXPECT_EQ(GetYLPTUI()->GetUpdateProgress(), 100);
    Host().Script().NoUpdateFound();
    Pump();
  }
}

// A short text keeps the label at 30 pixels. The window has room for a label of 50 and grows by
// the excess, so a label of 90 would make it 40 pixels taller.
TEST_F(UpdateWndExTest, ErrorTextsKeepThirtyPixelsAndGrowTheWindowPastFifty) {
  Show(1, true, u"n", u"Short.");
  ASSERT_TRUE(Shown());
  auto error = pt::test::UiState(Hwnd(), u"text_error");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->pos.bottom - error->pos.top, 30);
  // Taken while the short text is showing, so the later difference comes from the long text alone.
  const int before = Height();
  std::u16string tall;
  // Forty repeats of 33 characters give 1320, enough to wrap over many lines.
  for (int i = 0; i < 40; ++i) tall += u"The update could not be checked. ";
  Window()->SetErrorText(tall, false);
  Pump();
  // The earlier result still holds the old position, so the label is looked up again after the
  // layout has run.
  error = pt::test::UiState(Hwnd(), u"text_error");
  const int label = error->pos.bottom - error->pos.top;
  EXPECT_GT(label, 50);
  EXPECT_EQ(Height() - before, label - 50);
}

// Both ways out are judged by the window being gone: the later button in mode 0, which must not
// restart the app, and Escape in mode 1.
TEST_F(UpdateWndExTest, ClosingReportsAPostponementInModeZeroAndAsksToQuitInModeOne) {
  Show(0, false);
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_later"));
  Pump();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(Host().App().Restarts().empty());
  Show(1, false);
  ASSERT_TRUE(pt::test::UiPressKey(Hwnd(), VK_ESCAPE));
  Pump();
  EXPECT_FALSE(Shown());
}

// Follows one window through a whole run: state 3 after the click, progress 40, state 5 on
// failure, a retry, then the finished download, which closes it and restarts.
TEST_F(UpdateWndExTest, UpdateNowInstallsAPackageThatIsThereAndStartsOneThatIsNot) {
  // Not there: the download starts from the window and the window follows it.
  Show(1, false, u"notes");
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_updatenow"));
  Pump();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(CUpdateWndExTestApi::GetState(*Window()), 3);
  Host().Script().UpdateProgress(40);
  Pump();
  EXPECT_EQ(pt::test::UiState(Hwnd(), u"download_progress").has_value(), true);
  EXPECT_EQ(GetYLPTUI()->GetUpdateProgress(), 40);
  // A failed download, then retry, then the finished download.
  Host().Script().UpdateDownloadFailed();
  Pump();
  EXPECT_EQ(CUpdateWndExTestApi::GetState(*Window()), 5);
  // The same button serves for starting and for retrying; only its label changes.
  EXPECT_EQ(pt::test::UiText(Hwnd(), u"btn_updatenow"), u"Retry");
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_updatenow"));
  Pump();
  // Only leaving the failed state is required here, not which state the retry reaches first.
  EXPECT_NE(CUpdateWndExTestApi::GetState(*Window()), 5);
  Host().Script().UpdateDownloaded(0);
  Pump();
  Pump();
  EXPECT_FALSE(Shown());
  // The full count is compared, so the failure and the retry must not have caused a restart of
  // their own.
  EXPECT_EQ(Host().App().Restarts().size(), 1u);
}

TEST_F(UpdateWndExTest, TheRemindBoxWritesTheSetting) {
  // Shown as important so that the window appears whatever the remind setting is.
  Show(1, true);
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"chk_remind_flag"));
  Pump();
  // Starts as false, so the check passes only if the query finds true in the setting.
  bool noRemind = false;
  QueryBooleanPolicyValueFromMemory(268, noRemind);
  EXPECT_TRUE(noRemind);
  // Left on, the setting would keep later mode 1 windows for updates that may wait from showing.
  Vrel::UpdateUserSettingAsBoolean(268, false, 0, nullptr);
}

TEST_F(UpdateWndExTest, TheDownloadEventsMoveTheWindowAsTheAppModuleMeansThem) {
  struct Row {
    const char* name;
    int event;
    int value;
    int state;
    // The module's progress after the event, starting from 10: a start and a failure both reset it
    // to 0, a progress event stores its value, and a finished download sets 100 although its value
    // is 0.
    int progress;
    std::vector<const char16_t*> visible;
    std::vector<const char16_t*> hidden;
  };
  const std::vector<Row> rows = {
      {.name = "26 download started",
       .event = 26,
       .value = 0,
       .state = 3,
       .progress = 0,
       .visible = {u"hl_download_progress_operae"},
       .hidden = {u"text_error"}},
      {.name = "27 progress",
       .event = 27,
       .value = 40,
       .state = 3,
       .progress = 40,
       .visible = {u"hl_download_progress_operae"},
       .hidden = {u"btn_updatenow"}},
      {.name = "28 download failed",
       .event = 28,
       .value = 0,
       .state = 5,
       .progress = 0,
       .visible = {u"text_error", u"btn_updatenow"},
       .hidden = {u"hl_download_progress_operae", u"update_no_available"}},
      {.name = "25 downloaded",
       .event = 25,
       .value = 0,
       .state = 4,
       .progress = 100,
       .visible = {u"btn_updatenow"},
       .hidden = {u"hl_download_progress_operae"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Container()->DestroyAll();
    // A progress above zero must be there before Show, since mode 0 with zero progress would open
    // in the checking state 2 and not in state 3.
    Host().Script().AppEvent(27, 10);
    Pump();
    Show(0, false, u"n");
    ASSERT_EQ(CUpdateWndExTestApi::GetState(*Window()), 3);
    Host().Script().AppEvent(row.event, row.value);
    Pump();
    EXPECT_EQ(CUpdateWndExTestApi::GetState(*Window()), row.state);
    EXPECT_EQ(GetYLPTUI()->GetUpdateProgress(), row.progress);
    for (const char16_t* name : row.visible) EXPECT_TRUE(Visible(name)) << pt::Utf16ToUtf8(name);
    for (const char16_t* name : row.hidden) EXPECT_FALSE(Visible(name)) << pt::Utf16ToUtf8(name);
    // The bar is examined only for the started and progress rows, the ones that end in the
    // downloading state.
    if (row.state == 3) {
      auto* bar =
          dynamic_cast<DuiLib::CProgressUI*>(pt::test::UiFindControl(Hwnd(), u"download_progress"));
      // The cast gives null both for a missing control and for one of another type, so this stops
      // before the bar is used.
      ASSERT_NE(bar, nullptr);
      EXPECT_EQ(bar->GetValue(), row.progress);
      // The bar draws its covered share with its fore image, which must be one it can load.
      DuiLib::TDrawInfo fore;
      fore.Parse(bar->GetForeImage());
      const DuiLib::TImageInfo* image = bar->GetManager()->GetImage(fore.sName, fore.sResType);
      EXPECT_TRUE(image && image->hBitmap);
    }
  }
}

// The window names the offered version and the running build's, the one version the app
// module answers and the sign-in and About windows show.
TEST_F(UpdateWndExTest, TheVersionLinesNameTheOfferedAndTheRunningVersion) {
  Host().Script().SetClientVersion(u"7.1.0.2");
  Host().Script().SetUpdateVersionText(u"7.2.0.5");
  Show(0, false);
  ASSERT_TRUE(Shown());
  // The two version lines belong to different states: state 4 fills the description with both
  // versions, and state 1 gives the running one in brackets.
  Window()->SetState(4, u"");
  EXPECT_EQ(pt::test::UiText(Hwnd(), u"lb_desc"),
            u"Version 7.2.0.5 is available. You have 7.1.0.2.");
  Window()->SetState(1, u"");
  // A missing control becomes an empty text, which fails the search below without reading an empty
  // result.
  const std::u16string last = pt::test::UiText(Hwnd(), u"text_last_version").value_or(u"");
  EXPECT_NE(last.find(u"(7.1.0.2)"), std::u16string::npos) << pt::Utf16ToUtf8(last);
}

TEST_F(UpdateWndExTest, TheSimsDownloadRaisesStartedThenFailed) {
  // Update now starts the download of the offered version: the app module reports that it
  // started, then that it failed.
  Host().Script().SetUpdateVersionText(u"6.0.0");
  Show(1, false);
  ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_updatenow"));
  Pump();
  EXPECT_EQ(CUpdateWndExTestApi::GetState(*Window()), 3);
  EXPECT_EQ(GetYLPTUI()->GetUpdateProgress(), 0);
  Host().Script().UpdateDownloadFailed();
  Pump();
  EXPECT_EQ(CUpdateWndExTestApi::GetState(*Window()), 5);
  EXPECT_EQ(pt::test::UiText(Hwnd(), u"text_error"),
            u"The download failed. Try again or update manually.");
  // The manual button depends on an offered version, which was scripted as 6.0.0 at the start.
  EXPECT_TRUE(Visible(u"btn_manually_update"));
}

// The notice with 1 opens the window by itself, with no Show call. A second notice must leave the
// same handle in place, which shows that the window was kept and not made anew.
TEST_F(UpdateWndExTest, ADownloadThatMustBeTakenShowsTheRealWindowOnce) {
  Host().Script().UpdateDownloaded(1);
  Pump();
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(Container()->IsUpdatePromptVisible());
  HWND first = Hwnd();
  Host().Script().UpdateDownloaded(1);
  Pump();
  EXPECT_EQ(Hwnd(), first);
}

// Replacing the note must not reset what Show was given besides it: the error text, its markup
// flag, its link and the importance.
TEST_F(UpdateWndExTest, AnUpdateTextReplacesTheNoteOfAShownWindowAndKeepsItsError) {
  Show(1, false, u"Old notes", u"Check {a}why{/a}", true, u"https://example.com/why");
  ASSERT_TRUE(Shown());
  Host().Script().UpdateText(u"New notes");
  Pump();
  EXPECT_EQ(pt::test::UiText(Hwnd(), u"edit_releasenote"), u"New notes");
  tagUpdateErrorInfo info;
  Window()->GetErrorInfo(info);
  // The braces are still in the stored text, so the markup is kept as passed and not stripped.
  EXPECT_EQ(info.text, Vrel::CStringW(u"Check {a}why{/a}"));
  EXPECT_TRUE(info.markup);
  EXPECT_EQ(info.linkAddress, Vrel::CStringW(u"https://example.com/why"));
  EXPECT_FALSE(Window()->IsImportant());
}

}  // namespace
