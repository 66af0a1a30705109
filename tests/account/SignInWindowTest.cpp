// The sign-in window on the real window base: built from its layout, shown and hidden
// through its own show operation, switched between pages, and gone with its window.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "account/FTEWindowExTestApi.h"
#include "account/ResourceIds.h"
#include "account/signin/CustomizeLabelModeRichEditUI.h"
#include "account/signin/FTEWindowExQel.h"
#include "duilib/UIlib.h"
#include "module/FakeHost.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/RectAsserts.h"
#include "support/platform/ResString.h"
#include "support/platform/ResourceLibrary.h"
#include "account/signin/WipingText.h"
#include "skarn/Globals.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/platform/BuildPaths.h"

#include <algorithm>
#include <functional>

namespace {

constexpr DWORD kTopLevelWithMinimizeBox = 0x06CA0000;

using pt::test::ResString;
using pt::test::UseResourceLibrary;

// Records what the edition's page hook sees, at the moment it sees it.
class RecordingSignInWindow : public CFTEWindowExQel {
 public:
  // A switch from page 4 to page 5 is recorded as {5, 4}: the page asked for, then the page the
  // window still held on entry to the hook.
  struct HookCall {
    int page;
    int currentBefore;
  };
  // The counter is borrowed and may be null. When given it must outlive the window, because the
  // destructor writes to it whenever the window goes away.
  explicit RecordingSignInWindow(int* deleted = nullptr) : m_deleted(deleted) {}
  ~RecordingSignInWindow() override {
    if (m_deleted) ++*m_deleted;
  }
  void SetCurrentPage(int page) override {
    // The stored page has to be read before the call is passed on. Read afterwards, it could no
    // longer show whether the hook ran before or after the page was stored.
    hookCalls.push_back({page, CFTEWindowExTestApi::GetCurrentPage(this)});
    CFTEWindowExQel::SetCurrentPage(page);
  }
  using CFTEWindowEx::OnNotify;
  void OnNotify(DuiLib::TNotifyUI& msg) override {
    // Counted before the base handler runs, so the number says how many notifications got this
    // far, whatever the handler then does with them.
    ++notifications;
    CFTEWindowExQel::OnNotify(msg);
  }

  std::vector<HookCall> hookCalls;
  int notifications = 0;

 private:
  int* m_deleted;
};

// The module class with an app module of the test's choosing.
class ModuleClassWithApp : public CYLPTUI {
 public:
  explicit ModuleClassWithApp(IYLPTAppAPI* app) { m_pAppAPI = app; }
  // The app module belongs to the test. This body runs before the base destructor, which therefore
  // finds a null pointer instead of the test's object.
  ~ModuleClassWithApp() override { m_pAppAPI = nullptr; }
};

// The flag is public so that a test can flip it between two calls on the same window and see that
// the answer is asked for again each time.
class QuittingAppAPI : public ptui_test::FakeAppAPI {
 public:
  BOOL IsQuitRequested() override { return quitRequested; }
  BOOL quitRequested = FALSE;
};

class SignInWindowTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a window
    // whose layout and strings could not be loaded.
    ASSERT_TRUE(UseResourceLibrary());
  }
  void TearDown() override {
    // Tests that destroy their window leave a stale handle here, hence the IsWindow check.
    // Destroying the window also deletes its C++ object, so nothing else needs freeing. It happens
    // before the base class takes its desktop down.
    if (IsWindow(m_hwnd)) DestroyWindow(m_hwnd);
    DesktopFixture::TearDown();
  }
  // The object deletes itself with its window.
  template <class... Args>
  RecordingSignInWindow* Create(Args... args) {
    // Ownership goes to the window: callers never delete the result and must not use the pointer
    // after DestroyWindow. The arguments are passed on to the constructor, so Create(&deleted)
    // attaches a deletion counter.
    auto* window = new RecordingSignInWindow(args...);
    m_hwnd =
        window->Create(nullptr, u"Sign in", kTopLevelWithMinimizeBox, WS_EX_WINDOWEDGE, 0, 0, 0, 0);
    EXPECT_TRUE(IsWindow(m_hwnd));
    return window;
  }
  // A missing control counts as hidden, so a false result alone does not prove that the control
  // exists. Tests that care about the difference check the pointer as well.
  static bool Visible(DuiLib::CControlUI* control) { return control && control->IsVisible(); }

  // Holds one window only, the last one created. A test that creates windows in a loop has to
  // destroy each one before the next Create overwrites the handle, or TearDown would miss it.
  HWND m_hwnd = nullptr;
};

TEST_F(SignInWindowTest, BuildsItsLayoutAndBindsEveryNamedControl) {
  RecordingSignInWindow* window = Create();
  WCHAR className[64] = {};
  GetClassNameW(m_hwnd, className, 64);
  EXPECT_EQ(std::u16string(className), u"TKFTEWndClass");
  EXPECT_FALSE(IsWindowVisible(m_hwnd)) << "creating the window does not show it";
  // GetPropW returns null for a property that was never set, so comparing with 1 checks both that
  // the property is there and what it holds. The value is a plain number stored as a handle.
  EXPECT_EQ(GetPropW(m_hwnd, u"KAVOIMWND"), reinterpret_cast<HANDLE>(1));

  DuiLib::CPaintManagerUI* pm = window->GetPaintManager();
  // The order matters at the front: the loop over the panels below uses the panel index as an
  // index into this list, so the first kPanelCount names have to stay in panel order. The
  // remaining names may stand in any order.
  static const char16_t* const kNames[] = {
      u"panel_loginstart", u"panel_loginbk",          u"panel_sso",
      u"panel_waiting",    u"panel_age_verification", u"panel_mfa_authen_app",
      u"edit_sso",         u"lb_getcopmanydomain",    u"sso_combo_domains",
      u"ctrl_privacy_div", u"lb_phonemessage_login",  u"lb_inactive_logout",
  };
  for (const char16_t* name : kNames)
    EXPECT_NE(pm->FindControl(name), nullptr) << pt::Utf16ToUtf8(name);
  EXPECT_EQ(CFTEWindowExTestApi::GetSsoEdit(window), pm->FindControl(u"edit_sso"));
  EXPECT_EQ(CFTEWindowExTestApi::GetCompanyDomainLink(window),
            pm->FindControl(u"lb_getcopmanydomain"));
  EXPECT_EQ(CFTEWindowExTestApi::GetSsoDomainCombo(window), pm->FindControl(u"sso_combo_domains"));
  EXPECT_EQ(CFTEWindowExTestApi::GetPrivacyDiv(window), pm->FindControl(u"ctrl_privacy_div"));
  EXPECT_EQ(CFTEWindowExTestApi::GetPhoneSignInLink(window),
            pm->FindControl(u"lb_phonemessage_login"));
  EXPECT_EQ(CFTEWindowExTestApi::GetInactiveLogoutLabel(window),
            pm->FindControl(u"lb_inactive_logout"));
  for (int panel = 0; panel < CFTEWindowEx::kPanelCount; ++panel)
    EXPECT_EQ(CFTEWindowExTestApi::GetPanel(window, panel), pm->FindControl(kNames[panel]));

  // The window starts on the start page, and the edition saw that switch.
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(window), 0);
  EXPECT_TRUE(Visible(CFTEWindowExTestApi::GetPanel(window, CFTEWindowEx::kPanelStart)));
  EXPECT_FALSE(Visible(CFTEWindowExTestApi::GetPanel(window, CFTEWindowEx::kPanelSignIn)));
  EXPECT_FALSE(Visible(CFTEWindowExTestApi::GetInactiveLogoutLabel(window)));
  // Creation itself goes through the hook exactly once. Tests that count hook calls later have to
  // clear this entry first.
  EXPECT_EQ(window->hookCalls.size(), 1u);
}

TEST_F(SignInWindowTest, PageSwitchAsksTheEditionFirstThenShowsThePanel) {
  struct Row {
    const char* name;
    int page;
    int panel;  // kPanelCount: no panel
  };
  // Several pages share a panel: 4 and 8 both use the sign-in panel, 5 and 6 the waiting panel.
  // Page 2 has none, and since the panel loop stops below kPanelCount, its row expects every panel
  // to be hidden.
  const Row rows[] = {
      {"e-mail", 4, CFTEWindowEx::kPanelSignIn},     {"waiting", 5, CFTEWindowEx::kPanelWaiting},
      {"error", 6, CFTEWindowEx::kPanelWaiting},     {"single sign-on", 7, CFTEWindowEx::kPanelSso},
      {"phone", 8, CFTEWindowEx::kPanelSignIn},      {"age", 9, CFTEWindowEx::kPanelAge},
      {"multi-factor", 12, CFTEWindowEx::kPanelMfa}, {"web sign-in", 2, CFTEWindowEx::kPanelCount},
      {"start", 0, CFTEWindowEx::kPanelStart},
  };
  RecordingSignInWindow* window = Create();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row starts from the page the previous one left: 0 after creation for the first row, 4
    // for the second, and so on. The order of the rows therefore decides the expected
    // currentBefore values.
    int before = CFTEWindowExTestApi::GetCurrentPage(window);
    window->hookCalls.clear();
    window->ShowPage(row.page, 1);
    ASSERT_EQ(window->hookCalls.size(), 1u);
    EXPECT_EQ(window->hookCalls[0].page, row.page);
    EXPECT_EQ(window->hookCalls[0].currentBefore, before)
        << "the edition is asked before the page is stored";
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(window), row.page);
    for (int panel = 0; panel < CFTEWindowEx::kPanelCount; ++panel)
      EXPECT_EQ(Visible(CFTEWindowExTestApi::GetPanel(window, panel)), panel == row.panel)
          << "panel " << panel;
  }

  // A page past the last is recorded and changes nothing on screen.
  window->ShowPage(7, 1);
  // Page 2 hides all panels, but 14 leaves the panel of the preceding page 7 in place. Going to
  // page 7 first gives the check a visible panel that could have been lost.
  window->ShowPage(14, 1);
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(window), 14);
  EXPECT_TRUE(Visible(CFTEWindowExTestApi::GetPanel(window, CFTEWindowEx::kPanelSso)));

  // Nor does it size the window: page 3 left it 700 x 450.
  window->ShowPage(3, 1);
  window->ShowPage(99, 1);
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(window), 99);
  RECT rc = {};
  GetWindowRect(m_hwnd, &rc);
  EXPECT_EQ(rc.right - rc.left, 700);
  EXPECT_EQ(rc.bottom - rc.top, 450);
}

TEST_F(SignInWindowTest, ShowIsRefusedWhileTheAppModuleAsksTheClientToEnd) {
  QuittingAppAPI app;
  // Declared after app, so it is destroyed first and lets go of the pointer while app still
  // exists.
  ModuleClassWithApp moduleClass(&app);
  RecordingSignInWindow* window = Create();

  window->ShowWindow(SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(m_hwnd));

  app.quitRequested = TRUE;
  // The window is visible at this point, so a show that was merely ignored would leave it on
  // screen. The next call repeats the request on a window that is already hidden.
  window->ShowWindow(SW_SHOWNORMAL);
  EXPECT_FALSE(IsWindowVisible(m_hwnd)) << "a visible window is hidden when asked to show";
  window->ShowWindow(SW_SHOW);
  EXPECT_FALSE(IsWindowVisible(m_hwnd));

  app.quitRequested = FALSE;
  window->ShowWindow(SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(m_hwnd));
  window->ShowWindow(SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(m_hwnd));
  // Destroyed while app and moduleClass still exist. Both are locals and are gone by the time
  // TearDown runs, which then finds no window left to destroy.
  DestroyWindow(m_hwnd);
}

TEST_F(SignInWindowTest, ShowsWithoutAModuleClass) {
  // This is the precondition that gives the test its meaning: with a module object present,
  // ShowWindow could ask an app module, and the path without one would not be exercised.
  ASSERT_EQ(GetYLPTUI(), nullptr);
  RecordingSignInWindow* window = Create();
  window->ShowWindow(SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(m_hwnd));
}

TEST_F(SignInWindowTest, RestoreAndCenterBringsBackAMinimisedWindow) {
  RecordingSignInWindow* window = Create();
  window->ShowWindow(SW_SHOW);
  // The window is moved to the corner before it is minimised. A plain restore would bring it back
  // to 5, 5, so the checks below pass only if it is centred as well.
  SetWindowPos(m_hwnd, nullptr, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  window->ShowWindow(SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(m_hwnd));
  window->RestoreAndCenterWindow();
  EXPECT_FALSE(IsIconic(m_hwnd));
  RECT rc = {};
  GetWindowRect(m_hwnd, &rc);
  RECT work = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // Comparing sums of edges compares the centres without halving. The tolerance of 1 covers odd
  // differences: a window 701 wide centred in 1920 lies at 609 to 1310, a sum of 1919 against
  // 1920.
  EXPECT_LE(std::abs((rc.left + rc.right) - (work.left + work.right)), 1);
  EXPECT_LE(std::abs((rc.top + rc.bottom) - (work.top + work.bottom)), 1);
}

TEST_F(SignInWindowTest, NoticeIsShownOnceAndHiddenOnRequest) {
  RecordingSignInWindow* window = Create();
  DuiLib::CLabelUI* label = CFTEWindowExTestApi::GetInactiveLogoutLabel(window);
  ASSERT_NE(label, nullptr);
  window->ShowPage(4, 1);  // the notice sits on the e-mail page

  window->SetInactiveLogoutMessage(u"You were signed out after a period of inactivity.");
  window->ShowInactiveLogoutNotice(true);
  EXPECT_TRUE(label->IsVisible());
  EXPECT_EQ(std::u16string(label->GetText().GetData()),
            u"You were signed out after a period of inactivity.");

  // The message was used up: showing again changes nothing, hiding clears the label.
  window->ShowInactiveLogoutNotice(true);
  EXPECT_TRUE(label->IsVisible());
  window->ShowInactiveLogoutNotice(false);
  EXPECT_FALSE(label->IsVisible());
  EXPECT_TRUE(label->GetText().IsEmpty());

  // The label is already hidden here, so the step proves that a request to show with an empty
  // message does not bring it up.
  window->SetInactiveLogoutMessage(u"");
  window->ShowInactiveLogoutNotice(true);
  EXPECT_FALSE(label->IsVisible()) << "an empty notice is not shown";
}

TEST_F(SignInWindowTest, EditionDropsNotificationsWhileThereIsNoPaintManager) {
  // Built without the Create helper because the test needs the object in the state before it has a
  // window.
  auto* window = new RecordingSignInWindow();
  DuiLib::TNotifyUI msg;
  msg.sType = u"custom";
  window->Notify(msg);
  EXPECT_EQ(window->notifications, 0) << "no window yet";

  // From here on the window owns the object, and storing the handle in m_hwnd lets TearDown
  // destroy both.
  m_hwnd =
      window->Create(nullptr, u"Sign in", kTopLevelWithMinimizeBox, WS_EX_WINDOWEDGE, 0, 0, 0, 0);
  ASSERT_TRUE(IsWindow(m_hwnd));
  window->Notify(msg);
  EXPECT_EQ(window->notifications, 1);
}

TEST_F(SignInWindowTest, DeletesItselfWhenItsWindowIsDestroyed) {
  int deleted = 0;
  Create(&deleted);
  // DestroyWindow delivers its messages before it returns, so the count can be checked at once,
  // without pumping. It also has to happen inside the body: the counter is a local that no longer
  // exists during TearDown.
  DestroyWindow(m_hwnd);
  EXPECT_EQ(deleted, 1);
  EXPECT_FALSE(IsWindow(m_hwnd));
}

TEST_F(SignInWindowTest, ContainerCreatesTheEditionWindowAndForgetsItWhenDestroyed) {
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  // The container is a singleton shared with other tests, so the test first makes sure that no
  // earlier sign-in window is still registered.
  ASSERT_EQ(container->GetSignInWindow(), nullptr);
  container->InitWindows();
  CFTEWindowEx* window = container->GetSignInWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_NE(dynamic_cast<CFTEWindowExQel*>(window), nullptr);
  // This window comes from the container and not from the Create helper, so its handle is stored
  // by hand to let TearDown destroy it if an assertion ends the test early.
  m_hwnd = window->GetHWND();
  ASSERT_TRUE(IsWindow(m_hwnd));
  EXPECT_FALSE(IsWindowVisible(m_hwnd));

  DestroyWindow(m_hwnd);
  EXPECT_EQ(container->GetSignInWindow(), nullptr);
  EXPECT_EQ(container->GetWindowHandleByKind(2), nullptr);
  // The first windows include the announcement window, which goes with the container's
  // windows at shutdown.
  container->DestroyAll();
}

}  // namespace

// ---- the page controls, the password edit and the e-mail page, on a fake app module ------

namespace {

// An app module that remembers a pair and records what the window sends (the password
// only to compare it here; nothing is printed).
class SignInAppAPI : public ptui_test::FakeAppAPI {
 public:
  // Sizes count characters including the terminator and must be at least 1. Longer text is cut to
  // fit: a size of 4 turns "abcdef" into "abc" and a terminating zero. Both buffers are written
  // even when no user is saved; only the return value tells that there is no pair.
  BOOL GetSavedCredentials(WCHAR* user, int userSize, WCHAR* password, int passwordSize) override {
    auto copy = [](const std::u16string& from, WCHAR* to, int size) {
      size_t n = std::min(from.size(), static_cast<size_t>(size - 1));
      std::copy(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(n), to);
      to[n] = 0;
    };
    copy(savedUser, user, userSize);
    copy(savedPassword, password, passwordSize);
    return !savedUser.empty();
  }
  int LoginWithEmail(const WCHAR* email, const char* password, int remember) override {
    sentUser = email;
    // Copies the characters into a string of its own, so the test can still compare them after the
    // caller has wiped or released its buffer.
    sentPassword = password;
    sentRemember = remember;
    ++logins;
    return answer;
  }
  std::u16string savedUser;
  std::u16string savedPassword;
  std::u16string sentUser;
  std::string sentPassword;
  int sentRemember = -1;
  int logins = 0;
  int answer = 0;
};

// Usable only once the window has been created, since it goes through the paint manager. A name
// the layout does not have gives null, which callers check before use.
DuiLib::CControlUI* Find(RecordingSignInWindow* window, const char16_t* name) {
  return window->GetPaintManager()->FindControl(name);
}

// A missing control, a control without an accessibility object and an empty name all give an empty
// string. A search for a non-empty expected name in it then fails, so none of these cases needs
// its own check.
std::u16string Accessible(DuiLib::CControlUI* control) {
  DuiLib::CAccProxyObject* acc = control ? control->GetAccProxyObject() : nullptr;
  return acc ? std::u16string(acc->GetName().GetData()) : std::u16string();
}

}  // namespace

TEST_F(SignInWindowTest, BindingGivesTextsPromptsAndAccessibleNames) {
  RecordingSignInWindow* window = Create();
  struct Row {
    const char* name;
    const char16_t* control;
    UINT text;    // 0: not checked
    UINT prompt;  // 0: not checked
    // Zero means not checked here too. The string only has to occur somewhere in the accessible
    // name, so a name that carries further words still passes.
    UINT accName;
  };
  const Row rows[] = {
      {.name = "back button",
       .control = u"btn_loginback",
       .text = 2102,
       .prompt = 0,
       .accName = 12272},
      {.name = "join", .control = u"btn_joinmeeting", .text = 12182, .prompt = 0, .accName = 0},
      {.name = "start sign-in",
       .control = u"btn_startlogin",
       .text = 2076,
       .prompt = 0,
       .accName = 0},
      {.name = "user name",
       .control = u"edit_username",
       .text = 0,
       .prompt = 13364,
       .accName = 12445},
      {.name = "password",
       .control = u"edit_password",
       .text = 0,
       .prompt = 13365,
       .accName = 12446},
      {.name = "code", .control = u"edit_verficode", .text = 0, .prompt = 13422, .accName = 13430},
      {.name = "remember me",
       .control = u"chk_rememberme",
       .text = 13171,
       .prompt = 0,
       .accName = 0},
      {.name = "forgot link",
       .control = u"lb_logininput_linkfogetpwd",
       .text = 13168,
       .prompt = 0,
       .accName = 13280},
      {.name = "retry", .control = u"btn_retry", .text = 2260, .prompt = 0, .accName = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DuiLib::CControlUI* control = Find(window, row.control);
    ASSERT_NE(control, nullptr);
    if (row.text) {
      EXPECT_EQ(std::u16string(control->GetText().GetData()), ResString(row.text));
    }
    if (row.prompt) {
      // Prompt texts exist only on rich edits, so the cast also checks that the layout built the
      // right kind of control under this name.
      auto* edit = dynamic_cast<DuiLib::CRichEditUI*>(control);
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(std::u16string(edit->GetPromptText().GetData()), ResString(row.prompt));
    }
    if (row.accName) {
      EXPECT_NE(Accessible(control).find(ResString(row.accName)), std::u16string::npos);
    }
  }
  EXPECT_EQ(Find(window, u"panel_loginbk")->GetTag(), 4u);
  EXPECT_EQ(window->GetReturnPage(), 4);
  auto* password = dynamic_cast<DuiLib::CRichEditUI*>(Find(window, u"edit_password"));
  ASSERT_NE(password, nullptr);
  EXPECT_TRUE(password->IsPasswordMode());
  // Without this bit a rich edit does not send EN_CHANGE, and a text changed without a key press,
  // as by a paste, would go unnoticed.
  EXPECT_TRUE(password->GetEventMask() & ENM_CHANGE);
}

TEST_F(SignInWindowTest, HighContrastSwitchesTheThreeLinkTextsWithoutRebinding) {
  RecordingSignInWindow* window = Create();
  DuiLib::CControlUI* forgot = Find(window, u"lb_logininput_linkfogetpwd");
  DuiLib::CControlUI* unknown = Find(window, u"lb_getcopmanydomain");
  DuiLib::CControlUI* known = Find(window, u"lb_mannuallyenterdomain");
  ASSERT_TRUE(forgot && unknown && known);
  DuiLib::HighContrastSetSupport(true);
  pt::testing::SetHighContrast(true);
  // The controls were looked up before the setting changed, and the same pointers are read
  // afterwards, so the new texts have to be put into the existing controls.
  window->ApplyHighContrastLinkTexts();
  EXPECT_EQ(std::u16string(forgot->GetText().GetData()), ResString(13169));
  EXPECT_EQ(std::u16string(unknown->GetText().GetData()), ResString(13179));
  EXPECT_EQ(std::u16string(known->GetText().GetData()), ResString(13180));
  pt::testing::SetHighContrast(false);
  window->ApplyHighContrastLinkTexts();
  EXPECT_EQ(std::u16string(forgot->GetText().GetData()), ResString(13168));
  EXPECT_EQ(std::u16string(known->GetText().GetData()), ResString(13178));
  // This switch belongs to the library and not to the window, so it is put back to keep later
  // tests from running with it turned on.
  DuiLib::HighContrastSetSupport(false);
}

TEST_F(SignInWindowTest, PasswordIsReadWhole_UpToItsLimit_AndDrawnAsBullets) {
  RecordingSignInWindow* window = Create();
  auto* edit = dynamic_cast<DuiLib::CRichEditUI*>(Find(window, u"edit_password"));
  ASSERT_NE(edit, nullptr);
  struct Row {
    const char* name;
    size_t length;
    size_t read;
  };
  const Row rows[] = {{"empty", 0, 0},
                      {"short", 7, 7},
                      {"at the limit", 32767, 32767},
                      {"past the limit", 40000, 32767}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The letter takes one byte in UTF-8, so the byte count of the output equals the number of
    // characters read. 40000 characters come back as the first 32767, the same as a password
    // exactly at the limit.
    edit->SetText(std::u16string(row.length, u'k').c_str());
    WipingUtf8 out;
    window->GetPasswordUtf8(out);
    EXPECT_EQ(out.Length(), row.read);
  }
  // What is painted is one bullet per character, never the text.
  window->ShowPage(4, 1);
  edit->SetText(u"hunter2");
  edit->SetPos({0, 0, 200, 30}, false);
  HDC dc = pt::CreateRecordingDC(600, 400, 96);
  edit->DoPaint(dc, edit->GetPos());
  // The recorded texts are copied out before the device context that holds them is deleted.
  const std::vector<std::u16string> texts = pt::testing::Texts(dc);
  DeleteDC(dc);
  // Two things are required: no drawn text may contain the password, and at least one must be
  // exactly seven bullets, one for each letter of the seven-letter password. The second keeps the
  // test from passing when nothing is drawn at all.
  bool bullets = false;
  for (const std::u16string& text : texts) {
    EXPECT_EQ(text.find(u"hunter2"), std::u16string::npos);
    if (text == std::u16string(7, u'\u25CF')) bullets = true;
  }
  EXPECT_TRUE(bullets);
}

TEST_F(SignInWindowTest, SubmitSendsTheRememberedPasswordOnlyWhileThePlaceholderStands) {
  SignInAppAPI app;
  app.savedUser = u"ada.quill@example.com";
  app.savedPassword = u"remembered-pw";
  ModuleClassWithApp moduleClass(&app);
  RecordingSignInWindow* window = Create();
  window->ShowWindow(SW_SHOW);
  auto* edit = dynamic_cast<DuiLib::CRichEditUI*>(Find(window, u"edit_password"));
  ASSERT_NE(edit, nullptr);

  struct Row {
    const char* name;
    // Runs after the page has been opened and filled, so it stands for what a user does to the
    // placeholder before submitting.
    std::function<void()> change;
    std::string sent;
  };
  const Row rows[] = {
      {"placeholder untouched", [] {}, "remembered-pw"},
      {"typed over",
       [&] {
         // Puts the caret behind the six placeholder characters, so that the letter is added and
         // not substituted. The edited text then counts as typed and is sent literally, asterisks
         // included.
         edit->SetSel(6, 6);
         edit->ReplaceSel(u"x");
       },
       "******x"},
      // A focus without a key and a paste: no key reached the window, yet the text changed.
      {"pasted after a focus",
       [&] {
         edit->SetFocus();
         edit->SetSelAll();
         edit->ReplaceSel(u"pasted-pw");
       },
       "pasted-pw"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Every row needs the page opened afresh: the row before has submitted, which left the window
    // on page 5 and the edit with changed text. Opening restores the user name and the placeholder
    // and makes the password count as not typed.
    window->OpenSignInPage();
    EXPECT_EQ(std::u16string(Find(window, u"edit_username")->GetText().GetData()),
              u"ada.quill@example.com");
    // The placeholder has a fixed length: the remembered password has 13 characters, yet six
    // asterisks stand in the edit.
    EXPECT_EQ(std::u16string(edit->GetText().GetData()), u"******");
    row.change();
    EXPECT_EQ(CFTEWindowExTestApi::IsPasswordTyped(window), row.sent != "remembered-pw");
    window->SubmitSignIn();
    EXPECT_EQ(app.sentPassword, row.sent);
    EXPECT_EQ(app.sentUser, u"ada.quill@example.com");
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(window), 5);
  }
}

TEST_F(SignInWindowTest, CodeBoxesMoveOnAfterADigitAndClearFromTheRightOnBackspace) {
  RecordingSignInWindow* window = Create();
  window->ShowWindow(SW_SHOW);
  window->ShowPage(10, 1);
  pt::test::UiPump();
  auto box = [&](int i) {
    // Builds the control name from one digit, so box(3) finds edit_mfa_auth_code_3; it works for
    // single digits only. The temporary string lives until the lookup returns, which keeps the
    // c_str pointer valid.
    return Find(window, (u"edit_mfa_auth_code_" + std::u16string(1, char16_t(u'0' + i))).c_str());
  };
  box(1)->SetFocus();
  for (const char16_t* digit : {u"1", u"2", u"3", u"4", u"5", u"6"}) {
    WPARAM ch = digit[0];
    // The digit goes to the window, not to a box, so it lands wherever the focus is. Pumping after
    // each one lets the focus move on before the next digit arrives; otherwise the test would not
    // show that each box passes it along.
    PostMessageW(m_hwnd, WM_CHAR, ch, 0);
    pt::test::UiPump();
  }
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(std::u16string(box(i)->GetText().GetData()), std::u16string(1, char16_t(u'0' + i)));
  EXPECT_TRUE(box(6)->IsFocused()) << "the last box keeps the focus";

  // The caret stands after the last digit: Backspace deletes it, then each Backspace in an
  // empty box empties the previous one and moves there.
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(pt::test::UiPressKey(m_hwnd, VK_BACK));
  // Six presses are just enough: the first empties box 6 under the caret, the other five empty
  // boxes 5 down to 1. The last one also moves the focus to box 1.
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(box(i)->GetText().IsEmpty()) << "box " << i;
  EXPECT_TRUE(box(1)->IsFocused());
}

// ---- the frame's messages, the size handlers and the inactivity notice --------------------

namespace {

SIZE WindowSize(HWND hwnd) {
  RECT rc = {};
  GetWindowRect(hwnd, &rc);
  return {rc.right - rc.left, rc.bottom - rc.top};
}

bool IsCentredOnWorkArea(HWND hwnd) {
  RECT rc = {};
  GetWindowRect(hwnd, &rc);
  RECT work = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return std::abs((rc.left + rc.right) - (work.left + work.right)) <= 1 &&
         std::abs((rc.top + rc.bottom) - (work.top + work.bottom)) <= 1;
}

// Takes the window's hide-if-asked message from the queue; true when one was there.
bool TakeHideIfAsked(HWND hwnd) {
  // The filter names one message only, so everything else stays queued. The loop removes all
  // copies and not just the first, so a later call reports only what was posted after this one.
  MSG msg;
  bool found = false;
  while (PeekMessageW(&msg, hwnd, CFTEWindowEx::kMsgHideIfAsked, CFTEWindowEx::kMsgHideIfAsked,
                      PM_REMOVE))
    found = true;
  return found;
}

// The sign-in layout as the resource folder holds it, without the lines naming `control`.
std::u16string SignInLayoutWithout(const char* control) {
  // The layout is filtered line by line, so it stays well-formed only if the control's whole
  // element stands on a line of its own. A file that cannot be opened gives an empty layout.
  std::ifstream in(pt::test::SourceDir() + "/resources/layouts/11183-sign-in.xml");
  std::string layout;
  std::string line;
  // The quotes are part of the search text, so a control whose name merely begins with the same
  // letters keeps its line.
  const std::string name = std::string("\"") + control + "\"";
  while (std::getline(in, line))
    if (line.find(name) == std::string::npos) layout += line + "\n";
  return pt::Utf8ToUtf16(layout);
}

// Multiplies before dividing, so 10 at 144 DPI gives 15. Fractions are dropped: 37 gives 55, not
// 55.5.
int Scaled(int logical, UINT dpi) { return logical * static_cast<int>(dpi) / 96; }
// Scales the four edges and not the width and height, so an edge shared by two rectangles stays
// shared after rounding.
RECT Scaled(const RECT& rc, UINT dpi) {
  return {Scaled(rc.left, dpi), Scaled(rc.top, dpi), Scaled(rc.right, dpi), Scaled(rc.bottom, dpi)};
}

// Replaces the whole set of screens, so it has to be called before the window is created for the
// window to start at this DPI.
void UseOneScreenAt(UINT dpi) {
  pt::testing::Screen screen;
  screen.dpi = dpi;
  pt::testing::SetScreens({screen});
}

}  // namespace

TEST_F(SignInWindowTest, AMoveThatChangedThePageGivesTheWindowThatPagesSizeAgain) {
  struct Row {
    const char* name;
    std::vector<int> pagesDuringMove;
    SIZE after;
  };
  // What counts is the page at the start of the move against the page at its end. With {3, 0} the
  // window passes through page 3 but ends where it began, so the dragged 900 x 700 stays; with {3}
  // it ends on another page and gets that page's 700 x 450.
  const Row rows[] = {
      {"no page change: the dragged size stays", {}, {900, 700}},
      {"changed to page 3: its size again", {3}, {700, 450}},
      {"changed and back: the dragged size stays", {3, 0}, {900, 700}},
  };
  RecordingSignInWindow* window = Create();
  window->ShowWindow(SW_SHOW);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    window->ShowPage(0, 0);
    // The window is on page 0 when the move begins, which makes 0 the page that the end of the
    // move is compared with.
    SendMessageW(m_hwnd, WM_ENTERSIZEMOVE, 0, 0);
    for (int page : row.pagesDuringMove) window->ShowPage(page, 1);
    // The user's drag has the last word inside the move loop.
    SetWindowPos(m_hwnd, nullptr, 0, 0, 900, 700, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(m_hwnd, WM_EXITSIZEMOVE, 0, 0);
    const SIZE size = WindowSize(m_hwnd);
    EXPECT_EQ(size.cx, row.after.cx);
    EXPECT_EQ(size.cy, row.after.cy);
  }
}

TEST_F(SignInWindowTest, RestoringAWindowOffEveryScreenCentresIt) {
  struct Row {
    const char* name;
    POINT at;
    bool minimised;
    bool centred;
  };
  const Row rows[] = {
      {"off every screen", {4000, 3000}, false, true},
      {"minimised off every screen", {-3000, 200}, true, true},
      {"partly on the screen", {1700, 900}, false, false},
  };
  RecordingSignInWindow* window = Create();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Undoes the minimising of an earlier row, so that SetWindowPos moves a normal window and sets
    // the place it would be restored to.
    window->ShowWindow(SW_RESTORE);
    SetWindowPos(m_hwnd, nullptr, row.at.x, row.at.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (row.minimised) window->ShowWindow(SW_MINIMIZE);
    // Empties the queue of requests left by the steps above, so the check at the end of the row
    // can only find one that the restore command posted.
    TakeHideIfAsked(m_hwnd);
    SendMessageW(m_hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(m_hwnd));
    EXPECT_EQ(IsCentredOnWorkArea(m_hwnd), row.centred);
    if (!row.centred) {
      RECT rc = {};
      GetWindowRect(m_hwnd, &rc);
      // Being off centre is not enough: a window that can still be seen must keep its exact
      // position.
      EXPECT_EQ(rc.left, row.at.x);
      EXPECT_EQ(rc.top, row.at.y);
    }
    EXPECT_TRUE(TakeHideIfAsked(m_hwnd)) << "every restore asks whether to stay hidden";
  }
}

TEST_F(SignInWindowTest, WithoutTheNoticeLabelTheNoticeOnlyEmptiesItsMessage) {
  // The replacement is looked up by layout id while the window is being built, so it has to be in
  // place before Create.
  Skarn::g_qel_xml[account_res::kLayoutSignInWindow] = SignInLayoutWithout("lb_inactive_logout");
  RecordingSignInWindow* window = Create();
  // Removed as soon as the window is built, and before the first assertion that could end the
  // test. The map is global, and a leftover entry would give later tests the shortened layout.
  Skarn::g_qel_xml.erase(account_res::kLayoutSignInWindow);
  ASSERT_EQ(CFTEWindowExTestApi::GetInactiveLogoutLabel(window), nullptr);
  for (int panel = 0; panel < CFTEWindowEx::kPanelCount; ++panel)
    EXPECT_NE(CFTEWindowExTestApi::GetPanel(window, panel), nullptr) << "panel " << panel;
  DuiLib::CControlUI* spaceRemember = Find(window, u"ctl_space_rememberme");
  DuiLib::CControlUI* spaceInactive = Find(window, u"ctl_space_inactive");
  ASSERT_TRUE(spaceRemember && spaceInactive);
  // The lookup by id still reaches the right control although one of the named controls is missing
  // from the layout.
  EXPECT_EQ(window->Control(ctl::kCtlSpaceRememberme), spaceRemember);
  window->ShowPage(4, 1);

  for (bool show : {true, false}) {
    SCOPED_TRACE(show ? "shown" : "hidden");
    // Set again in each pass, because the pass before has used the message up. Without it the
    // check for an empty message would prove nothing the second time.
    window->SetInactiveLogoutMessage(u"You were signed out after a period of inactivity.");
    window->ShowInactiveLogoutNotice(show);
    EXPECT_TRUE(CFTEWindowExTestApi::InactiveLogoutMessage(window).IsEmpty());
    // The spacing is the same in both passes: with no label to make room for, neither showing nor
    // hiding may change the layout of the page.
    EXPECT_EQ(spaceRemember->GetFixedHeight(), 8);
    EXPECT_FALSE(spaceInactive->IsVisible());
  }
}

TEST_F(SignInWindowTest, ALabelWhoseTextJustFitsGetsNoTooltip) {
  // Fixed metrics make the measured width the same on every machine, which a test that turns on a
  // single pixel needs. The setting is global and is switched off again at the end.
  pt::testing::UseFixedMetrics(true);
  RecordingSignInWindow* window = Create();
  window->ShowPage(4, 1);
  DuiLib::CPaintManagerUI* pm = window->GetPaintManager();
  struct Label {
    const char16_t* name;
    UINT tooltip;
  };
  const Label labels[] = {
      {u"lb_phonemessage_login", 13425},
      {u"lb_phoneemail_login", 13426},
      {u"lb_logininput_linkSignup", 13167},
  };
  struct Room {
    const char* name;
    int spare;
    bool tooltip;
  };
  const Room rooms[] = {
      {"a pixel to spare", 1, false}, {"just fits", 0, false}, {"a pixel short", -1, true}};
  for (const Label& label : labels) {
    SCOPED_TRACE(pt::Utf16ToUtf8(label.name));
    auto* control = dynamic_cast<DuiLib::CLabelUI*>(Find(window, label.name));
    ASSERT_NE(control, nullptr);
    control->SetTextPadding({4, 0, 6, 0});
    // The rectangle is far wider than the text, so nothing wraps or is cut, and DT_CALCRECT makes
    // the call measure without drawing. Font and style are the label's own, so the width is the
    // one the label itself has to fit.
    RECT measured = {0, 0, 9999, 100};
    DuiLib::CRenderEngine::DrawHtmlText(pm->GetPaintDC(), pm, measured, control->GetText(), 0,
                                        nullptr, nullptr, nullptr, control->GetFont(),
                                        control->GetTextStyle() | DT_CALCRECT);
    const int textWidth = measured.right - measured.left;
    ASSERT_GT(textWidth, 0);
    for (const Room& room : rooms) {
      SCOPED_TRACE(room.name);
      // A marker left from before shows that the label really updates its tooltip: it must be
      // cleared when the text fits and replaced when it does not.
      control->SetToolTip(u"stale");
      // The width is the text plus the paddings of 4 and 6 plus the spare pixels. For a text of 80
      // and a spare of -1 the label runs from 10 to 99, is 89 wide and leaves 79 for the text, so
      // it needs its tooltip.
      control->SetPos({10, 10, 10 + 4 + textWidth + 6 + room.spare, 30}, false);
      EXPECT_EQ(std::u16string(control->GetToolTip().GetData()),
                room.tooltip ? ResString(label.tooltip) : u"");
    }
  }
  pt::testing::UseFixedMetrics(false);
}

TEST_F(SignInWindowTest, ALinkInsideItsEditWidensTheEditAndPlacesTheCapsLockHint) {
  // Figures at 96 DPI; at 144 the same layout lies 1.5 times further out, and the insets,
  // which are design units, come out the same.
  struct Row {
    const char* name;
    bool codeLink;  // the send-code link in the code edit, else the forgot-password link
    bool hintShown;
    RECT edit, link;
    RECT editAfter, linkAfter, hint;
    int insetRight;  // of the host edit, design units
  };
  // In the second row the link ends at 300, beyond the edit's 240, so the edit grows to 300 + 8 =
  // 308 and the link's left edge moves from 244 to 242. The inset is 308 - 242 = 66 plus 8, or 74;
  // a shown hint adds 14 for 88. The hint is 16 wide, ends 4 before the link (242 - 4 = 238) and
  // is centred in the height: 100 + (36 - 16) / 2 = 110. The send-code link stays at 244, so its
  // inset is 64 + 8 = 72.
  const Row rows[] = {
      {.name = "within the edit: only the hint is placed",
       .codeLink = false,
       .hintShown = false,
       .edit = {40, 100, 300, 136},
       .link = {244, 100, 300, 136},
       .editAfter = {40, 100, 300, 136},
       .linkAfter = {244, 100, 300, 136},
       .hint = {224, 110, 240, 126},
       .insetRight = 60},
      {.name = "beyond the edit",
       .codeLink = false,
       .hintShown = false,
       .edit = {40, 100, 240, 136},
       .link = {244, 100, 300, 136},
       .editAfter = {40, 100, 308, 136},
       .linkAfter = {242, 100, 300, 136},
       .hint = {222, 110, 238, 126},
       .insetRight = 74},
      // The shown hint takes its own room inside the password edit as well.
      {.name = "beyond the edit, hint shown",
       .codeLink = false,
       .hintShown = true,
       .edit = {40, 100, 240, 136},
       .link = {244, 100, 300, 136},
       .editAfter = {40, 100, 308, 136},
       .linkAfter = {242, 100, 300, 136},
       .hint = {222, 110, 238, 126},
       .insetRight = 88},
      {.name = "the send-code link does not move",
       .codeLink = true,
       .hintShown = false,
       .edit = {40, 100, 240, 136},
       .link = {244, 100, 300, 136},
       .editAfter = {40, 100, 308, 136},
       .linkAfter = {244, 100, 300, 136},
       .hint = {224, 110, 240, 126},
       .insetRight = 72},
  };
  for (UINT dpi : {96u, 144u}) {
    UseOneScreenAt(dpi);
    RecordingSignInWindow* window = Create();
    ASSERT_EQ(window->GetPaintManager()->GetDPI(), static_cast<int>(dpi));
    auto* password = dynamic_cast<DuiLib::CRichEditUI*>(Find(window, u"edit_password"));
    auto* code = dynamic_cast<DuiLib::CRichEditUI*>(Find(window, u"edit_verficode"));
    DuiLib::CControlUI* forgot = Find(window, u"lb_logininput_linkfogetpwd");
    DuiLib::CControlUI* sendCode = Find(window, u"lb_logininput_linksendverifycode");
    DuiLib::CControlUI* hint = Find(window, u"caps_lock");
    ASSERT_TRUE(password && code && forgot && sendCode && hint);
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(dpi) + " DPI");
      // The page switch comes before the visibility calls, so that whatever it shows or hides is
      // overridden by what the row asks for.
      window->ShowPage(4, 1);
      forgot->SetVisible(!row.codeLink);
      sendCode->SetVisible(row.codeLink);
      code->SetVisible(row.codeLink);
      hint->SetVisible(row.hintShown);
      DuiLib::CRichEditUI* host = row.codeLink ? code : password;
      DuiLib::CControlUI* link = row.codeLink ? sendCode : forgot;
      // The row before may have enlarged the right inset, for example from 60 to 74. Both edits go
      // back to known values so that the rows do not build on each other.
      password->SetTextPadding({10, 14, 60, 4});
      code->SetTextPadding({10, 14, 80, 4});
      const RECT before = host->GetTextPadding();
      // The edit is placed before the link, so that the link is fitted against this row's edit and
      // not against the one widened in the row before.
      host->SetPos(Scaled(row.edit, dpi), false);
      link->SetPos(Scaled(row.link, dpi), false);

      pt::testing::ExpectRect(host->GetPos(), Scaled(row.editAfter, dpi));
      pt::testing::ExpectRect(link->GetPos(), Scaled(row.linkAfter, dpi));
      pt::testing::ExpectRect(hint->GetPos(), Scaled(row.hint, dpi));
      const RECT inset = host->GetTextPadding();
      EXPECT_EQ(inset.right, row.insetRight);
      EXPECT_EQ(inset.left, before.left) << "the other insets are kept";
      EXPECT_EQ(inset.top, before.top);
      EXPECT_EQ(inset.bottom, before.bottom);
    }
    DestroyWindow(m_hwnd);
  }
}

// The window lays its rows out again for many reasons; each layout puts the edit back to its
// own width, and the link must end up inside it again whether or not the link itself was
// resized.
TEST_F(SignInWindowTest, TheLinkStaysInsideItsEditThroughLaterLayouts) {
  struct Row {
    const char* name;
    int page;
    const char16_t* edit;
    const char16_t* link;
  };
  const Row rows[] = {
      {"forgot-password link on the e-mail page", 4, u"edit_password",
       u"lb_logininput_linkfogetpwd"},
      {"send-code link on the phone page", 8, u"edit_verficode",
       u"lb_logininput_linksendverifycode"},
  };
  UseOneScreenAt(96);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingSignInWindow* window = Create();
    DuiLib::CPaintManagerUI* pm = window->GetPaintManager();
    window->ShowPage(row.page, 1);
    DuiLib::CControlUI* edit = Find(window, row.edit);
    DuiLib::CControlUI* link = Find(window, row.link);
    DuiLib::CControlUI* above = Find(window, u"edit_extension");
    ASSERT_TRUE(edit && link && above);
    ASSERT_TRUE(edit->IsVisible() && link->IsVisible());
    // Marks the root as out of date and lays it out at once, so positions can be read without
    // waiting for a paint.
    auto layOut = [pm] {
      pm->GetRoot()->NeedUpdate();
      pm->UpdateLayout();
    };
    layOut();
    // The positions after this first layout are the reference for all steps, so an edit that grew
    // a little with every layout would be caught.
    const RECT first = edit->GetPos();
    const RECT firstLink = link->GetPos();
    DuiLib::CControlUI* line = link->GetParent();
    ASSERT_NE(line, nullptr);
    const LONG lineTop = line->GetPos().top;
    ASSERT_GT(DuiLib::RectWidth(first), 0);
    EXPECT_EQ(first.right, firstLink.right + 8) << "the link's right padding inside the edit";
    const struct {
      const char* what;
      bool aboveShown;
    } steps[] = {
        {"laid out again", false}, {"moved down by a row above", true}, {"moved back up", false}};
    for (const auto& step : steps) {
      SCOPED_TRACE(step.what);
      above->SetVisible(step.aboveShown);
      layOut();
      // The shift is measured on the row that holds the link, so the test does not depend on the
      // height of the row above. It is 0 in the first and last steps and positive in the middle
      // one.
      const int down = static_cast<int>(line->GetPos().top - lineTop);
      EXPECT_EQ(down > 0, step.aboveShown);
      // Only the vertical position may change. Left and right edges have to come out exactly as
      // after the first layout.
      RECT want = first, wantLink = firstLink;
      OffsetRect(&want, 0, down);
      OffsetRect(&wantLink, 0, down);
      pt::testing::ExpectRect(edit->GetPos(), want);
      pt::testing::ExpectRect(link->GetPos(), wantLink);
    }
    DestroyWindow(m_hwnd);
  }
}

TEST_F(SignInWindowTest, TheUserNamesFloatingLabelStartsWhereItsTextStarts) {
  struct Row {
    const char* name;
    bool ownPadding;
    int indent;  // design units from the edit's left edge
  };
  // The order matters: the second row switches the edit's own padding off and nothing switches it
  // on again, so the row that relies on it has to come first.
  const Row rows[] = {
      {"its own padding: the edit's left inset", true, 10},
      {"without: the rich edit's own padding", false, 4},
  };
  for (UINT dpi : {96u, 144u}) {
    UseOneScreenAt(dpi);
    RecordingSignInWindow* window = Create();
    auto* edit = dynamic_cast<CCustomizeLabelModeRichEditUI*>(Find(window, u"edit_username"));
    ASSERT_NE(edit, nullptr);
    edit->SetAttribute(u"floatinglabelpadding", u"4");
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(dpi) + " DPI");
      if (!row.ownPadding) edit->SetCustomFloatingLabelPadding(0);
      edit->SetText(u"ada");
      edit->SetPos({20, 20, 300, 56}, false);
      HDC dc = pt::CreateRecordingDC(600, 400, dpi);
      edit->DoPaint(dc, edit->GetPos());
      // No expected position is negative, so a label that was never drawn leaves -1 and fails the
      // comparison.
      int left = -1;
      for (const pt::DisplayItem& item : pt::testing::TextItems(dc))
        if (item.text == ResString(12278)) left = item.rect.left;
      DeleteDC(dc);
      // The edit's left edge of 20 is given in pixels and stays as it is; only the indent is
      // scaled. An indent of 10 puts the label at 30 at 96 DPI and at 35 at 144.
      EXPECT_EQ(left, 20 + Scaled(row.indent, dpi));
    }
    DestroyWindow(m_hwnd);
  }
}

TEST_F(SignInWindowTest, TheCapsLockHintChangesOnlyThePasswordsRightInsetAtAnyDpi) {
  UseOneScreenAt(144);
  RecordingSignInWindow* window = Create();
  window->ShowPage(4, 1);
  auto* password = dynamic_cast<DuiLib::CRichEditUI*>(Find(window, u"edit_password"));
  ASSERT_NE(password, nullptr);
  password->SetTextPadding({10, 14, 60, 4});
  // Caps Lock is off: the right inset leaves room for the link alone, every time.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // The second round shows an error that builds up. If insets were read in design units and
    // written back in pixels, the left one would go from 10 to 15 at 144 DPI and grow again with
    // the next call.
    window->UpdateCapsLockHint();
    const RECT inset = password->GetTextPadding();
    EXPECT_EQ(inset.left, 10);
    EXPECT_EQ(inset.top, 14);
    EXPECT_EQ(inset.bottom, 4);
  }
}
