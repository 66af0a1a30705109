// One picture of the desktop holding the common controls together: a window with an
// extended list whose header is docked, a tip stacked on that window and a small tooltip
// over one of its rows. Each shows where it should, and none is blank.

#include <gtest/gtest.h>

#include <fstream>

#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/NewTooltipWnd.h"
#include "controls/TipXWndMgr.h"
#include "ListUIExTestWindow.h"
#include "support/platform/DataRootFixture.h"
#include "support/platform/UiInput.h"
#include "support/platform/RectAsserts.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace {

using listex_test::ListExFixture;

using pt::testing::WindowRectOf;

// The share of a rectangle's pixels (in the picture's frame) that pass the test.
template <class Test>
double Share(const pt::Image& picture, const RECT& rc, Test test) {
  int hits = 0;
  int all = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x, ++all)
      if (test(picture.Pixel(x, y))) ++hits;
  return all ? static_cast<double>(hits) / all : 0;
}

// A screen rectangle in the frame of a picture taken of `origin`.
RECT Offset(RECT rc, const RECT& origin) {
  OffsetRect(&rc, -origin.left, -origin.top);
  return rc;
}

// A control's rectangle on the screen.
RECT OnScreen(HWND hwnd, RECT rc) {
  MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

class ControlsPicture : public ListExFixture {};

TEST_F(ControlsPicture, ShowsTheListWithItsDockedHeaderATipAndATooltip) {
  pt::test::DataRootScope root;
  ShowDockedHeaderOverRows();

  CNewTipXWndMgr* tips = CNewTipXWndMgr::GetInstance();
  tips->ShowTip(u"Saved to Downloads", hwnd, 100, 1, 0, u"", 0, nullptr, u"picture", false, 0,
                true);
  CNewTooltipWnd tooltip({8, 5, 8, 5}, 8, 0xFF222222, 0xFFFFFFFF);
  ASSERT_TRUE(tooltip.CreatePopup(hwnd, u"", 100));
  tooltip.ShowTip(list->GetItemAt(6), u"A row's tooltip", 180, 3, false, u"", nullptr, false);
  pt::test::UiPump();

  ASSERT_EQ(tips->GetShownTips().size(), 1u);
  HWND tip = tips->GetShownTips()[0]->GetHWND();
  ASSERT_TRUE(IsWindowVisible(tip));
  ASSERT_TRUE(IsWindowVisible(tooltip.GetHWND()));
  RECT all = WindowRectOf(hwnd);
  for (HWND shown : {tip, tooltip.GetHWND()}) {
    const RECT rc = WindowRectOf(shown);
    UnionRect(&all, &all, &rc);
  }
  const pt::Image picture = pt::testing::DesktopSnapshot(all);
  ASSERT_FALSE(picture.Empty());
  const std::vector<uint8_t> png = pt::EncodePng(picture);
  std::ofstream(root.root() + "/controls.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

  // The docked header stays at the list's top over the scrolled rows.
  const RECT listRect = list->GetPos();
  const RECT header = {listRect.left, listRect.top, listRect.right, listRect.top + 20};
  EXPECT_GT(Share(picture, Offset(OnScreen(hwnd, header), all),
                  [](uint32_t p) { return (p & 0xFF) > 0x80 && ((p >> 8) & 0xFF) < 0x40; }),
            0.3);
  // The tip's orange bar and its light body.
  EXPECT_GT(
      Share(picture, Offset(WindowRectOf(tip), all), [](uint32_t p) { return p == 0xFFFF742Eu; }),
      0.0);
  EXPECT_GT(
      Share(picture, Offset(WindowRectOf(tip), all), [](uint32_t p) { return p == 0xFFFFFFFFu; }),
      0.3);
  // The tooltip's dark bubble covers much of its window, over the green rows.
  EXPECT_GT(Share(picture, Offset(WindowRectOf(tooltip.GetHWND()), all),
                  [](uint32_t p) { return p == 0xFF222222u; }),
            0.3);

  tips->DestroyAll();
  CPopupWindow::ClosePopup(&tooltip);
}

}  // namespace
