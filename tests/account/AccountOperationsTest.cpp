// The account manager's operations beyond the sign-out and the sign-in check, on the
// simulated host: the update check, the web pages, the sign-out the server asks for, the
// sign-in window brought forward, and the tray commands and module calls that reach them.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "account/IPTUIAccountManager.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/MenuMgr.h"
#include "sim/SimScript.h"
#include "support/module/EditionHookTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "support/module/WndContainerTestApi.h"
#include "support/platform/ResString.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "win32/Win32.h"

namespace {

using pt::test::ResString;

// Scripts an answer or a demand on the simulated host, triggers the operation through the account
// manager, a tray command or the module object, and compares the app module's records with the
// windows on screen. The helpers read the two message dialogs, whose objects can outlive their
// windows, so each asks whether the window still exists before reading it. Records add up over a
// test, so table rows compare against counts taken before the call. Rows share one module: a row
// signs in anew, closes dialogs or hides windows so the next starts from the same state.
class AccountOperationsTest : public pt::test::AccountFixture {
 protected:
  HWND SimpleDialog() {
    CSimpleMessageDialog* dialog = Container()->GetSimpleMessageDialog();
    return dialog && IsWindow(dialog->GetHWND()) ? dialog->GetHWND() : nullptr;
  }
  // Missing and hidden controls both give nullopt, while a visible control without text gives an
  // empty string. An expected nullopt therefore means the user sees no such control.
  static std::optional<std::u16string> VisibleText(HWND hwnd, LPCWSTR name) {
    auto state = pt::test::UiState(hwnd, name);
    if (!state || !state->visible) return std::nullopt;
    return pt::test::UiText(hwnd, name);
  }
  // The description of the sign-out notice on screen; empty when there is none.
  std::optional<std::u16string> NoticeDescription() {
    CSimpleMessageDialog* notice = CYLWndContainerTestApi::StatusDialog();
    if (!notice || !IsWindow(notice->GetHWND())) return std::nullopt;
    return VisibleText(notice->GetHWND(), u"lb_msg_desc");
  }
};

TEST_F(AccountOperationsTest, WebOnlyUpdateCheckShowsTheNoticeAndNothingElseDoes) {
  SignInToMainWindow();
  for (UINT command : {10018u, 10028u}) {
    SCOPED_TRACE(command);
    // The zero case runs first, while no dialog is up, so finding none proves that the command
    // opened none.
    Host().Script().SetWebUpdateOnly(0);
    CMenuMgr::GetInstance()->RunCommand(command);
    Pump();
    // There is no update window to show the release note in.
    EXPECT_EQ(SimpleDialog(), nullptr);

    Host().Script().SetWebUpdateOnly(1);
    CMenuMgr::GetInstance()->RunCommand(command);
    Pump();
    HWND dialog = SimpleDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), Container()->GetMainFrameHwnd());
    WCHAR caption[64] = {};
    GetWindowTextW(dialog, caption, 64);
    EXPECT_EQ(std::u16string(caption), ResString(13247));
    EXPECT_EQ(VisibleText(dialog, u"lb_msg_title"), ResString(13248));
    EXPECT_EQ(VisibleText(dialog, u"lb_msg_desc"), ResString(13249));
    // The notice has one button only. It is the cancel button that stays, with its own text, and
    // the OK button that is hidden.
    EXPECT_EQ(VisibleText(dialog, u"btn_ok"), std::nullopt);
    EXPECT_EQ(VisibleText(dialog, u"btn_cancel"), ResString(2028));
    // Closes the notice so that the second command starts without a dialog; its own zero case
    // would otherwise find this one.
    ASSERT_TRUE(pt::test::UiClick(dialog, u"btn_cancel"));
    Pump();
  }
}

TEST_F(AccountOperationsTest, WebPagesAnswerTrueOnlyForTheAppModulesZero) {
  struct Row {
    const char* name;
    int appResult;
    bool answer;
  };
  const Row rows[] = {
      {"opened", 0, true},
      {"a failure", 1, false},
      {"a negative failure", -1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().SetOpenWebPageResult(row.appResult);
    // Each row adds two entries, help page 0 and then menu page 1, even when the app module
    // answers with a failure: the request is recorded whatever comes of it.
    const size_t before = Host().App().OpenedPages().size();
    EXPECT_EQ(Account()->OpenHelpWebPage(), row.answer);
    EXPECT_EQ(Account()->OpenMainMenuWebPage(), row.answer);
    const auto& pages = Host().App().OpenedPages();
    ASSERT_EQ(pages.size(), before + 2);
    EXPECT_EQ(pages[before], (std::pair<int, std::u16string>{0, u""}));
    EXPECT_EQ(pages[before + 1], (std::pair<int, std::u16string>{1, u""}));
  }
  // Both tray commands open the help page.
  Host().Script().SetOpenWebPageResult(0);
  // The table's last entry was page 1, so page 0 at the end after the first command must be a new
  // request.
  for (UINT command : {10022u, 10030u}) {
    SCOPED_TRACE(command);
    CMenuMgr::GetInstance()->RunCommand(command);
    EXPECT_EQ(Host().App().OpenedPages().back(), (std::pair<int, std::u16string>{0, u""}));
  }
}

TEST_F(AccountOperationsTest, ServerSignOutDemandsSignOutAndTellTheUserWhy) {
  // The full demand goes before the plain one: with both set there is a single sign-out, {1, 102},
  // not two. Kind 1 changes just the notice, from 13234 to 13160. Only a full sign-out drops a
  // sign-in in progress.
  struct Row {
    const char* name;
    int needs, full, kind;
    std::optional<std::pair<int, int>> signOut;  // (complete, reason) asked of the app module
    int cancels;                                 // sign-ins in progress dropped
    std::optional<UINT> notice;                  // the notice's description
  };
  const Row rows[] = {
      {.name = "nothing asked: nothing happens",
       .needs = 0,
       .full = 0,
       .kind = 0,
       .signOut = std::nullopt,
       .cancels = 0,
       .notice = std::nullopt},
      {.name = "a sign-out",
       .needs = 1,
       .full = 0,
       .kind = 0,
       .signOut = std::pair{0, 102},
       .cancels = 0,
       .notice = 12366},
      {.name = "a full sign-out",
       .needs = 0,
       .full = 1,
       .kind = 0,
       .signOut = std::pair{1, 102},
       .cancels = 1,
       .notice = 13234},
      {.name = "a full sign-out of kind 1: the session expired",
       .needs = 0,
       .full = 1,
       .kind = 1,
       .signOut = std::pair{1, 102},
       .cancels = 1,
       .notice = 13160},
      {.name = "the full sign-out wins over the plain one",
       .needs = 1,
       .full = 1,
       .kind = 0,
       .signOut = std::pair{1, 102},
       .cancels = 1,
       .notice = 13234},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SignInToMainWindow();
    // Takes down the notice from the previous row, so the description read later belongs to this
    // one. The first row expects none at all.
    Container()->CloseStatusDialog();
    Host().Script().SetSignOutDemand(row.needs, row.full, row.kind);
    const size_t signOuts = Host().App().SignOuts().size();
    const int cancels = Host().App().CancelledLogins();

    // Answers 1 even when the host demands nothing, so callers cannot tell from it whether a
    // sign-out took place.
    EXPECT_EQ(Account()->CheckMessengerSignOut(), 1);
    const auto& all = Host().App().SignOuts();
    ASSERT_EQ(all.size(), signOuts + (row.signOut ? 1 : 0));
    if (row.signOut) {
      EXPECT_EQ(all.back(), *row.signOut);
    }
    EXPECT_EQ(Host().App().CancelledLogins() - cancels, row.cancels);
    EXPECT_EQ(SignInVisible(), row.signOut.has_value());
    EXPECT_EQ(NoticeDescription(),
              row.notice ? std::optional(ResString(*row.notice)) : std::nullopt);
    // Lets the app module's report of this sign-out arrive now, before the next row signs in
    // again.
    Pump();
  }
  // Withdraws the demand so that nothing asks for another sign-out while the module shuts down.
  Host().Script().SetSignOutDemand(0, 0, 0);
}

TEST_F(AccountOperationsTest, CompleteSignOutAnnouncesItselfAndTheEditionMayClaimIt) {
  for (bool claimed : {false, true}) {
    SCOPED_TRACE(claimed ? "claimed by the edition" : "not claimed");
    SignInToMainWindow();
    CEditionHookTestApi hook;
    // Claims by writing true through the first argument, the address of a bool. This hook has its
    // own pair of numbers, different from the plain sign-out's.
    if (claimed)
      hook.AnswerWith(22, 177,
                      [](const INT_PTR* args) { *reinterpret_cast<bool*>(args[0]) = true; });
    pt::test::HubRecorder recorder({kNotifyQuitting});
    const size_t signOuts = Host().App().SignOuts().size();

    EXPECT_TRUE(Account()->SignOutCompletely());
    // The 1 tells listeners that the sign-out is complete; the plain one sends 0 here. It goes out
    // even when the edition then claims the operation.
    EXPECT_EQ(recorder.Events(), (std::vector<pt::test::HubEvent>{{kNotifyQuitting, 1, 0}}));
    EXPECT_EQ(Host().App().SignOuts().size(), signOuts + (claimed ? 0 : 1));
    EXPECT_EQ(SignInVisible(), !claimed);
    Pump();
  }
}

TEST_F(AccountOperationsTest, BringingTheSignInWindowForwardHidesTheMainWindow) {
  struct Row {
    const char* name;
    bool needsWindow;
    bool signInShownBefore;
    bool signInShownAfter;
  };
  const Row rows[] = {
      {"a hidden sign-in window stays hidden", false, false, false},
      {"the app module asks for the window: it shows", true, false, true},
      {"a visible sign-in window comes to the front", false, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SignInToMainWindow();
    Host().Script().SetNeedsSignInWindow(row.needsWindow ? 1 : 0);
    // Puts the sign-in window up beside the main one, a state the sign-in itself does not leave.
    if (row.signInShownBefore) ShowWindow(SignInHwnd(), SW_SHOW);

    // No pump follows: hiding one window and raising the other happen within the command.
    CMenuMgr::GetInstance()->RunCommand(10026);
    EXPECT_FALSE(MainVisible());
    EXPECT_EQ(SignInVisible(), row.signInShownAfter);
    if (row.signInShownAfter) {
      EXPECT_EQ(GetForegroundWindow(), SignInHwnd());
    }
    // Hidden again because the next row may start from a hidden window, and the command shows one
    // only if asked to or if it was already visible.
    ShowWindow(SignInHwnd(), SW_HIDE);
  }
  Host().Script().SetNeedsSignInWindow(0);
  DestroyWindow(SignInHwnd());
  EXPECT_EQ(Account()->BringSignInWindowForward(), 0) << "no sign-in window";
  // Restores the window destroyed above, so the teardown meets the usual set.
  Container()->InitWindows();
}

TEST_F(AccountOperationsTest, TheModuleObjectsSignOutIsThePlainOne) {
  SignInToMainWindow();
  GetYLPTUI()->SignOut();
  ASSERT_FALSE(Host().App().SignOuts().empty());
  // The same pair that the account manager's own plain sign-out leaves, with 0 for not complete.
  EXPECT_EQ(Host().App().SignOuts().back(), (std::pair<int, int>{0, 102}));
  EXPECT_TRUE(SignInVisible());
  Pump();
}

TEST_F(AccountOperationsTest, MessengerModeAndAccountLevelsComeFromTheBackend) {
  struct Row {
    const char* name;
    int mode;
    bool full;
  };
  // Mode 2 alone counts as not full. An unknown mode such as 0 is treated as usable.
  for (const Row& row : {Row{"usable", 1, true}, Row{"chat partly available", 2, false},
                         Row{"any other mode", 0, true}}) {
    SCOPED_TRACE(row.name);
    Host().Script().SetMessengerMode(row.mode);
    EXPECT_EQ(Account()->IsFullMessengerMode(), row.full);
  }
  Host().Script().SetAccountLevels(3, 5);
  Host().Script().SetAlternateProductTitle(1);
  EXPECT_EQ(Account()->GetAccountLevel(), 3);
  EXPECT_EQ(Account()->GetAccountSubLevel(), 5);
  EXPECT_TRUE(Account()->UseAlternateProductTitle());
  // Both level getters have run, yet there is a single recorded request, with argument 0.
  EXPECT_EQ(Host().App().AskedAccountLevels(), std::vector<int>{0});
}

}  // namespace
