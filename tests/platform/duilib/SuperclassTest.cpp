// A window object built on another window class (superclassing): its class keeps the
// other class's extra bytes, and what the object does not handle goes to that class's
// procedure. The paint manager reflects a child's WM_NOTIFY back to the child.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/DesktopFixture.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// Checks the path of a message through a superclassed window and through notification reflection,
// using one shared log. The base class's procedure and the window object both append a line when
// they see certain messages, so the log's order shows who was asked first. The fixture registers
// the base class and empties the log before each test, and the tests empty it again before each
// message. Distinct answers, 11 and 5, show that the result of the base procedure travels back to
// the sender.
std::vector<std::string> g_log;

// The class the object is built on: keeps a value in its extra bytes and logs what it gets.
LRESULT CALLBACK BaseProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Runs during creation, before CreateWindowExW returns. The break lets DefWindowProcW answer,
    // since a zero answer here would stop the creation.
    case WM_NCCREATE: SetWindowLongPtrW(hwnd, 0, 77); break;
    case WM_APP + 1: g_log.push_back("base app+1"); return 11;
    // Falls through to DefWindowProcW, which destroys the window on WM_CLOSE.
    case WM_CLOSE: g_log.push_back("base close"); break;
    case OCM__BASE + WM_NOTIFY: g_log.push_back("base reflected notify"); return 5;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Runs for each test and ignores the result, so finding the class already registered does no harm.
// The extra bytes must have room for the LONG_PTR that the procedure stores at offset 0.
void RegisterBase() {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = BaseProc;
  wc.cbWndExtra = sizeof(LONG_PTR);
  wc.lpszClassName = u"PtTestBaseEditor";
  RegisterClassExW(&wc);
}

class CSuperWnd : public CWindowWnd {
 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtTestSuperEditor"; }
  LPCTSTR GetSuperClassName() const override { return u"PtTestBaseEditor"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CLOSE) {
      g_log.push_back("object close");
      return 0;  // kept open, never passed on
    }
    if (message == WM_APP + 1) g_log.push_back("object app+1");
    // Leads to the base class's procedure for this window, so its answer becomes the answer here.
    return CWindowWnd::HandleMessage(message, wParam, lParam);
  }
};

class SuperclassTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    RegisterBase();
    g_log.clear();
  }
};

TEST_F(SuperclassTest, TheObjectHandlesFirstAndPassesTheRestToTheBaseClass) {
  HWND parent = pt::testing::PlainPopup({0, 0, 300, 200});
  CSuperWnd wnd;
  HWND hwnd = wnd.Create(parent, u"SourceCodeEdit", WS_CHILD, 0, 0, 0, 100, 50);
  ASSERT_NE(hwnd, nullptr);
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  ASSERT_TRUE(GetClassInfoExW(nullptr, u"PtTestSuperEditor", &wc));
  EXPECT_EQ(wc.cbWndExtra, static_cast<int>(sizeof(LONG_PTR)));
  // The object's class is a different one, so 77 is there only if WM_NCCREATE reached the base
  // procedure.
  EXPECT_EQ(GetWindowLongPtrW(hwnd, 0), 77);  // the base class saw the creation

  struct Case {
    const char* name;
    UINT message;
    LRESULT answer;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"passed on", WM_APP + 1, 11, {"object app+1", "base app+1"}},
      {"kept by the object", WM_CLOSE, 0, {"object close"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_log.clear();
    EXPECT_EQ(SendMessageW(hwnd, c.message, 0, 0), c.answer);
    EXPECT_EQ(g_log, c.log);
  }
  // The window survived WM_CLOSE because the object answered it without passing it on.
  EXPECT_TRUE(IsWindow(hwnd));
  DestroyWindow(parent);
}

TEST_F(SuperclassTest, ThePaintManagerReflectsAChildsNotificationToTheChild) {
  HWND host = pt::testing::PlainPopup({0, 0, 300, 200});
  // Created straight from the base class with no window object behind it, so the reflected message
  // lands in BaseProc.
  HWND child = CreateWindowExW(0, u"PtTestBaseEditor", u"", WS_CHILD, 0, 0, 50, 50, host, nullptr,
                               nullptr, nullptr);
  CPaintManagerUI pm;
  pm.Init(host);
  NMHDR fromChild = {child, 3, 2008};
  NMHDR fromNobody = {nullptr, 3, 2008};
  NMHDR fromHost = {host, 3, 2008};
  struct Case {
    const char* name;
    const NMHDR* header;
    bool handled;
    LRESULT answer;
    std::vector<std::string> log;
  };
  // Only a header naming the child is reflected. A null sender, the host itself and a null header
  // must be left unhandled, with the answer still 0 and nothing logged.
  const Case cases[] = {
      {.name = "from a child",
       .header = &fromChild,
       .handled = true,
       .answer = 5,
       .log = {"base reflected notify"}},
      {.name = "without a sender", .header = &fromNobody, .handled = false, .answer = 0, .log = {}},
      {.name = "from the host's own controls",
       .header = &fromHost,
       .handled = false,
       .answer = 0,
       .log = {}},
      {.name = "without a header", .header = nullptr, .handled = false, .answer = 0, .log = {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_log.clear();
    LRESULT answer = 0;
    EXPECT_EQ(pm.MessageHandler(WM_NOTIFY, 3, reinterpret_cast<LPARAM>(c.header), answer),
              c.handled);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(g_log, c.log);
  }
  // WM_NOTIFY is 0x4E and the reflection base adds 0x2000.
  EXPECT_EQ(OCM__BASE + WM_NOTIFY, 0x204E);
  DestroyWindow(host);
}

}  // namespace
