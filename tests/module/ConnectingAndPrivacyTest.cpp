// The direct-share connecting window and the privacy notice the container builds itself, and
// what sign-out and Uninit do with all five of its waiting windows.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "account/AccountUIManager.h"
#include "account/signin/FTEWindowEx.h"
#include "account/dialogs/CommonConnectingWnd.h"
#include "account/dialogs/ConnectingWnd.h"
#include "meetings/dialogs/WaitingBOAnimationWnd.h"
#include "meetings/dialogs/WaitingPromoteWndEx.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "skarn/Skarn.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiFind.h"
#include "testing/Desktop.h"
#include "testing/Shell.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/module/WndContainerTestApi.h"

namespace {

class ConnectingAndPrivacyTest : public pt::test::ModuleFixture {
 protected:
  CYLWndContainer* container = CYLWndContainer::GetInstance();

  static std::u16string TextOf(HWND hwnd) {
    WCHAR buffer[256] = {};
    GetWindowTextW(hwnd, buffer, 256);
    return buffer;
  }
  // The direct-share requests the conference side received, as their command codes.
  std::vector<std::u16string> ShareCommands() {
    std::vector<std::u16string> commands;
    for (const auto& request : Host().Conf().Requests())
      if (request.name == "SendDirectShareCommand") commands.push_back(request.text);
    return commands;
  }
  HWND Notice() {
    Skarn::CGDPRWnd* notice = CYLWndContainerTestApi::GetPrivacyNoticeWnd(*container);
    return notice ? notice->GetHWND() : nullptr;
  }
};

TEST_F(ConnectingAndPrivacyTest, ConnectingWindowIsBuiltOnceAndReused) {
  container->ShowConnectingWnd();
  CConnectingWnd* first = CYLWndContainerTestApi::GetConnectingWnd(*container);
  ASSERT_NE(first, nullptr);
  HWND hwnd = first->GetHWND();
  ASSERT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(TextOf(hwnd), std::u16string(Skarn::LoadResStringEx(12129, -1)));
  EXPECT_EQ(std::u16string(pt::test::UiFindControl(hwnd, u"lb_waitinginfo")->GetText()),
            std::u16string(Skarn::LoadResStringEx(2010, -1)));
  EXPECT_NE(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_NE(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
  EXPECT_EQ(GetPropW(hwnd, u"KAVOIMWND"), reinterpret_cast<HANDLE>(1));
  EXPECT_EQ(GetWindow(hwnd, GW_OWNER), nullptr);

  ShowWindow(hwnd, SW_HIDE);
  container->ShowConnectingWnd();
  EXPECT_EQ(CYLWndContainerTestApi::GetConnectingWnd(*container), first);
  EXPECT_EQ(first->GetHWND(), hwnd);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(pt::test::UiCountWindowsByClass(u"kConnectingWndClass"), 1);

  // Closed by the direct-share code: the window goes, the object stays for the next show.
  container->CloseConnectingWnd();
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(CYLWndContainerTestApi::GetConnectingWnd(*container), first);
  container->ShowConnectingWnd();
  EXPECT_TRUE(IsWindowVisible(first->GetHWND()));
  EXPECT_TRUE(ShareCommands().empty());  // closing it from the code stops nothing
}

TEST_F(ConnectingAndPrivacyTest, TheUserClosingItStopsAShareThatStillRuns) {
  struct Row {
    const char* name;
    int state;
    std::vector<std::u16string> sent;
  };
  const Row rows[] = {
      {"no share", 0, {}},
      {"share ended", 50, {}},
      {"share connecting", 3, {u"10"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t before = ShareCommands().size();
    Host().Script().SetShareState(row.state);
    container->ShowConnectingWnd();
    HWND hwnd = CYLWndContainerTestApi::GetConnectingWnd(*container)->GetHWND();
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(hwnd));  // the close goes on in every case
    const std::vector<std::u16string> all = ShareCommands();
    std::vector<std::u16string> sent(all.begin() + static_cast<long>(before), all.end());
    EXPECT_EQ(sent, row.sent);
  }
  // The backend ended the share it was told to stop.
  EXPECT_EQ(Host().Conf().GetMeetingSubState(), 0);
}

TEST_F(ConnectingAndPrivacyTest, TheAppModuleRaisesTheNoticeAndAcceptingTellsItsConfirmer) {
  SignInToMainWindow();
  Host().Script().PrivacyNotice(u"https://example.com/terms", u"https://example.com/privacy");
  Pump();
  HWND hwnd = Notice();
  ASSERT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(FindWindowW(Skarn::CGDPRWnd::kClassName, nullptr), hwnd);
  // The app module passes the second address first.
  EXPECT_EQ(std::u16string(CYLWndContainerTestApi::GetPrivacyNoticeWnd(*container)->GetFirstUrl()),
            u"https://example.com/privacy");
  EXPECT_EQ(std::u16string(CYLWndContainerTestApi::GetPrivacyNoticeWnd(*container)->GetSecondUrl()),
            u"https://example.com/terms");
  EXPECT_EQ(CYLWndContainerTestApi::GetPrivacyNoticeWnd(*container)->GetGDPRMsgType(), 1);
  EXPECT_EQ(TextOf(hwnd), std::u16string(Skarn::LoadResStringEx(2032, -1)));
  EXPECT_EQ(GetWindow(hwnd, GW_OWNER), nullptr);
  EXPECT_FALSE(IsWindowVisible(container->GetMainFrameHwnd()));

  pt::testing::PressKey(hwnd, VK_RETURN);
  Pump();
  EXPECT_FALSE(IsWindow(hwnd));
  ASSERT_EQ(Host().App().ConsentAnswers().size(), 1u);
  EXPECT_EQ(Host().App().ConsentAnswers()[0], std::make_pair(1, true));
}

TEST_F(ConnectingAndPrivacyTest, DecliningOrClosingTheNoticeAnswersNoOnce) {
  struct Row {
    const char* name;
    void (*act)(HWND);
  };
  const Row rows[] = {
      {"Escape", [](HWND hwnd) { SendMessageW(hwnd, WM_KEYDOWN, VK_ESCAPE, 0); }},
      {"close", [](HWND hwnd) { SendMessageW(hwnd, WM_CLOSE, 0, 0); }},
      {"the caption's close box",
       [](HWND hwnd) { EXPECT_TRUE(pt::testing::UserClickCaptionBox(hwnd, HTCLOSE)); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t before = Host().App().ConsentAnswers().size();
    container->ShowPrivacyNoticeWnd(u"https://a.example", u"");
    HWND hwnd = Notice();
    ASSERT_TRUE(IsWindowVisible(hwnd));
    // A link without an address is not offered.
    EXPECT_TRUE(pt::test::UiFindControl(hwnd, u"lnk_first")->IsVisible());
    EXPECT_FALSE(pt::test::UiFindControl(hwnd, u"lnk_second")->IsVisible());
    // One close control: the caption's close box, not a second one of the notice's own.
    EXPECT_TRUE(Skarn::HasCaptionCloseBox(hwnd));
    EXPECT_FALSE(pt::test::UiFindControl(hwnd, u"btn_close")->IsVisible());
    row.act(hwnd);
    Pump();
    EXPECT_FALSE(IsWindow(hwnd));
    ASSERT_EQ(Host().App().ConsentAnswers().size(), before + 1);
    EXPECT_EQ(Host().App().ConsentAnswers().back(), std::make_pair(1, false));
  }
}

TEST_F(ConnectingAndPrivacyTest, NoSecondNoticeWhileOneShows) {
  container->ShowPrivacyNoticeWnd(u"https://a.example", u"https://b.example");
  Skarn::CGDPRWnd* first = CYLWndContainerTestApi::GetPrivacyNoticeWnd(*container);
  HWND hwnd = Notice();
  ASSERT_TRUE(IsWindowVisible(hwnd));
  container->ShowPrivacyNoticeWnd(u"https://c.example", u"https://d.example");
  EXPECT_EQ(CYLWndContainerTestApi::GetPrivacyNoticeWnd(*container), first);
  EXPECT_EQ(Notice(), hwnd);
  EXPECT_EQ(std::u16string(first->GetFirstUrl()), u"https://a.example");
  EXPECT_EQ(pt::test::UiCountWindowsByClass(Skarn::CGDPRWnd::kClassName), 1);

  // A hidden window of the notice's class still counts as a notice shown (FindWindowW finds
  // hidden windows too), so the container's own hidden notice stops a new one as well.
  ShowWindow(hwnd, SW_HIDE);
  container->ShowPrivacyNoticeWnd(u"https://c.example", u"https://d.example");
  EXPECT_EQ(CYLWndContainerTestApi::GetPrivacyNoticeWnd(*container), first);
}

TEST_F(ConnectingAndPrivacyTest, AnotherNoticeOfTheClientOrNoConfirmerShowsNothing) {
  // Another part of the client shows its notice in a window of the same class.
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = Skarn::CGDPRWnd::kClassName;
  RegisterClassW(&wc);
  HWND other = CreateWindowExW(0, Skarn::CGDPRWnd::kClassName, u"", WS_POPUP, 0, 0, 10, 10, nullptr,
                               nullptr, nullptr, nullptr);
  ASSERT_TRUE(IsWindow(other));
  container->ShowPrivacyNoticeWnd(u"https://a.example", u"https://b.example");
  EXPECT_EQ(CYLWndContainerTestApi::GetPrivacyNoticeWnd(*container), nullptr);
  DestroyWindow(other);
  UnregisterClassW(Skarn::CGDPRWnd::kClassName, nullptr);

  // The app module asks for no consent.
  Host().Script().SetConsentAsked(0);
  container->ShowPrivacyNoticeWnd(u"https://a.example", u"https://b.example");
  EXPECT_EQ(CYLWndContainerTestApi::GetPrivacyNoticeWnd(*container), nullptr);
  EXPECT_TRUE(Host().App().ConsentAnswers().empty());
}

TEST_F(ConnectingAndPrivacyTest, SignOutHidesTheNoticeAndShowsTheSignInWindow) {
  SignInToMainWindow();
  container->ShowPrivacyNoticeWnd(u"https://a.example", u"https://b.example");
  HWND hwnd = Notice();
  ASSERT_TRUE(IsWindowVisible(hwnd));
  CAccountUIManager manager;
  manager.SignOut(u"");
  Pump();
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_FALSE(IsWindowVisible(hwnd));
  EXPECT_TRUE(IsWindowVisible(container->GetSignInWindow()->GetHWND()));
}

// Records the class of each window of the desktop as it gets WM_DESTROY.
std::vector<std::u16string>* g_destroyed = nullptr;
std::map<HWND, WNDPROC>* g_procs = nullptr;

LRESULT CALLBACK RecordDestroy(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WNDPROC proc = (*g_procs)[hwnd];
  if (msg == WM_DESTROY) {
    WCHAR name[128] = {};
    GetClassNameW(hwnd, name, 128);
    g_destroyed->push_back(name);
  }
  return CallWindowProcW(proc, hwnd, msg, wParam, lParam);
}

TEST_F(ConnectingAndPrivacyTest, SignOutKeepsAllFiveAndUninitDestroysThemInTableOrder) {
  container->ShowCommonConnectingWnd(u"");
  container->ShowPrivacyNoticeWnd(u"https://a.example", u"https://b.example");
  container->ShowConnectingWnd();
  container->ShowWaitingBOAnimationWnd(0, 1);
  container->ShowWaitingPromoteWnd(0);
  const std::vector<HWND> windows = {
      CYLWndContainerTestApi::GetWaitingPromoteWnd(*container)->GetHWND(),
      CYLWndContainerTestApi::GetWaitingBOAnimationWnd(*container)->GetHWND(),
      CYLWndContainerTestApi::GetConnectingWnd(*container)->GetHWND(),
      Notice(),
      container->GetCommonConnectingWnd()->GetHWND(),
  };
  CNotificationCenter::GetInstance()->SendNotification(kNotifySignedOut, 0, 0);
  Pump();
  for (HWND hwnd : windows) EXPECT_TRUE(IsWindowVisible(hwnd));

  std::vector<std::u16string> destroyed;
  std::map<HWND, WNDPROC> procs;
  g_destroyed = &destroyed;
  g_procs = &procs;
  for (HWND hwnd : windows)
    procs[hwnd] = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordDestroy)));
  container->DestroyAll();
  g_destroyed = nullptr;
  g_procs = nullptr;
  const std::vector<std::u16string> order = {u"kWaitPromoteWndClass", u"kWaitingBOAnimationWnd",
                                             u"kConnectingWndClass", Skarn::CGDPRWnd::kClassName,
                                             u"kCommonConnectingWndClass"};
  EXPECT_EQ(destroyed, order);
  EXPECT_EQ(CYLWndContainerTestApi::GetConnectingWnd(*container), nullptr);
  EXPECT_EQ(CYLWndContainerTestApi::GetPrivacyNoticeWnd(*container), nullptr);
  EXPECT_EQ(container->GetCommonConnectingWnd(), nullptr);
  EXPECT_TRUE(Host().App().ConsentAnswers().empty());  // destroyed, not answered
}

}  // namespace
