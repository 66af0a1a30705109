// The chat manager's test of whether the user sees a window's chat view: the window's state
// first, then five weighted points of its area (corners 2 pixels in, the centre) that must
// show the window itself.

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "support/platform/DesktopFixture.h"
#include "win32/Win32.h"

namespace {

class ChatViewVisible : public pt::testing::DesktopFixture {};

// A window above every other one over the rectangle, not active.
HWND Cover(const RECT& rc) {
  HWND hwnd = pt::testing::PlainPopup(rc);
  if (!hwnd) return nullptr;
  SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  return hwnd;
}

}  // namespace

TEST_F(ChatViewVisible, WeightedPointsOfTheWindowDecideUnlessItIsActive) {
  // The window spans (100, 100)-(500, 400): the points are (102, 102), (498, 102),
  // (102, 398), (498, 398) with weights 1, 1, 2, 2 and (300, 250) with weight 2.
  struct Row {
    const char* name;
    RECT cover;  // empty: nothing covers
    bool activeWindow;
    bool visible;
  };
  const Row rows[] = {
      {"nothing covers it", {0, 0, 0, 0}, false, true},
      {"the top corners covered: 6 of 8", {100, 100, 500, 150}, false, true},
      {"only the top-left corner covered: 7 of 8", {100, 100, 150, 150}, false, true},
      {"the bottom corners covered: 4 of 8", {100, 350, 500, 400}, false, false},
      {"the left corners covered: 5 of 8 is enough", {100, 100, 300, 400}, false, true},
      {"the left corners and the centre: 3 of 8", {100, 100, 301, 400}, false, false},
      {"covered, but the active window", {100, 100, 500, 400}, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND other = pt::testing::PlainPopup({1000, 600, 1100, 700});
    ASSERT_NE(other, nullptr);
    ShowWindow(other, SW_SHOW);
    HWND window = pt::testing::PlainPopup({100, 100, 500, 400});
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    SetForegroundWindow(row.activeWindow ? window : other);
    HWND cover = IsRectEmpty(&row.cover) ? nullptr : Cover(row.cover);
    CChatUIManager chat;
    EXPECT_EQ(chat.IsChatViewVisibleOnScreen(window, nullptr, 0.6f), row.visible);
    if (cover) DestroyWindow(cover);
    DestroyWindow(window);
    DestroyWindow(other);
  }
}

TEST_F(ChatViewVisible, TheWindowsStateComesFirst) {
  CChatUIManager chat;
  EXPECT_FALSE(chat.IsChatViewVisibleOnScreen(nullptr, nullptr, 0.6f));
  HWND window = pt::testing::PlainPopup({100, 100, 500, 400}, WS_POPUP | WS_MAXIMIZEBOX);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(chat.IsChatViewVisibleOnScreen(window, nullptr, 0.6f));  // hidden
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  EXPECT_TRUE(chat.IsChatViewVisibleOnScreen(window, nullptr, 0.6f));
  ShowWindow(window, SW_MINIMIZE);
  EXPECT_FALSE(chat.IsChatViewVisibleOnScreen(window, nullptr, 0.6f));
  // Maximised in the foreground: visible even under a window that covers it all.
  ShowWindow(window, SW_MAXIMIZE);
  SetForegroundWindow(window);
  HWND cover = Cover({0, 0, 1920, 1080});
  ASSERT_NE(cover, nullptr);
  SetForegroundWindow(window);
  EXPECT_TRUE(chat.IsChatViewVisibleOnScreen(window, nullptr, 0.6f));
  DestroyWindow(cover);
  // Uncovered but too small to sample once its edges are left out.
  ShowWindow(window, SW_RESTORE);
  SetWindowPos(window, nullptr, 0, 0, 4, 4, SWP_NOZORDER | SWP_NOACTIVATE);
  HWND other = pt::testing::PlainPopup({1000, 600, 1100, 700});
  ASSERT_NE(other, nullptr);
  ShowWindow(other, SW_SHOW);
  SetForegroundWindow(other);
  EXPECT_EQ(WindowFromPoint({2, 2}), window);
  EXPECT_FALSE(chat.IsChatViewVisibleOnScreen(window, nullptr, 0.6f));
  DestroyWindow(other);
  DestroyWindow(window);
}
