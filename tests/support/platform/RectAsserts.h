#pragma once
// Rectangles in tests: each edge compared on its own, so a failure names the edge, and the
// sizes a test reads off them.

#include <gtest/gtest.h>

#include "win32/WinUser.h"

namespace pt::testing {

inline void ExpectRect(const RECT& got, const RECT& want) {
  EXPECT_EQ(got.left, want.left);
  EXPECT_EQ(got.top, want.top);
  EXPECT_EQ(got.right, want.right);
  EXPECT_EQ(got.bottom, want.bottom);
}

// The window's rectangle on the screen; empty for a handle that is no window.
inline RECT WindowRectOf(HWND hwnd) {
  RECT rc = {0, 0, 0, 0};
  GetWindowRect(hwnd, &rc);
  return rc;
}

inline int WidthOf(const RECT& rc) { return rc.right - rc.left; }
inline int HeightOf(const RECT& rc) { return rc.bottom - rc.top; }

}  // namespace pt::testing
