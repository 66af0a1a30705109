// A top-level window's DPI change as its child tree hears it, and frame styles changed on a
// live window.

#include <gtest/gtest.h>

#include "support/platform/DesktopFixture.h"
#include "support/platform/Recorder.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace pt::testing {
namespace {

class DpiChildTreeTest : public DesktopFixture {};

// Before the top-level window hears WM_DPICHANGED, its child tree hears the coming change
// from the bottom up; afterwards, from the top down. A window elsewhere hears nothing.
TEST_F(DpiChildTreeTest, ChildTreeHearsTheChangeAroundItsTopLevelWindow) {
  Recorder rec;
  HWND top = rec.Create(WS_OVERLAPPEDWINDOW, 0, nullptr, {100, 100, 500, 400});
  HWND child = rec.Create(WS_CHILD | WS_VISIBLE, 0, top, {0, 0, 200, 100});
  HWND grandchild = rec.Create(WS_CHILD | WS_VISIBLE, 0, child, {0, 0, 50, 50});
  HWND sibling = rec.Create(WS_CHILD | WS_VISIBLE, 0, top, {0, 0, 20, 20});
  HWND other = rec.Create(WS_OVERLAPPEDWINDOW, 0, nullptr, {100, 100, 300, 300});
  rec.Only({WM_DPICHANGED, WM_DPICHANGED_BEFOREPARENT, WM_DPICHANGED_AFTERPARENT});
  SetScreenDpi(0, 192);
  // `other` lies on the same screen and hears its own change; its order is not this tree's.
  std::vector<Recorded> tree;
  for (const Recorded& r : rec.Messages())
    if (r.hwnd != other) tree.push_back(r);
  ExpectSequence(tree,
                 {{WM_DPICHANGED_BEFOREPARENT, sent, std::nullopt, std::nullopt, sibling},
                  {WM_DPICHANGED_BEFOREPARENT, sent, std::nullopt, std::nullopt, grandchild},
                  {WM_DPICHANGED_BEFOREPARENT, sent, std::nullopt, std::nullopt, child},
                  {WM_DPICHANGED, sent, MAKEWPARAM(192, 192), std::nullopt, top},
                  {WM_DPICHANGED_AFTERPARENT, sent, std::nullopt, std::nullopt, child},
                  {WM_DPICHANGED_AFTERPARENT, sent, std::nullopt, std::nullopt, grandchild},
                  {WM_DPICHANGED_AFTERPARENT, sent, std::nullopt, std::nullopt, sibling}},
                 __FILE__, __LINE__);
  EXPECT_EQ(GetDpiForWindow(grandchild), 192u);
}

// Adding a sizing frame to a live window and recalculating the frame makes the client area
// smaller by the sizing border; taking it away again gives the area back.
TEST_F(DpiChildTreeTest, SizingFrameTakesEffectWhenTheFrameIsRecalculated) {
  Recorder rec;
  HWND w = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, {100, 100, 500, 400});
  RECT before{};
  GetClientRect(w, &before);
  const UINT recalc = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
  SetWindowLongW(w, GWL_STYLE, GetWindowLongW(w, GWL_STYLE) | WS_THICKFRAME | WS_MAXIMIZEBOX);
  SetWindowPos(w, nullptr, 0, 0, 0, 0, recalc);
  RECT framed{};
  GetClientRect(w, &framed);
  EXPECT_LT(framed.right, before.right);
  EXPECT_LT(framed.bottom, before.bottom);
  RECT outer{};
  GetWindowRect(w, &outer);
  EXPECT_EQ(outer.right - outer.left, 400) << "the outer size stays";

  SetWindowLongW(w, GWL_STYLE,
                 GetWindowLongW(w, GWL_STYLE) & ~static_cast<LONG>(WS_THICKFRAME | WS_MAXIMIZEBOX));
  SetWindowPos(w, nullptr, 0, 0, 0, 0, recalc);
  RECT back{};
  GetClientRect(w, &back);
  EXPECT_EQ(back.right, before.right);
  EXPECT_EQ(back.bottom, before.bottom);
}

}  // namespace
}  // namespace pt::testing
