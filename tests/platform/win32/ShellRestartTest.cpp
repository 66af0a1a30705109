#include "win32/Win32.h"
#include "testing/Shell.h"

#include <gtest/gtest.h>

namespace {

// A shell that comes back tells every top-level window, and only those, that it is there.
TEST(ShellRestart, PostsTaskbarCreatedToEveryTopLevelWindow) {
  pt::testing::ResetShell();
  const UINT taskbarCreated = RegisterWindowMessageW(u"TaskbarCreated");
  ASSERT_NE(taskbarCreated, 0u);
  ASSERT_EQ(taskbarCreated, RegisterWindowMessageW(u"taskbarcreated"));

  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = u"ShellRestartTestWindow";
  ASSERT_NE(RegisterClassExW(&wc), 0);
  HWND first = CreateWindowExW(0, wc.lpszClassName, u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               nullptr, nullptr);
  HWND second = CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, u"", WS_POPUP, 0, 0, 10, 10,
                                nullptr, nullptr, nullptr, nullptr);
  HWND child = CreateWindowExW(0, wc.lpszClassName, u"", WS_CHILD, 0, 0, 5, 5, first, nullptr,
                               nullptr, nullptr);
  ASSERT_TRUE(first && second && child);

  pt::testing::RestartShell();
  EXPECT_TRUE(pt::testing::IsShellRunning());

  int toFirst = 0, toSecond = 0, toChild = 0;
  MSG msg;
  while (PeekMessageW(&msg, nullptr, taskbarCreated, taskbarCreated, PM_REMOVE)) {
    if (msg.hwnd == first) ++toFirst;
    if (msg.hwnd == second) ++toSecond;
    if (msg.hwnd == child) ++toChild;
  }
  EXPECT_EQ(toFirst, 1);
  EXPECT_EQ(toSecond, 1);
  EXPECT_EQ(toChild, 0);
  DestroyWindow(first);
  DestroyWindow(second);
}

}  // namespace
