// The proxy credentials window through the module's entry points after a sign-in: the proxy
// request that shows it, what it shows of the proxy, when OK may be pressed, the one answer
// each way of closing sends, the stay-on-top check and the window without an app module.

#include "account/dialogs/ProxySettingWndEx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountFixture.h"
#include "duilib/UIlib.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "sim/SimAppModule.h"
#include "support/module/YLPTUITestApi.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/ResString.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using pt::test::ResString;

// Opens the proxy credentials window through a scripted request, works it with simulated input,
// and compares what the host recorded. Two records matter: the sink's immediate reply that the
// user is being asked, and the later proxy answer with the credentials, which follows when the
// window closes. SetUp signs in first, so every request here meets a signed-in client. Tests that
// loop over rows share one host, so its answers pile up and are counted by difference.
constexpr WCHAR kProxyClass[] = u"TKProxySettingWndCls";

class ProxySettingWndTest : public pt::test::AccountFixture {
 protected:
  void SetUp() override {
    AccountFixture::SetUp();
    SignInToMainWindow();
  }

  // The proxy asks as the app module does; answers the window shown for it.
  HWND Ask(const std::u16string& host, int port, const std::u16string& text) {
    // The window is looked up after Pump, so that anything the request posted has run. The result
    // is null if no window of the class exists.
    Host().Script().ProxyAuthRequired(host, port, text);
    Pump();
    return FindWindowOfClass(kProxyClass);
  }
  // A missing button reads as disabled.
  static bool OkEnabled(HWND window) {
    auto state = pt::test::UiState(window, u"btn_ok");
    return state && state->enabled;
  }
  static std::u16string Text(HWND window, LPCWSTR name) {
    return pt::test::UiText(window, name).value_or(u"<missing>");
  }
  const std::vector<sim::SimAppModule::ProxyAnswer>& Answers() {
    return Host().App().ProxyAnswers();
  }
};

TEST_F(ProxySettingWndTest, RequestShowsWindowOwnedByTrayAndAnswersThatUserIsAsked) {
  HWND window = Ask(u"proxy.sim.local", 8080, u"Company proxy");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindowVisible(window));
  // This reply is given while the window is still open. It says that the user is being asked and
  // carries no credentials.
  EXPECT_EQ(Host().App().SinkAnswers().Lines().back(), "OnProxyAuthRequired(1)");
  EXPECT_EQ(GetWindow(window, GW_OWNER), GetYLPTUI()->GetTrayIconHwnd());
  EXPECT_TRUE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(GetPropW(window, u"KAVOIMWND"), reinterpret_cast<HANDLE>(1));
  WCHAR caption[128] = {};
  GetWindowTextW(window, caption, 128);
  EXPECT_EQ(std::u16string(caption), ResString(12252));
  EXPECT_EQ(Text(window, u"lb_username"), ResString(2098));
  EXPECT_EQ(Text(window, u"lb_password"), ResString(13812));
  auto user = pt::test::UiState(window, u"edit_username");
  ASSERT_TRUE(user);
  EXPECT_TRUE(user->focused);

  // A second request while the window shows refills the same window.
  HWND again = Ask(u"other.sim.local", 0, u"Second");
  EXPECT_EQ(again, window);
  EXPECT_EQ(Text(window, u"lb_settinginfo"), u"Second");
  // Replacing the first request does not count as closing it, so neither request has been answered
  // yet.
  EXPECT_TRUE(Answers().empty());
}

TEST_F(ProxySettingWndTest, HostLineAndTextAreShownAsGiven) {
  struct Row {
    const char* name;
    std::u16string host;
    int port;
    std::u16string text;
    std::u16string hostLineTail;
  } rows[] = {
      {"port 0 shows no port", u"proxy.sim.local", 0, u"plain", u"proxy.sim.local"},
      {"a port follows the host", u"proxy.sim.local", 8080, u"plain", u"proxy.sim.local:8080"},
      {"markup stays text", u"{b}x{/b}", 3128, u"{a https://x}y", u"{b}x{/b}:3128"},
  };
  // The window stays open between the rows, so the later ones also check that a new request
  // replaces both lines.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND window = Ask(row.host, row.port, row.text);
    ASSERT_NE(window, nullptr);
    const std::u16string line = Text(window, u"lb_hostinfo");
    // Needed before the subtraction below: with a shorter line the unsigned difference would wrap
    // round and substr would throw.
    ASSERT_GE(line.size(), row.hostLineTail.size());
    // Only the end is compared, since a caption may stand before the host. For
    // "proxy.sim.local:8080", the last 20 characters must match.
    EXPECT_EQ(line.substr(line.size() - row.hostLineTail.size()), row.hostLineTail) << line.size();
    EXPECT_EQ(Text(window, u"lb_settinginfo"), row.text);
    for (LPCWSTR name : {u"lb_hostinfo", u"lb_settinginfo"}) {
      auto* label = static_cast<DuiLib::CLabelUI*>(
          pt::test::UiFindControl(window, name)->GetInterface(u"Label"));
      ASSERT_NE(label, nullptr);
      // With HTML off, the braces in the last row are drawn as characters and form neither bold
      // text nor a link.
      EXPECT_FALSE(label->IsShowHtml());
    }
  }
}

TEST_F(ProxySettingWndTest, OkNeedsBothBoxesFilledUntrimmed) {
  struct Row {
    const char* name;
    const char16_t* user;
    const char16_t* password;
    bool enabled;
  } rows[] = {
      {"both empty", u"", u"", false},          {"user only", u"ada", u"", false},
      {"password only", u"", u"secret", false}, {"password of spaces", u"ada", u"   ", true},
      {"both", u"ada", u"secret", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND window = Ask(u"proxy.sim.local", 8080, u"");
    ASSERT_NE(window, nullptr);
    // The row before closed its window, so this one has to start with both boxes empty and OK off.
    EXPECT_FALSE(OkEnabled(window));
    if (*row.user) {
      ASSERT_TRUE(pt::test::UiType(window, u"edit_username", row.user));
    }
    if (*row.password) {
      ASSERT_TRUE(pt::test::UiType(window, u"edit_password", row.password));
    }
    EXPECT_EQ(OkEnabled(window), row.enabled);
    // Enter is no shortcut for OK.
    pt::test::UiPressKey(window, VK_RETURN);
    EXPECT_TRUE(IsWindow(window));
    SendMessageW(window, WM_CLOSE, 0, 0);
    Pump();
  }
}

TEST_F(ProxySettingWndTest, EachWayOfClosingAnswersOnce) {
  enum How { kOk, kCancel, kEscape, kCloseBox };
  struct Row {
    const char* name;
    How how;
    const char16_t* password;
    bool cancelled;
  } rows[] = {
      {"OK", kOk, u"p w", false},
      {"Cancel", kCancel, u"abcd", true},
      {"Escape", kEscape, u"", true},
      {"close box", kCloseBox, u"qz9", true},
  };
  // Counts the answers already recorded, so that each row can demand exactly one more.
  size_t before = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND window = Ask(u"proxy.sim.local", 8080, u"");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(pt::test::UiType(window, u"edit_username", u"ada"));
    if (*row.password) {
      ASSERT_TRUE(pt::test::UiType(window, u"edit_password", row.password));
    }
    switch (row.how) {
      case kOk: ASSERT_TRUE(pt::test::UiClick(window, u"btn_ok")); break;
      case kCancel: ASSERT_TRUE(pt::test::UiClick(window, u"btn_cancel")); break;
      case kEscape: ASSERT_TRUE(pt::test::UiPressKey(window, VK_ESCAPE)); break;
      // The system command that the title bar's close box produces, which takes another way in
      // than a plain WM_CLOSE.
      case kCloseBox: SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    }
    Pump();
    EXPECT_FALSE(IsWindow(window));
    ASSERT_EQ(Answers().size(), before + 1);
    const auto& answer = Answers().back();
    EXPECT_EQ(answer.host, u"proxy.sim.local");
    EXPECT_EQ(answer.port, 8080);
    EXPECT_EQ(answer.user, u"ada");
    // Blanks count: "p w" gives 3, and the Escape row, where nothing is typed, gives 0. Cancelled
    // answers carry the user name and the length as well, so the flag alone tells them from OK.
    EXPECT_EQ(answer.passwordLength, std::u16string(row.password).size());
    EXPECT_EQ(answer.cancelled, row.cancelled);
    // The backend's records keep the password's length only, never its text.
    if (*row.password) {
      for (const std::string& line : Host().App().Calls().Lines())
        EXPECT_EQ(line.find(pt::Utf16ToUtf8(row.password)), std::string::npos) << line;
    }
    before = Answers().size();
  }
  // The window comes back for the next request, with empty boxes.
  HWND window = Ask(u"proxy.sim.local", 8080, u"");
  ASSERT_NE(window, nullptr);
  // The user name typed in the last row must not survive the closing.
  EXPECT_EQ(Text(window, u"edit_username"), u"");
  EXPECT_FALSE(OkEnabled(window));
}

TEST_F(ProxySettingWndTest, CoveringWindowIsOvertakenWithinOneSecond) {
  HWND window = Ask(u"proxy.sim.local", 8080, u"");
  ASSERT_NE(window, nullptr);
  RECT rc{};
  GetWindowRect(window, &rc);
  const POINT centre{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  HWND cover = pt::testing::PlainPopup(rc, WS_POPUP | WS_VISIBLE);
  ASSERT_NE(cover, nullptr);
  // Puts the cover at the front of the topmost windows without activating it. Being topmost is
  // then not enough for the proxy window, which has to move itself forward again.
  SetWindowPos(cover, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // Confirms that the cover really hides the centre; without that, the check after the wait would
  // prove nothing.
  ASSERT_EQ(WindowFromPoint(centre), cover);
  // Taken after the cover is up, so that the comparison below sees only what the wait changed.
  const HWND active = GetActiveWindow();
  Advance(1000);
  EXPECT_EQ(WindowFromPoint(centre), window);
  // It takes its place without taking the activation.
  EXPECT_EQ(GetActiveWindow(), active);
  DestroyWindow(cover);
}

TEST_F(ProxySettingWndTest, SignOutKeepsTheWindow) {
  HWND window = Ask(u"proxy.sim.local", 8080, u"");
  ASSERT_NE(window, nullptr);
  Host().Script().SignOut();
  Pump();
  EXPECT_TRUE(IsWindow(window));
  // Signing out is not a way of closing, so no answer goes out for the user.
  EXPECT_TRUE(Answers().empty());
}

TEST_F(ProxySettingWndTest, WithoutAppModuleClosesAndAnswersNothing) {
  HWND window = Ask(u"proxy.sim.local", 8080, u"");
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(pt::test::UiType(window, u"edit_username", u"ada"));
  ASSERT_TRUE(pt::test::UiType(window, u"edit_password", u"pw"));
  // Returns the former pointer, which is kept to be put back. It is swapped after typing, so only
  // the click on OK and what follows run without the app module.
  IYLPTAppAPI* app = CYLPTUITestApi::ReplaceAppAPI(GetYLPTUI(), nullptr);
  ASSERT_TRUE(pt::test::UiClick(window, u"btn_ok"));
  Pump();
  // Restored before the checks, so that the rest of the test and the fixture's teardown have the
  // app module again.
  CYLPTUITestApi::ReplaceAppAPI(GetYLPTUI(), app);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(Answers().empty());
}

}  // namespace
