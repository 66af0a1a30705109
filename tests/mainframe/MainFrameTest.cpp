// The main window and its controller: created and shown only with the app module, its
// layout with the tab bar, and the page switch of Ctrl+Tab.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameWindow.h"
#include "mainframe/MainFrameWindowTestApi.h"
#include "support/module/MainFrameControllerTestApi.h"
#include "mainframe/ResourceIds.h"
#include "module/FakeHost.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/PTUIManager.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "quarn/Quarn.h"
#include "skarn/LoadResString.h"
#include "support/module/PluginManagerTestApi.h"
#include "support/platform/DesktopFixture.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/platform/BuildPaths.h"

namespace {

// Stands in for the phone subsystem's SIP-call plug-in manager; records what reaches it.
class RecordingSipcallPluginManager : public ptui_sipcall_plugin_manager {
 public:
  explicit RecordingSipcallPluginManager(std::vector<std::array<WPARAM, 4>>& calls)
      : m_calls(calls) {}
  void OnBuddyChanged(const WCHAR*) override {}
  void OnBuddySearchResult(const WCHAR*, int) override {}
  void OnPhoneSearchResult(const WCHAR*, int) override {}
  void InitModuleEx(WPARAM a, WPARAM b, WPARAM c, WPARAM d) override {
    m_calls.push_back({a, b, c, d});
  }
  std::u16string GetActiveCallId() override { return u""; }
  bool TransferCall(const tagCallTransferRequest&) override { return false; }

 private:
  std::vector<std::array<WPARAM, 4>>& m_calls;
};

bool UseResourceLibrary() {
  static HMODULE module =
      LoadLibraryW(pt::Utf8ToUtf16(pt::test::BinDir() + "/kWinRes.dll").c_str());
  if (!module || !QuarnStartup(module, 0)) return false;
  DuiLib::CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(module));
  return true;
}

class MainFrameTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    ASSERT_TRUE(UseResourceLibrary());
    // The page switch runs through the hub, which an earlier module's shutdown closed.
    ASSERT_TRUE(CNotificationCenter::GetInstance()->CreateHubWindow(nullptr));
    SetPTUIManager(new CPTUIManager());
  }
  void TearDown() override {
    controller.DestroyMainFrame();
    DeletePTUIManager();
    CNotificationCenter::GetInstance()->Close();
    DesktopFixture::TearDown();
  }
  void UseAppModule() { GetPTUIManager()->SetPTAppAPI(&app); }
  CMainFrameWindow* Open() {
    UseAppModule();
    EXPECT_EQ(controller.OpenMainFrame(), 1);
    return controller.GetMainFrameWindow();
  }
  static bool Visible(HWND hwnd) { return IsWindow(hwnd) && IsWindowVisible(hwnd); }

  ptui_test::FakeAppAPI app;
  CMainFrameController controller;
};

TEST_F(MainFrameTest, NothingToDoBeforeThereIsAWindow) {
  EXPECT_EQ(controller.GetControllerId(), 1u);
  EXPECT_EQ(controller.GetOwner(), nullptr);
  EXPECT_EQ(controller.GetMainFrameHwnd(), nullptr);
  EXPECT_EQ(controller.ShowMainFrame(), 0);
  EXPECT_EQ(controller.HideMainFrame(), 0);
  EXPECT_EQ(controller.MinimizeMainFrame(), 0);
  EXPECT_EQ(controller.BringMainFrameToTop(), 0);
  controller.SwitchPage(true);
  EXPECT_FALSE(controller.IsSearchDetailVisible());
  EXPECT_EQ(CMainFrameControllerTestApi::IsHiddenByHost(controller), 0);
  controller.SetHiddenByHost(1);
  EXPECT_EQ(CMainFrameControllerTestApi::IsHiddenByHost(controller), 1);
}

TEST_F(MainFrameTest, OpeningWithoutTheAppModuleCreatesButDoesNotShow) {
  EXPECT_EQ(controller.OpenMainFrame(), 0);
  HWND hwnd = controller.GetMainFrameHwnd();
  ASSERT_TRUE(IsWindow(hwnd));
  EXPECT_FALSE(IsWindowVisible(hwnd));

  UseAppModule();
  EXPECT_EQ(controller.OpenMainFrame(), 1);
  EXPECT_EQ(controller.GetMainFrameHwnd(), hwnd) << "the same window is shown";
  EXPECT_TRUE(Visible(hwnd));
}

TEST_F(MainFrameTest, WindowHasItsClassStyleTitleAndLayout) {
  CMainFrameWindow* window = Open();
  ASSERT_NE(window, nullptr);
  HWND hwnd = window->GetHWND();
  WCHAR text[64] = {};
  GetClassNameW(hwnd, text, 64);
  EXPECT_EQ(std::u16string(text), u"TKPTMainFrmWndClassEx");
  // The system adds WS_CLIPSIBLINGS to every overlapped window.
  EXPECT_EQ(
      static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)) & ~(WS_VISIBLE | WS_CLIPSIBLINGS),
      0x02CF0000u);
  GetWindowTextW(hwnd, text, 64);
  EXPECT_EQ(std::u16string(text), std::u16string(Skarn::LoadResStringEx(2033)));
  EXPECT_EQ(GetPropW(hwnd, u"KAVOIMWND"), reinterpret_cast<HANDLE>(1));

  ASSERT_NE(CMainFrameWindowTestApi::GetTabBar(*window), nullptr);
  ASSERT_NE(CMainFrameWindowTestApi::GetPageLayout(*window), nullptr);
  const struct {
    const char16_t* name;
    const char16_t* panel;
    UINT label;
  } tabs[] = {{u"tbtn_home", u"panel_home", 12179},
              {u"tbtn_chats", u"panel_chat", 2086},
              {u"tbtn_sipcall", u"panel_phone", 12181},
              {u"tbtn_mymeeting", u"panel_mettings", 12180},
              {u"tbtn_contacts", u"panel_contacts", 13061}};
  DuiLib::CPaintManagerUI* pm = window->GetPaintManager();
  for (int page = 1; page <= 5; ++page) {
    SCOPED_TRACE(page);
    const auto& tab = tabs[page - 1];
    DuiLib::COptionUI* button = window->GetTabButton(page);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button, pm->FindControl(tab.name));
    EXPECT_EQ(CMainFrameWindowTestApi::GetTabBar(*window)->GetItemIndex(button), page - 1);
    EXPECT_EQ(std::u16string(button->GetText().GetData()),
              std::u16string(Skarn::LoadResStringEx(tab.label)));
    EXPECT_FALSE(button->GetText().IsEmpty());
    EXPECT_EQ(
        CMainFrameWindowTestApi::GetPageLayout(*window)->GetItemIndex(pm->FindControl(tab.panel)),
        page - 1);
  }
  EXPECT_EQ(window->GetSelectedTabPage(), 1);
  EXPECT_EQ(CMainFrameWindowTestApi::GetPageLayout(*window)->GetCurSel(), 0);
}

TEST_F(MainFrameTest, PageSwitchMovesForwardAndBackAndWraps) {
  CMainFrameWindow* window = Open();
  ASSERT_NE(window, nullptr);
  window->GetTabButton(3)->SetVisible(false);  // a hidden tab is passed over
  const struct {
    const char* name;
    bool forward;
    int page;
  } steps[] = {
      {"home to chat", true, 2},
      {"past the hidden phone tab", true, 4},
      {"to contacts", true, 5},
      {"wraps to home", true, 1},
      {"back wraps to contacts", false, 5},
      {"back to meetings", false, 4},
      {"back past phone", false, 2},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    controller.SwitchPage(step.forward);
    EXPECT_EQ(window->GetSelectedTabPage(), step.page);
    EXPECT_EQ(CMainFrameWindowTestApi::GetPageLayout(*window)->GetCurSel(), step.page - 1);
    EXPECT_EQ(controller.GetCurrentPage(), step.page);
  }
  EXPECT_TRUE(window->GetPaintManager()->IsFocusIndicatorOn());
}

TEST_F(MainFrameTest, ShowHideMinimiseAndRaise) {
  CMainFrameWindow* window = Open();
  ASSERT_NE(window, nullptr);
  HWND hwnd = window->GetHWND();

  EXPECT_EQ(controller.MinimizeMainFrame(), 1);
  EXPECT_TRUE(IsIconic(hwnd));
  EXPECT_EQ(controller.BringMainFrameToTop(), 1);
  EXPECT_FALSE(IsIconic(hwnd));

  EXPECT_EQ(controller.HideMainFrame(), 1);
  EXPECT_FALSE(IsWindowVisible(hwnd));
  EXPECT_EQ(controller.HideMainFrame(), 0) << "already hidden";
  EXPECT_EQ(controller.MinimizeMainFrame(), 0);
  EXPECT_EQ(controller.BringMainFrameToTop(), 0);

  EXPECT_EQ(controller.ShowMainFrame(), 1);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(GetForegroundWindow(), hwnd);
}

TEST_F(MainFrameTest, ShutdownDestroysTheWindowAndAReopenStartsOnTheLastPage) {
  CMainFrameWindow* window = Open();
  ASSERT_NE(window, nullptr);
  controller.SwitchPage(true);
  CNotificationCenter::GetInstance()->SendNotification(kNotifyModuleUninit1, 0, 0);
  EXPECT_EQ(controller.GetMainFrameHwnd(), nullptr);
  EXPECT_EQ(controller.GetMainFrameWindow(), nullptr);

  window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetSelectedTabPage(), 2);
  EXPECT_EQ(CMainFrameWindowTestApi::GetPageLayout(*window)->GetCurSel(), 1);
}

TEST_F(MainFrameTest, BuildingTheWindowStartsThePluginWithTheWindowAndTheBuildersValues) {
  std::vector<std::array<WPARAM, 4>> calls;
  // The registry owns the double from here and deletes it in TearDown.
  ASSERT_EQ(PluginManagerTestApi::ReplaceSipcallPluginManager(
                GetPTUIPluginManager(), new RecordingSipcallPluginManager(calls)),
            nullptr);
  CMainFrameWindow* window = Open();
  ASSERT_NE(window, nullptr);
  DuiLib::CPaintManagerUI* pm = window->GetPaintManager();
  ASSERT_EQ(calls.size(), 1u) << "once, when the layout is built";
  EXPECT_EQ(calls[0][0], reinterpret_cast<WPARAM>(window->GetHWND()));
  EXPECT_EQ(calls[0][1], reinterpret_cast<WPARAM>(pm->GetRoot()));
  EXPECT_EQ(calls[0][2], static_cast<WPARAM>(mainframe_res::kLayoutMainFrame));
  EXPECT_EQ(calls[0][3], reinterpret_cast<WPARAM>(pm));
  // Showing the window again builds nothing; a layout built into the window later (as the
  // pages' panels are) does not start the plug-in again.
  controller.HideMainFrame();
  controller.ShowMainFrame();
  DuiLib::CDialogBuilder builder;
  ASSERT_NE(builder.Create(
                u"<HorizontalLayout name=\"row\"/>", nullptr, &controller, pm,
                static_cast<DuiLib::CControlUI*>(CMainFrameWindowTestApi::GetPageLayout(*window))),
            nullptr);
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
