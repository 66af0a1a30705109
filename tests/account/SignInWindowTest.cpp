// The sign-in window on the real window base: built from its layout, shown and hidden
// through its own show operation, switched between pages, and gone with its window.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "account/FTEWindowExQel.h"
#include "duilib/UIlib.h"
#include "module/FakeHost.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "quarn/Quarn.h"
#include "support/platform/DesktopFixture.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr DWORD kTopLevelWithMinimizeBox = 0x06CA0000;

bool UseResourceLibrary() {
  static HMODULE module = LoadLibraryW(pt::Utf8ToUtf16(PTUI_BIN_DIR "/kWinRes.dll").c_str());
  if (!module || !QuarnStartup(module, 0)) return false;
  DuiLib::CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(module));
  return true;
}

// Records what the edition's page hook sees, at the moment it sees it.
class RecordingSignInWindow : public CFTEWindowExQel {
 public:
  struct HookCall {
    int page;
    int currentBefore;
  };
  explicit RecordingSignInWindow(int* deleted = nullptr) : m_deleted(deleted) {}
  ~RecordingSignInWindow() override {
    if (m_deleted) ++*m_deleted;
  }
  void SetCurrentPage(int page) override {
    hookCalls.push_back({page, GetCurrentPage()});
    CFTEWindowExQel::SetCurrentPage(page);
  }
  using CFTEWindowEx::OnNotify;
  void OnNotify(DuiLib::TNotifyUI& msg) override {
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
  ~ModuleClassWithApp() override { m_pAppAPI = nullptr; }
};

class HidingAppAPI : public ptui_test::FakeAppAPI {
 public:
  BOOL IsUIHidden() override { return uiHidden; }
  BOOL uiHidden = FALSE;
};

class SignInWindowTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    ASSERT_TRUE(UseResourceLibrary());
  }
  void TearDown() override {
    if (IsWindow(m_hwnd)) DestroyWindow(m_hwnd);
    DesktopFixture::TearDown();
  }
  // The object deletes itself with its window.
  template <class... Args>
  RecordingSignInWindow* Create(Args... args) {
    auto* window = new RecordingSignInWindow(args...);
    m_hwnd =
        window->Create(nullptr, u"Sign in", kTopLevelWithMinimizeBox, WS_EX_WINDOWEDGE, 0, 0, 0, 0);
    EXPECT_TRUE(IsWindow(m_hwnd));
    return window;
  }
  static bool Visible(DuiLib::CControlUI* control) { return control && control->IsVisible(); }

  HWND m_hwnd = nullptr;
};

TEST_F(SignInWindowTest, BuildsItsLayoutAndBindsEveryNamedControl) {
  RecordingSignInWindow* window = Create();
  WCHAR className[64] = {};
  GetClassNameW(m_hwnd, className, 64);
  EXPECT_EQ(std::u16string(className), u"TKFTEWndClass");
  EXPECT_FALSE(IsWindowVisible(m_hwnd)) << "creating the window does not show it";
  EXPECT_EQ(GetPropW(m_hwnd, u"KAVOIMWND"), reinterpret_cast<HANDLE>(1));

  DuiLib::CPaintManagerUI* pm = window->GetPaintManager();
  static const char16_t* const kNames[] = {
      u"panel_loginstart", u"panel_loginbk",          u"panel_sso",
      u"panel_waiting",    u"panel_age_verification", u"panel_mfa_authen_app",
      u"edit_sso",         u"lb_getcopmanydomain",    u"sso_combo_domains",
      u"ctrl_privacy_div", u"lb_phonemessage_login",  u"lb_inactive_logout",
  };
  for (const char16_t* name : kNames)
    EXPECT_NE(pm->FindControl(name), nullptr) << pt::Utf16ToUtf8(name);
  EXPECT_EQ(window->GetSsoEdit(), pm->FindControl(u"edit_sso"));
  EXPECT_EQ(window->GetCompanyDomainLink(), pm->FindControl(u"lb_getcopmanydomain"));
  EXPECT_EQ(window->GetSsoDomainCombo(), pm->FindControl(u"sso_combo_domains"));
  EXPECT_EQ(window->GetPrivacyDiv(), pm->FindControl(u"ctrl_privacy_div"));
  EXPECT_EQ(window->GetPhoneSignInLink(), pm->FindControl(u"lb_phonemessage_login"));
  EXPECT_EQ(window->GetInactiveLogoutLabel(), pm->FindControl(u"lb_inactive_logout"));
  for (int panel = 0; panel < CFTEWindowEx::kPanelCount; ++panel)
    EXPECT_EQ(window->GetPanel(panel), pm->FindControl(kNames[panel]));

  // The window starts on the start page, and the edition saw that switch.
  EXPECT_EQ(window->GetCurrentPage(), 0);
  EXPECT_TRUE(Visible(window->GetPanel(CFTEWindowEx::kPanelStart)));
  EXPECT_FALSE(Visible(window->GetPanel(CFTEWindowEx::kPanelSignIn)));
  EXPECT_FALSE(Visible(window->GetInactiveLogoutLabel()));
  EXPECT_EQ(window->hookCalls.size(), 1u);
}

TEST_F(SignInWindowTest, PageSwitchAsksTheEditionFirstThenShowsThePanel) {
  struct Row {
    const char* name;
    int page;
    int panel;  // kPanelCount: no panel
  };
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
    int before = window->GetCurrentPage();
    window->hookCalls.clear();
    window->ShowPage(row.page, 1);
    ASSERT_EQ(window->hookCalls.size(), 1u);
    EXPECT_EQ(window->hookCalls[0].page, row.page);
    EXPECT_EQ(window->hookCalls[0].currentBefore, before)
        << "the edition is asked before the page is stored";
    EXPECT_EQ(window->GetCurrentPage(), row.page);
    for (int panel = 0; panel < CFTEWindowEx::kPanelCount; ++panel)
      EXPECT_EQ(Visible(window->GetPanel(panel)), panel == row.panel) << "panel " << panel;
  }

  // A page past the last is recorded and changes nothing on screen.
  window->ShowPage(7, 1);
  window->ShowPage(14, 1);
  EXPECT_EQ(window->GetCurrentPage(), 14);
  EXPECT_TRUE(Visible(window->GetPanel(CFTEWindowEx::kPanelSso)));
}

TEST_F(SignInWindowTest, ShowIsRefusedWhileTheAppModuleHidesTheInterface) {
  HidingAppAPI app;
  ModuleClassWithApp moduleClass(&app);
  RecordingSignInWindow* window = Create();

  window->ShowWindow(SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(m_hwnd));

  app.uiHidden = TRUE;
  window->ShowWindow(SW_SHOWNORMAL);
  EXPECT_FALSE(IsWindowVisible(m_hwnd)) << "a visible window is hidden when asked to show";
  window->ShowWindow(SW_SHOW);
  EXPECT_FALSE(IsWindowVisible(m_hwnd));

  app.uiHidden = FALSE;
  window->ShowWindow(SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(m_hwnd));
  window->ShowWindow(SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(m_hwnd));
  DestroyWindow(m_hwnd);
}

TEST_F(SignInWindowTest, ShowsWithoutAModuleClass) {
  ASSERT_EQ(GetYLPTUI(), nullptr);
  RecordingSignInWindow* window = Create();
  window->ShowWindow(SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(m_hwnd));
}

TEST_F(SignInWindowTest, RestoreAndCenterBringsBackAMinimisedWindow) {
  RecordingSignInWindow* window = Create();
  window->ShowWindow(SW_SHOW);
  SetWindowPos(m_hwnd, nullptr, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  window->ShowWindow(SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(m_hwnd));
  window->RestoreAndCenterWindow();
  EXPECT_FALSE(IsIconic(m_hwnd));
  RECT rc = {};
  GetWindowRect(m_hwnd, &rc);
  RECT work = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_LE(std::abs((rc.left + rc.right) - (work.left + work.right)), 1);
  EXPECT_LE(std::abs((rc.top + rc.bottom) - (work.top + work.bottom)), 1);
}

TEST_F(SignInWindowTest, NoticeIsShownOnceAndHiddenOnRequest) {
  RecordingSignInWindow* window = Create();
  DuiLib::CLabelUI* label = window->GetInactiveLogoutLabel();
  ASSERT_NE(label, nullptr);

  window->SetNoticeText(u"You were signed out after a period of inactivity.");
  window->ShowNotice(TRUE);
  EXPECT_TRUE(label->IsVisible());
  EXPECT_EQ(std::u16string(label->GetText().GetData()),
            u"You were signed out after a period of inactivity.");

  // The message was used up: showing again changes nothing, hiding clears the label.
  window->ShowNotice(TRUE);
  EXPECT_TRUE(label->IsVisible());
  window->ShowNotice(FALSE);
  EXPECT_FALSE(label->IsVisible());
  EXPECT_TRUE(label->GetText().IsEmpty());

  window->SetNoticeText(u"");
  window->ShowNotice(TRUE);
  EXPECT_FALSE(label->IsVisible()) << "an empty notice is not shown";
}

TEST_F(SignInWindowTest, RefreshMessageIsRecordedWithItsPage) {
  RecordingSignInWindow* window = Create();
  EXPECT_EQ(window->GetRefreshRequestCount(), 0);
  PostMessageW(m_hwnd, CFTEWindowEx::kMsgRefreshPage, 4, 0);
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(window->GetRefreshRequestCount(), 1);
  EXPECT_EQ(window->GetLastRefreshPage(), 4);
}

TEST_F(SignInWindowTest, EditionDropsNotificationsWhileThereIsNoPaintManager) {
  auto* window = new RecordingSignInWindow();
  DuiLib::TNotifyUI msg;
  msg.sType = u"custom";
  window->Notify(msg);
  EXPECT_EQ(window->notifications, 0) << "no window yet";

  m_hwnd =
      window->Create(nullptr, u"Sign in", kTopLevelWithMinimizeBox, WS_EX_WINDOWEDGE, 0, 0, 0, 0);
  ASSERT_TRUE(IsWindow(m_hwnd));
  window->Notify(msg);
  EXPECT_EQ(window->notifications, 1);
}

TEST_F(SignInWindowTest, DeletesItselfWhenItsWindowIsDestroyed) {
  int deleted = 0;
  Create(&deleted);
  DestroyWindow(m_hwnd);
  EXPECT_EQ(deleted, 1);
  EXPECT_FALSE(IsWindow(m_hwnd));
}

TEST_F(SignInWindowTest, ContainerCreatesTheEditionWindowAndForgetsItWhenDestroyed) {
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  ASSERT_EQ(container->GetSignInWindow(), nullptr);
  container->InitWindows();
  CFTEWindowEx* window = container->GetSignInWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_NE(dynamic_cast<CFTEWindowExQel*>(window), nullptr);
  m_hwnd = window->GetHWND();
  ASSERT_TRUE(IsWindow(m_hwnd));
  EXPECT_FALSE(IsWindowVisible(m_hwnd));

  DestroyWindow(m_hwnd);
  EXPECT_EQ(container->GetSignInWindow(), nullptr);
  EXPECT_EQ(container->GetWindowHandleByKind(2), nullptr);
}

}  // namespace
