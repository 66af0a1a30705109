// The embedded web sign-in host on the simulated app module's browser: its windows, the
// browser's life, the pages that show it, the stored window size of page 1, the sizes it
// follows and the backend's notifications that refresh it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SignInFixture.h"
#include "account/FTEWindowExTestApi.h"
#include "account/LoginFBDlgTestApi.h"
#include "account/signin/FTEWindowEx.h"
#include "account/signin/LoginFBDlg.h"
#include "sim/SimScript.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

SIZE OuterSize(HWND hwnd) {
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}
SIZE ClientSize(HWND hwnd) {
  RECT rc{};
  GetClientRect(hwnd, &rc);
  return SIZE{rc.right, rc.bottom};
}
bool SameSize(SIZE a, SIZE b) { return a.cx == b.cx && a.cy == b.cy; }

class WebSignInHostTest : public pt::test::SignInFixture {
 protected:
  void SetUp() override {
    SignInFixture::SetUp();
    Provider()->ShowMainWindow(0, 0, 0);
    Pump();
  }
  CLoginFBDlg* HostDlg() { return CFTEWindowExTestApi::GetWebHost(Window()); }
  const sim::CallLog& BrowserCalls() { return Host().App().WebLogin().Calls(); }
  HWND Browser() { return Host().App().WebLogin().GetBrowserWindow(); }
  // The web sign-in as the embedded single sign-on starts it: the host made, the browser
  // prepared and activated; the browser's report shows page 1.
  void StartWebSignIn() {
    if (!HostDlg()->IsWindow()) {
      ASSERT_TRUE(HostDlg()->Create(Hwnd(), RECT{}));
    }
    ASSERT_TRUE(HostDlg()->PrepareBrowser());
    HostDlg()->ActivateBrowser();
    Pump();
    ASSERT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 1);
  }
  std::u16string Stored() {
    Vrel::CStringW text;
    return CFTEWindowEx::ReadSignInWindowSize(text) ? std::u16string(text.GetString())
                                                    : std::u16string();
  }
  bool Resizable() { return (GetWindowLongW(Hwnd(), GWL_STYLE) & WS_THICKFRAME) != 0; }
  // The host covers the sign-in window's client area, the child the host's, the browser the
  // child's.
  void ExpectNested() {
    HWND child = HostDlg()->GetChildWindow();
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(SameSize(OuterSize(HostDlg()->m_hWnd), ClientSize(Hwnd())));
    EXPECT_TRUE(SameSize(OuterSize(child), ClientSize(HostDlg()->m_hWnd)));
    ASSERT_NE(Browser(), nullptr);
    EXPECT_EQ(GetParent(Browser()), child);
    EXPECT_TRUE(SameSize(OuterSize(Browser()), ClientSize(child)));
  }
};

TEST_F(WebSignInHostTest, HostWindowsAndTheBrowserInsideThem) {
  ASSERT_TRUE(HostDlg()->Create(Hwnd(), RECT{}));
  EXPECT_EQ(GetParent(HostDlg()->m_hWnd), Hwnd());
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(HostDlg()->m_hWnd, GWL_STYLE)) & 0x46000000u,
            0x46000000u);
  HWND child = HostDlg()->GetChildWindow();
  ASSERT_NE(child, nullptr);
  WCHAR title[64] = {};
  GetWindowTextW(child, title, 64);
  EXPECT_EQ(std::u16string(title), u"TKFBWndHelper");
  EXPECT_EQ(GetParent(child), HostDlg()->m_hWnd);
  EXPECT_TRUE(IsWindowVisible(child) || !IsWindowVisible(HostDlg()->m_hWnd));

  StartWebSignIn();
  WCHAR cls[64] = {};
  GetClassNameW(Browser(), cls, 64);
  EXPECT_EQ(std::u16string(cls), u"SimWebBrowser");
  EXPECT_TRUE(IsWindowVisible(HostDlg()->m_hWnd)) << "page 1 shows the host";
  EXPECT_TRUE(Resizable());
  ExpectNested();
  // Preparing again keeps the browser there is.
  HWND browser = Browser();
  EXPECT_TRUE(HostDlg()->PrepareBrowser());
  EXPECT_EQ(Browser(), browser);
}

// A browser that cannot show a page yet is no prepared browser, and activating nothing
// reports nothing.
TEST_F(WebSignInHostTest, BrowserNotReadyIsNotPrepared) {
  EXPECT_FALSE(HostDlg()->PrepareBrowser()) << "no host window, no browser";
  ASSERT_TRUE(HostDlg()->Create(Hwnd(), RECT{}));
  Host().App().WebLogin().ready = false;
  EXPECT_FALSE(HostDlg()->PrepareBrowser());
  EXPECT_NE(Browser(), nullptr) << "the browser was asked for";
  Host().App().WebLogin().ready = true;
  EXPECT_TRUE(HostDlg()->PrepareBrowser());
  EXPECT_EQ(BrowserCalls().Lines(), (std::vector<std::string>{"CreateBrowser(window)"}));
}

TEST_F(WebSignInHostTest, OnlyTheWebPagesShowTheHostWithAResizableFrame) {
  StartWebSignIn();
  for (int page : {2, 3, 4, 0, 5, 1, 7, 6}) {
    Window()->ShowPage(page, 1);
    const bool web = page >= 1 && page <= 3;
    EXPECT_EQ(IsWindowVisible(HostDlg()->m_hWnd) != FALSE, web) << "page " << page;
    EXPECT_EQ(Resizable(), web) << "page " << page;
    EXPECT_EQ((GetWindowLongW(Hwnd(), GWL_STYLE) & WS_MAXIMIZEBOX) != 0, web) << "page " << page;
  }
}

TEST_F(WebSignInHostTest, PageOneTakesOnlyAStoredSizeOfTwoWholePositiveNumbers) {
  struct Row {
    std::u16string stored;
    bool applied;
    LONG width;
    LONG height;
  };
  const Row rows[] = {
      {u"1280 , 720", true, 1280, 720},
      {u"\t900,\t640 ", true, 900, 640},
      {u",1000,,700,", true, 1000, 700},  // empty pieces are dropped
      {u"2500,1500", true, 1920, 1040},   // cut to the work area
      {u"800", false, 0, 0},
      {u"1,2,3", false, 0, 0},
      {u"abc,def", false, 0, 0},
      {u"0,0", false, 0, 0},
      {u"-640,480", false, 0, 0},
      {u"+640,480", false, 0, 0},
      {u"640.5,480", false, 0, 0},
      {u"640,480px", false, 0, 0},
      {u"99999999999,480", false, 0, 0},
      {u"", false, 0, 0},
  };
  StartWebSignIn();
  for (const Row& row : rows) {
    Window()->ShowPage(4, 1);
    const SIZE before = OuterSize(Hwnd());
    CFTEWindowEx::WriteSignInWindowSize(row.stored.c_str());
    Window()->ShowPage(1, 1);
    const SIZE now = OuterSize(Hwnd());
    if (row.applied) {
      EXPECT_EQ(now.cx, row.width) << pt::Utf16ToUtf8(row.stored);
      EXPECT_EQ(now.cy, row.height) << pt::Utf16ToUtf8(row.stored);
      RECT rc{};
      GetWindowRect(Hwnd(), &rc);
      EXPECT_GE(rc.left, 0) << "centred on the work area";
      EXPECT_LE(rc.right, 1920);
      EXPECT_LE(rc.bottom, 1040);
    } else {
      EXPECT_TRUE(SameSize(now, before)) << pt::Utf16ToUtf8(row.stored) << " keeps the size";
    }
    ExpectNested();
  }
}

TEST_F(WebSignInHostTest, SizeIsStoredOnlyWhileTheFrameIsResizable) {
  StartWebSignIn();
  SetWindowPos(Hwnd(), nullptr, 0, 0, 900, 640, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(Stored(), u"900,640");
  ExpectNested();
  // Minimising reports the icon's size, which is not the window's.
  ShowWindow(Hwnd(), SW_MINIMIZE);
  ShowWindow(Hwnd(), SW_RESTORE);
  EXPECT_EQ(Stored(), u"900,640");

  Window()->ShowPage(4, 1);
  SetWindowPos(Hwnd(), nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(Stored(), u"900,640") << "the e-mail page's frame is fixed";
  // Making the frame resizable again does not take the e-mail page's size for the stored one.
  Window()->ShowPage(1, 1);
  EXPECT_EQ(Stored(), u"900,640");
  EXPECT_TRUE(SameSize(OuterSize(Hwnd()), SIZE{900, 640}));
}

TEST_F(WebSignInHostTest, CloseHidesAndDestroysTheHostAndClosesTheBrowser) {
  StartWebSignIn();
  HWND host = HostDlg()->m_hWnd;
  HWND child = HostDlg()->GetChildWindow();
  SendMessageW(host, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(host));
  EXPECT_FALSE(IsWindow(child));
  EXPECT_EQ(CLoginFBDlgTestApi::GetChild(*HostDlg()), nullptr);
  EXPECT_EQ(Browser(), nullptr);
  ASSERT_FALSE(BrowserCalls().Lines().empty());
  EXPECT_EQ(BrowserCalls().Lines().back(), "CloseBrowser()");
  EXPECT_TRUE(IsWindow(Hwnd())) << "the sign-in window stays";
  // Without a host the other pages still take the fixed frame back.
  Window()->ShowPage(4, 1);
  EXPECT_FALSE(Resizable());

  // The next web sign-in makes the windows and the browser again.
  StartWebSignIn();
  EXPECT_TRUE(IsWindow(HostDlg()->m_hWnd));
  ExpectNested();
}

TEST_F(WebSignInHostTest, SignInWindowsDestructionTakesTheHostAndTheBrowser) {
  StartWebSignIn();
  HWND host = HostDlg()->m_hWnd;
  DestroyWindow(Hwnd());
  Pump();
  EXPECT_FALSE(IsWindow(host));
  ASSERT_FALSE(BrowserCalls().Lines().empty());
  EXPECT_EQ(BrowserCalls().Lines().back(), "CloseBrowser()");
}

// Each row starts on a page of the size the notification leads to, so no resize attaches
// the browser on its own: only the re-attaching notifications do.
TEST_F(WebSignInHostTest, BackendNotificationsRefreshAndReattachTheBrowser) {
  struct Row {
    const char* name;
    int startPage;
    int event;
    LPARAM value;
    int page;
    bool attached;
  };
  const Row rows[] = {
      {.name = "web page shown",
       .startPage = 3,
       .event = 6,
       .value = 0,
       .page = 3,
       .attached = true},
      {.name = "web sign-in back to the form",
       .startPage = 4,
       .event = 16,
       .value = 0,
       .page = 4,
       .attached = false},
      {.name = "browser failed",
       .startPage = 5,
       .event = 15,
       .value = 1,
       .page = 6,
       .attached = false},
  };
  StartWebSignIn();
  for (const Row& row : rows) {
    Window()->ShowPage(row.startPage, 1);
    const size_t before = BrowserCalls().Lines().size();
    Host().Script().AppEvent(row.event, row.value);
    Pump();
    EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), row.page) << row.name;
    const auto& lines = BrowserCalls().Lines();
    bool attached = false;
    for (size_t i = before; i < lines.size(); ++i) attached |= lines[i] == "AttachBrowser(window)";
    EXPECT_EQ(attached, row.attached) << row.name;
  }
  // The browser's report brings page 1 back with the browser filling the host.
  Host().Script().AppEvent(15, 0);
  Pump();
  EXPECT_EQ(CFTEWindowExTestApi::GetCurrentPage(Window()), 1);
  EXPECT_TRUE(IsWindowVisible(HostDlg()->m_hWnd));
  ExpectNested();
}

TEST_F(WebSignInHostTest, DpiChangeRescalesTheHostAndItsChild) {
  StartWebSignIn();
  EXPECT_EQ(HostDlg()->GetScaleFactor(), 100);
  pt::testing::SetScreenDpi(0, 192);
  Pump();
  EXPECT_EQ(HostDlg()->GetScaleFactor(), 200);
  ASSERT_NE(CLoginFBDlgTestApi::GetChild(*HostDlg()), nullptr);
  EXPECT_EQ(CLoginFBDlgTestApi::GetChild(*HostDlg())->GetScaleFactor(), 200);
  ExpectNested();
  pt::testing::SetScreenDpi(0, 96);
  Pump();
  EXPECT_EQ(CLoginFBDlgTestApi::GetChild(*HostDlg())->GetScaleFactor(), 100);
  ExpectNested();
}

}  // namespace
