// The account manager's operations through the module's accessor, on the simulated host:
// the sign-out and what the edition may claim of it, the sign-in check, the signed-in test
// and the user's presence as the conference process hears it.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "account/AccountUIManager.h"
#include "account/FTEWindowExTestApi.h"
#include "account/signin/FTEWindowEx.h"
#include "account/IPTUIAccountManager.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "mainframe/MainFrameController.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "sim/SimScript.h"
#include "support/module/EditionHookTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "support/module/SessionServiceDouble.h"
#include "support/module/WndContainerTestApi.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// Calls the account manager as other modules do and checks three sides of the result: the answer,
// the windows that are up, and what the app module or the notification hub received. What a call
// does at once is checked before Pump(), and what the app module reports back is checked after it.
// Most tests are tables whose rows run on one started module, so a row signs in again or restores
// what the last one took away. Presence and edition answers come from doubles that exist only for
// their row.
constexpr UINT kRefreshPage = 0x8006;

class AccountManagerTest : public pt::test::AccountFixture {
 protected:
  // Signed in with the main window up and the sign-in window away.
  // The first parameters of the refresh messages still queued for the sign-in window.
  std::vector<WPARAM> TakeQueuedRefreshes() {
    std::vector<WPARAM> pages;
    MSG msg;
    // The filter takes out this one message kind for this one window and leaves other messages for
    // the pump. Pages come back in the order they were queued. Calling this also empties the
    // queue, which lets a test drop old refreshes before the step it checks.
    while (PeekMessageW(&msg, SignInHwnd(), kRefreshPage, kRefreshPage, PM_REMOVE))
      pages.push_back(msg.wParam);
    return pages;
  }
};

TEST_F(AccountManagerTest, SignOutTellsTheAppModuleAndShowsTheSignInWindow) {
  struct Row {
    const char* name;
    const WCHAR* reason;
    bool editionClaims;
    bool signedOut;    // the app module was asked and the sign-in window shows
    bool noticeShown;  // the reason on the sign-in window's notice line
  };
  const Row rows[] = {
      {.name = "empty reason: the plain sign-in window",
       .reason = u"",
       .editionClaims = false,
       .signedOut = true,
       .noticeShown = false},
      {.name = "no reason at all is an empty one",
       .reason = nullptr,
       .editionClaims = false,
       .signedOut = true,
       .noticeShown = false},
      {.name = "a reason shows on the notice line",
       .reason = u"You were signed out by your admin.",
       .editionClaims = false,
       .signedOut = true,
       .noticeShown = true},
      {.name = "the edition claims it: only the announcement",
       .reason = u"ignored",
       .editionClaims = true,
       .signedOut = false,
       .noticeShown = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Needed in every row, since an unclaimed sign-out in the previous one left nobody signed in.
    SignInToMainWindow();
    const size_t signOutsBefore = Host().App().SignOuts().size();
    CEditionHookTestApi hook;
    // The first hook argument is the address of a bool. Setting it to true is how the edition
    // claims the sign-out; left alone, the plain course follows.
    if (row.editionClaims)
      hook.AnswerWith(1, 38, [](const INT_PTR* args) { *reinterpret_cast<bool*>(args[0]) = true; });
    // Starts listening after the sign-in, so notifications from signing in cannot mix with those
    // of the sign-out.
    pt::test::HubRecorder recorder({kNotifyQuitting, kNotifySignedOutBegin, kNotifySignedOutState,
                                    kNotifySignedOutEnd, kNotifySignedOut});

    // Answers 1 in the claimed row as well, so the return value does not tell whether anyone was
    // signed out.
    EXPECT_EQ(Account()->SignOut(row.reason), 1);
    // Sent, not posted: the windows that end with the account hear it before it goes.
    EXPECT_EQ(recorder.Events(), (std::vector<pt::test::HubEvent>{{kNotifyQuitting, 0, 0}}));
    EXPECT_EQ(hook.CallsOf(1, 38).size(), 1u);

    const auto& signOuts = Host().App().SignOuts();
    ASSERT_EQ(signOuts.size(), signOutsBefore + (row.signedOut ? 1 : 0));
    if (row.signedOut) {
      EXPECT_EQ(signOuts.back(), (std::pair<int, int>{0, 102}));
    }
    // Checked before the pump: the state and the swap of the two windows change within the call
    // and do not wait for the app module's report.
    EXPECT_EQ(Account()->IsLoggedIn() == FALSE, row.signedOut);
    EXPECT_EQ(SignInVisible(), row.signedOut);
    EXPECT_EQ(MainVisible(), !row.signedOut);
    CFTEWindowEx* window = Container()->GetSignInWindow();
    ASSERT_NE(window, nullptr);
    DuiLib::CLabelUI* notice = CFTEWindowExTestApi::GetInactiveLogoutLabel(window);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->IsVisible(), row.noticeShown);
    if (row.signedOut) {
      EXPECT_EQ(Container()->GetMode(), 0);
      EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(window), 4);
    }
    if (row.noticeShown) {
      EXPECT_EQ(std::u16string(notice->GetText().GetData()), std::u16string(row.reason));
    }

    // The app module's report follows on the pump.
    recorder.Clear();
    Pump();
    EXPECT_EQ(recorder.Ids(), row.signedOut
                                  ? (std::vector<UINT>{kNotifySignedOutBegin, kNotifySignedOutState,
                                                       kNotifySignedOutEnd, kNotifySignedOut})
                                  : std::vector<UINT>{});
    // The notice would otherwise stay up into the next row. The claimed row expects it hidden, and
    // nothing in a claimed sign-out would hide it.
    window->ShowInactiveLogoutNotice(false);
  }
}

TEST_F(AccountManagerTest, SignInCheckBringsTheSignInWindowBackOnlyWhenNobodyIsSignedIn) {
  struct Row {
    const char* name;
    bool signedIn;
    bool signInWindowGone;
    int answer;
    bool mainHidden;
    std::vector<WPARAM> refreshes;  // first parameters of the queued refresh messages
  };
  const Row rows[] = {
      {.name = "signed in: nothing happens",
       .signedIn = true,
       .signInWindowGone = false,
       .answer = 0,
       .mainHidden = false,
       .refreshes = {}},
      {.name = "signed out: the sign-in window resumes on the e-mail page",
       .signedIn = false,
       .signInWindowGone = false,
       .answer = 1,
       .mainHidden = true,
       .refreshes = {4}},
      {.name = "signed out without a sign-in window: the main window still goes",
       .signedIn = false,
       .signInWindowGone = true,
       .answer = 1,
       .mainHidden = true,
       .refreshes = {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SignInToMainWindow();
    // Ending the session takes the main window away once pumped, so it is opened again to get the
    // state under test: nobody signed in, main window up.
    if (!row.signedIn) {
      // The server ends the session while the main window is still up.
      Host().Script().SignOut();
      Pump();
      Container()->OpenMainFrame();
      Pump();
    }
    if (row.signInWindowGone) DestroyWindow(SignInHwnd());
    // Throws away refreshes left by the preparation, so those read later come from the call alone.
    TakeQueuedRefreshes();

    EXPECT_EQ(Account()->ShowSignInIfLoggedOut(), row.answer);
    EXPECT_EQ(MainVisible(), !row.mainHidden);
    if (!row.signInWindowGone) {
      EXPECT_EQ(SignInVisible(), row.answer == 1);
      if (row.answer == 1) {
        EXPECT_EQ(GetForegroundWindow(), SignInHwnd());
      }
    }
    // Read before any pump, which would dispatch the messages and leave the queue empty.
    EXPECT_EQ(TakeQueuedRefreshes(), row.refreshes);
    // Builds the destroyed window again so that later code finds one.
    if (row.signInWindowGone) Container()->InitWindows();
  }
}

TEST_F(AccountManagerTest, SignedInTestFollowsTheAppModule) {
  EXPECT_FALSE(Account()->IsLoggedIn());
  Host().Script().SignIn(0);
  EXPECT_FALSE(Account()->IsLoggedIn()) << "signed in only once the result arrived";
  Pump();
  EXPECT_TRUE(Account()->IsLoggedIn());
  // No pump follows, so the answer is worked out from the app module's current state and not kept
  // from the sign-in.
  Host().Script().SetSignInState(102);
  EXPECT_FALSE(Account()->IsLoggedIn());
}

// A presence manager whose states come from a table; asked about anyone else it answers 0.
class PresenceManagerDouble : public IPTUIIMPresenceManager {
 public:
  // Returns the set state whoever is asked about and notes the JID, so it is the check on the list
  // that shows the call was for the user's own buddy.
  int GetBuddyPresenceState(ns_kavo_messager::IMessengerBuddy* buddy) override {
    asked.emplace_back(pt::WideView(buddy ? buddy->GetJid() : nullptr));
    return state;
  }
  bool GetPresenceText(int, Vrel::CStringW& text) override { return !text.IsEmpty(); }
  int MapPresenceCodes(int status, int) override { return status; }
  int state = 0;
  std::vector<std::u16string> asked;
};

// The bytes of the int as they lie in memory, in the machine's own order and without conversion.
// For -1 they are all 0xFF.
std::vector<unsigned char> BytesOf(int value) {
  std::vector<unsigned char> bytes(sizeof(value));
  std::memcpy(bytes.data(), &value, sizeof(value));
  return bytes;
}

TEST_F(AccountManagerTest, PresenceSyncSendsTheOwnStateOrMinusOne) {
  struct Row {
    const char* name;
    bool presenceManager;
    int state;
    int sent;
  };
  // The first row sets state 4 yet expects -1, which shows the value comes from there being no
  // manager. State 0 has to arrive as 0, so a zero must not be taken for "unknown".
  const Row rows[] = {
      {"no presence manager", false, 4, -1},
      {"available", true, 4, 4},
      {"state 0 is a state, not a missing one", true, 0, 0},
      {"do not disturb", true, 5, 5},
  };
  Host().Script().SignIn(0);
  Pump();
  const std::u16string self(pt::WideView(GetKavoMessenger()->GetMyself()->GetJid()));
  // The main window reported the presence once when it opened.
  const size_t before = Host().App().ConfMessages().size();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Declared before the install that points to it, so it is destroyed after it and the service
    // never holds a dead manager.
    PresenceManagerDouble presence;
    presence.state = row.state;
    pt::test::SessionServiceInstall install(nullptr, row.presenceManager ? &presence : nullptr);
    ASSERT_TRUE(install.installed());

    EXPECT_EQ(Account()->SyncMyPresenceToConf(), 1);
    ASSERT_FALSE(Host().App().ConfMessages().empty());
    const auto& message = Host().App().ConfMessages().back();
    EXPECT_EQ(message.number, 20015);
    EXPECT_EQ(message.bytes, BytesOf(row.sent));
    // Exactly one question per sync, about the own JID, and none when no manager is installed.
    EXPECT_EQ(presence.asked, row.presenceManager ? std::vector<std::u16string>{self}
                                                  : std::vector<std::u16string>{});
  }
  // Four rows add four messages: one per sync, with no extra report from swapping managers.
  EXPECT_EQ(Host().App().ConfMessages().size(), before + std::size(rows));
}

}  // namespace
