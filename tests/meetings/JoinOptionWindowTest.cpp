// The join-option window through the module's entry points: the app module's offer that
// shows it, what it shows, what OK, Cancel and the close box tell the app module and the
// sign-in window, its height that follows the description, and the module closing it.

#include "meetings/dialogs/JoinOptionWindow.h"

#include <gtest/gtest.h>

#include <string>

#include "duilib/UIlib.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "sim/SimAppModule.h"
#include "sim/ScriptFile.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/ModuleFixture.h"
#include "support/module/WndContainerTestApi.h"
#include "support/platform/ResString.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "win32/Win32.h"

namespace {

using pt::test::ResString;

// Both Offer and the counting loop of the first test find the window by this class name, so it has
// to match the name the window registers.
constexpr WCHAR kJoinOptionClass[] = u"kJoinOptionWindowClass";
constexpr WCHAR kAddress[] = u"https://meet.sim.local/j/123";

// Drives the window from outside: Offer plays the app module's part, UiClick and window messages
// play the user's, and the results are read from the controls, the window handles and the
// simulated app module's records. The host lives for the whole test, so rows of one table share
// its windows and counters.
class JoinOptionWindowTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    // Runs before the base set-up, so that the module starts with the container's mode already
    // reset.
    CYLWndContainerTestApi::ResetMode();
    ModuleFixture::SetUp();
  }

  // Returns the window on show once the messages are pumped, or null when the offer opened none.
  // It does not close an earlier window first, so a second call in one test also exercises the
  // replacement.
  HWND Offer(const std::u16string& data, int flag, const std::u16string& name,
             const std::u16string& detail) {
    Host().Script().ShowJoinOption(data, flag, name, detail);
    Pump();
    return FindWindowOfClass(kJoinOptionClass);
  }
  static HWND SignInHwnd() { return CYLWndContainer::GetInstance()->GetWindowHandleByKind(2); }
  // A control that is not found reads as not visible.
  static bool Visible(HWND window, LPCWSTR name) {
    auto state = pt::test::UiState(window, name);
    return state && state->visible;
  }
  // The marker keeps an absent control apart from one whose text is empty.
  static std::u16string Text(HWND window, LPCWSTR name) {
    return pt::test::UiText(window, name).value_or(u"<missing>");
  }
  // Replaces the first occurrence only and returns a pattern without the marker unchanged: "Join
  // %s" with "%s" and "Sync" gives "Join Sync".
  static std::u16string Replaced(std::u16string pattern, const std::u16string& from,
                                 const std::u16string& to) {
    const size_t at = pattern.find(from);
    if (at != std::u16string::npos) pattern.replace(at, from.size(), to);
    return pattern;
  }
};

TEST_F(JoinOptionWindowTest, OfferShowsTitleDescriptionAndButtons) {
  struct Row {
    const char* name;
    int flag;
    bool cancelShown;
  } rows[] = {{"one button", 0, false}, {"two buttons", 1, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND window = Offer(kAddress, row.flag, u"Weekly sync", u"Ada");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window));
    // The offer takes the sign-in window's place on the screen.
    EXPECT_FALSE(IsWindowVisible(SignInHwnd()));
    WCHAR caption[128] = {};
    GetWindowTextW(window, caption, 128);
    EXPECT_EQ(std::u16string(caption), ResString(2033));
    EXPECT_EQ(Text(window, u"lb_msg_title"), Replaced(ResString(13396), u"%s", u"Weekly sync"));
    // Filling %1 and then %2 in two steps is right here only because "Weekly sync" holds no %2 of
    // its own.
    EXPECT_EQ(Text(window, u"lb_msg_desc"),
              Replaced(Replaced(ResString(13397), u"%1", u"Weekly sync"), u"%2", u"Ada"));
    EXPECT_EQ(Text(window, u"btn_ok"), ResString(13398));
    EXPECT_TRUE(Visible(window, u"btn_ok"));
    EXPECT_EQ(Visible(window, u"btn_cancel"), row.cancelShown);
    EXPECT_EQ(GetPropW(window, u"KAVOIMWND"), reinterpret_cast<HANDLE>(1));
  }
  // Each offer replaced the one before: one window.
  int count = 0;
  // Walks the top-level windows of the class, each search going on after the last one found, until
  // none is left.
  for (HWND hwnd = FindWindowW(kJoinOptionClass, nullptr); hwnd;
       hwnd = FindWindowExW(nullptr, hwnd, kJoinOptionClass, nullptr))
    ++count;
  EXPECT_EQ(count, 1);
}

// Names come from other people and may hold the markers themselves. Filling one marker after the
// other would turn the meeting "a%2b%1c" with host "Ada" into "aAdab%1c" and leave the pattern's
// own %2 in place.
TEST_F(JoinOptionWindowTest, NamesAreReplacedInOnePassAndStayPlainText) {
  struct Row {
    const char* name;
    std::u16string meeting;
    std::u16string host;
  } rows[] = {
      {"host holds %2", u"Sync", u"x%2y"},
      {"meeting holds %2 and %1", u"a%2b%1c", u"Ada"},
      {"markup", u"{b}bold{/b}", u"{a https://x}y"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND window = Offer(kAddress, 1, row.meeting, row.host);
    ASSERT_NE(window, nullptr);
    const std::u16string description = Text(window, u"lb_msg_desc");
    const std::u16string pattern = ResString(13397);
    const size_t one = pattern.find(u"%1");
    const size_t two = pattern.find(u"%2");
    // The pieces below are cut by position: if %2 came first, the unsigned length two - one - 2
    // would wrap around.
    ASSERT_TRUE(one != std::u16string::npos && two != std::u16string::npos && one < two);
    const std::u16string expected = pattern.substr(0, one) + row.meeting +
                                    pattern.substr(one + 2, two - one - 2) + row.host +
                                    pattern.substr(two + 2);
    EXPECT_EQ(description, expected);
    for (LPCWSTR name : {u"lb_msg_title", u"lb_msg_desc"}) {
      auto* label = static_cast<DuiLib::CLabelUI*>(
          pt::test::UiFindControl(window, name)->GetInterface(u"Label"));
      ASSERT_NE(label, nullptr);
      // With markup off, "{b}bold{/b}" is drawn as typed and a name cannot add a link to the
      // window.
      EXPECT_FALSE(label->IsShowHtml());
    }
  }
}

TEST_F(JoinOptionWindowTest, EmptyAddressShowsNothing) {
  // Nothing is hidden either.
  ShowWindow(SignInHwnd(), SW_SHOW);
  EXPECT_EQ(Offer(u"", 1, u"Sync", u"Ada"), nullptr);
  EXPECT_TRUE(IsWindowVisible(SignInHwnd()));
}

TEST_F(JoinOptionWindowTest, ScriptOfferWithEmptyAddressShowsNothing) {
  struct Row {
    const char* name;
    const char* script;
    bool shown;
  } rows[] = {
      {"address only, empty", "app.ShowJoinOption \"\"\n", false},
      {"all four, empty address", "app.ShowJoinOption \"\" 1 \"Sync\" \"Ada\"\n", false},
      {"address only", "app.ShowJoinOption \"https://x.sim.local\"\n", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sim::ScriptFile file;
    std::string error;
    ASSERT_TRUE(file.Parse(row.script, &error)) << error;
    EXPECT_EQ(file.Run(Host().Script(), sim::ScriptHooks()), 1u);
    Pump();
    HWND window = FindWindowOfClass(kJoinOptionClass);
    EXPECT_EQ(window != nullptr, row.shown);
    if (window) {
      // With the flag left out, the offer has one button, as with flag 0.
      EXPECT_FALSE(pt::test::UiState(window, u"btn_cancel")->visible);
    }
  }
}

TEST_F(JoinOptionWindowTest, OkOpensPageAndStays) {
  HWND window = Offer(kAddress, 1, u"Sync", u"Ada");
  ASSERT_NE(window, nullptr);
  // Pages are compared with this count, so ones opened earlier do not matter.
  const size_t before = Host().App().OpenedPages().size();
  ASSERT_TRUE(pt::test::UiClick(window, u"btn_ok"));
  Pump();
  ASSERT_EQ(Host().App().OpenedPages().size(), before + 1);
  EXPECT_EQ(Host().App().OpenedPages().back().first, 5);
  EXPECT_EQ(Host().App().OpenedPages().back().second, kAddress);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(Host().App().JoinOptionCancels(), 0);
}

TEST_F(JoinOptionWindowTest, CancelAndCloseBoxDifferInTheSignInWindow) {
  struct Row {
    const char* name;
    bool cancel;
    int cancels;
    bool signInShown;
  } rows[] = {
      {"Cancel declines and shows no sign-in window", true, 1, false},
      {"the close box gives the sign-in window back", false, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The counter runs on over both rows, so each row checks only its own difference.
    const int before = Host().App().JoinOptionCancels();
    HWND window = Offer(kAddress, 1, u"Sync", u"Ada");
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(IsWindowVisible(SignInHwnd()));
    if (row.cancel) {
      ASSERT_TRUE(pt::test::UiClick(window, u"btn_cancel"));
    } else {
      // This is the message that Windows sends for a click on the close box.
      SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    Pump();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(Host().App().JoinOptionCancels() - before, row.cancels);
    EXPECT_EQ(IsWindowVisible(SignInHwnd()) != FALSE, row.signInShown);
    // The close-box row leaves the sign-in window shown; hiding it gives each row the same start
    // in any order.
    ShowWindow(SignInHwnd(), SW_HIDE);
  }
}

TEST_F(JoinOptionWindowTest, WindowGrowsWithItsDescription) {
  const std::u16string longHost(400, u'w');
  struct Row {
    const char* name;
    std::u16string host;
    bool grows;
  } rows[] = {
      {"a short description keeps 330", u"Ada", false},
      {"a long description grows the window", longHost, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND window = Offer(kAddress, 1, u"Sync", row.host);
    ASSERT_NE(window, nullptr);
    UpdateWindow(window);
    Pump();
    auto* desc = pt::test::UiFindControl(window, u"lb_msg_desc");
    ASSERT_NE(desc, nullptr);
    const int height = desc->GetFixedHeight();
    // The window is 330 high as long as the description needs no more than 72, and each further
    // unit is added to the client height: a description of 100 gives 358.
    EXPECT_EQ(height > 72, row.grows) << height;
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.bottom - client.top, row.grows ? 330 + height - 72 : 330);
  }
}

TEST_F(JoinOptionWindowTest, SignInAndSignOutCloseItWithoutTheSignInWindow) {
  HWND window = Offer(kAddress, 1, u"Sync", u"Ada");
  ASSERT_NE(window, nullptr);
  SignInToMainWindow();
  EXPECT_FALSE(IsWindow(window));
  // The container must drop its pointer along with the window, or it would keep one to a closed
  // window.
  EXPECT_EQ(CYLWndContainerTestApi::GetJoinOptionWnd(*CYLWndContainer::GetInstance()), nullptr);
  EXPECT_FALSE(IsWindowVisible(SignInHwnd()));

  // A fresh offer while signed in shows that the first closing did not block later ones.
  window = Offer(kAddress, 1, u"Sync", u"Ada");
  ASSERT_NE(window, nullptr);
  Host().Script().SignOut();
  Pump();
  EXPECT_FALSE(IsWindow(window));
  // Closing by the module is not the user's refusal, so no cancel is reported for either window.
  EXPECT_EQ(Host().App().JoinOptionCancels(), 0);
}

}  // namespace
