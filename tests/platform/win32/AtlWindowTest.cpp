// Native windows implemented by objects: each message goes to the object's message map,
// what it leaves goes to the default procedure, the object hears the window's last message,
// and an object that goes first lets go of its window.

#include <string>
#include <vector>

#include "support/platform/DesktopFixture.h"
#include "win32/Atl.h"

namespace pt::testing {
namespace {

// Handles WM_CLOSE when asked to (keeping the window), records the messages it saw and
// whether a current message was there while it ran.
class CRecordingImpl : public ATL::CWindowImplRoot<ATL::CWindow> {
 public:
  // Every message is recorded before any is answered, so seen also holds the ones left to the
  // default procedure by the FALSE at the end.
  BOOL ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM, LPARAM, LRESULT& lResult,
                            DWORD dwMsgMapID) override {
    seen.push_back(uMsg);
    // The flag can go from true to false but not back, so one mismatch among many messages still
    // shows when a test reads it at the end. The null test comes first because the next terms read
    // through the pointer.
    currentMatched = currentMatched && m_pCurrentMsg && m_pCurrentMsg->message == uMsg &&
                     m_pCurrentMsg->hwnd == hWnd && m_hWnd == hWnd;
    if (dwMsgMapID == 0 && uMsg == WM_CLOSE && keepOnClose) {
      lResult = 0;
      return TRUE;
    }
    if (uMsg == WM_USER) {
      lResult = 42;
      return TRUE;
    }
    return FALSE;
  }
  // Both handles are copied here because a check after the call could not tell whether m_hWnd was
  // already cleared when this ran.
  void OnFinalMessage(HWND hWnd) override {
    finalFor = hWnd;
    handleAtFinal = m_hWnd;
  }
  // The default name is the same for every object, so several objects share one window class and
  // messages must be told apart by window. A second call on an object that still has its window
  // gives null.
  HWND Make(LPCWSTR className = u"ATL:TestRecording") {
    return CreateImplWindow(className, nullptr, RECT{10, 20, 110, 70}, u"impl", WS_POPUP, 0);
  }
  bool Saw(UINT msg) const {
    for (UINT m : seen)
      if (m == msg) return true;
    return false;
  }

  bool keepOnClose = false;
  bool currentMatched = true;
  std::vector<UINT> seen;
  HWND finalFor = nullptr;
  // Starts as a value that is not null, so the later comparison with nullptr passes only if
  // OnFinalMessage really ran.
  HWND handleAtFinal = reinterpret_cast<HWND>(1);
};

class AtlWindowTest : public DesktopFixture {};

TEST_F(AtlWindowTest, MessagesReachTheMapAndTheRestTheDefault) {
  CRecordingImpl impl;
  HWND hwnd = impl.Make();
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(impl.m_hWnd, hwnd);
  EXPECT_TRUE(impl.Saw(WM_CREATE)) << "bound before CreateWindowExW returned";
  WCHAR name[64] = {};
  GetClassNameW(hwnd, name, 64);
  EXPECT_EQ(std::u16string(name), u"ATL:TestRecording");
  RECT rc{};
  impl.GetWindowRect(&rc);
  EXPECT_EQ((std::vector<LONG>{rc.left, rc.top, rc.right, rc.bottom}),
            (std::vector<LONG>{10, 20, 110, 70}));

  EXPECT_EQ(impl.SendMessage(WM_USER), 42);
  EXPECT_EQ(impl.m_pCurrentMsg, nullptr) << "between messages there is none";
  EXPECT_TRUE(impl.currentMatched);

  // The same message is sent twice with the flag changed between, so the map's answer alone
  // decides whether the window survives.
  impl.keepOnClose = true;
  impl.SendMessage(WM_CLOSE);
  EXPECT_TRUE(IsWindow(hwnd)) << "the map handled it";
  impl.keepOnClose = false;
  impl.SendMessage(WM_CLOSE);
  EXPECT_FALSE(IsWindow(hwnd)) << "the default procedure destroys the window";
  EXPECT_EQ(impl.finalFor, hwnd);
  EXPECT_EQ(impl.handleAtFinal, nullptr) << "the object no longer has the window";
  EXPECT_EQ(impl.m_hWnd, nullptr);
}

TEST_F(AtlWindowTest, TwoObjectsOfOneClassEachGetTheirOwnWindowsMessages) {
  CRecordingImpl first, second;
  HWND a = first.Make();
  HWND b = second.Make();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(first.Make(), nullptr) << "an object has one window";
  // Creation has already filled both lists; they are emptied so that the one WM_USER below can be
  // compared exactly.
  first.seen.clear();
  second.seen.clear();
  SendMessageW(b, WM_USER, 0, 0);
  EXPECT_TRUE(first.seen.empty());
  EXPECT_EQ(second.seen, (std::vector<UINT>{WM_USER}));
  first.DestroyWindow();
  second.DestroyWindow();
}

TEST_F(AtlWindowTest, AnObjectThatGoesFirstLeavesAPlainWindow) {
  // Declared outside the block because the handle must outlive the object bound to it.
  HWND hwnd = nullptr;
  {
    CRecordingImpl impl;
    // With this set the map would keep the window on WM_CLOSE. That the window is destroyed by
    // WM_CLOSE below therefore shows that the map is no longer asked.
    impl.keepOnClose = true;
    hwnd = impl.Make();
    ASSERT_NE(hwnd, nullptr);
  }
  ASSERT_TRUE(IsWindow(hwnd));
  EXPECT_EQ(SendMessageW(hwnd, WM_USER, 0, 0), 0) << "no map answers any more";
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(hwnd));
}

}  // namespace
}  // namespace pt::testing
