#pragma once
// A fresh desktop with the manual clock for each test of the window manager; TearDown
// checks that the test left no window of this thread behind.

#include <gtest/gtest.h>

#include "support/platform/Recorder.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"
#include "win32/Wtl.h"

namespace pt::testing {

// A pop-up window of a plain class (every message to DefWindowProcW) at the rectangle, owned
// by `owner` when one is given.
inline HWND PlainPopup(const RECT& rc, DWORD style = WS_POPUP, HWND owner = nullptr) {
  static const bool registered = [] {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"PtTestPlainPopup";
    return RegisterClassExW(&wc) != 0;
  }();
  if (!registered) return nullptr;
  return CreateWindowExW(0, u"PtTestPlainPopup", u"", style, rc.left, rc.top, rc.right - rc.left,
                         rc.bottom - rc.top, owner, nullptr, nullptr, nullptr);
}

class DesktopFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDesktop();
    UseManualClock();
  }
  void TearDown() override {
    EXPECT_EQ(LeftoverWindows(), 0) << "the test left windows behind";
    ResetDesktop();
  }
  // The primary 1920x1080 screen at 96 DPI with a 144 DPI screen to its right.
  static void UseSecondScreenAt144Dpi(const RECT& rect, const RECT& work) {
    Screen left;
    left.primary = true;
    Screen right;
    right.rect = rect;
    right.work = work;
    right.dpi = 144;
    SetScreens({left, right});
  }
  static int LeftoverWindows() {
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(), [](HWND, LPARAM p) { return ++*reinterpret_cast<int*>(p), TRUE; },
        reinterpret_cast<LPARAM>(&count));
    return count;
  }
};

}  // namespace pt::testing
