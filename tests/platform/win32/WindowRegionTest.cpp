// Window regions: the window keeps its own copy and takes the handle it was given; the
// region can be read back, replaced and removed.

#include "support/platform/DesktopFixture.h"
#include "win32/WinGdi.h"

namespace pt::testing {
namespace {

class WindowRegionTest : public DesktopFixture {};

TEST_F(WindowRegionTest, AWindowTakesItsRoundedRegionAndAnswersACopy) {
  HWND hwnd = PlainPopup({0, 0, 200, 100});
  HRGN given = CreateRoundRectRgn(0, 0, 201, 101, 4, 4);
  ASSERT_EQ(SetWindowRgn(hwnd, given, TRUE), 1);
  // The handle belongs to the window now: it is no region of the caller's any more.
  EXPECT_EQ(GetObjectType(given), 0u);

  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(hwnd, copy), COMPLEXREGION);
  RECT box = {};
  EXPECT_EQ(GetRgnBox(copy, &box), COMPLEXREGION);
  EXPECT_EQ(box.right, 201);
  EXPECT_EQ(box.bottom, 101);
  HRGN same = CreateRoundRectRgn(0, 0, 201, 101, 4, 4);
  HRGN square = CreateRectRgn(0, 0, 201, 101);
  EXPECT_EQ(EqualRgn(copy, same), TRUE);
  EXPECT_EQ(EqualRgn(copy, square), FALSE);

  // A new region replaces the old one; null removes it.
  ASSERT_EQ(SetWindowRgn(hwnd, square, FALSE), 1);
  EXPECT_EQ(GetWindowRgn(hwnd, copy), SIMPLEREGION);
  ASSERT_EQ(SetWindowRgn(hwnd, nullptr, FALSE), 1);
  EXPECT_EQ(GetWindowRgn(hwnd, copy), ERROR);

  DestroyWindow(hwnd);
  EXPECT_EQ(GetWindowRgn(hwnd, copy), ERROR);
  DeleteObject(copy);
  DeleteObject(same);
}

TEST_F(WindowRegionTest, BadHandlesAreRefused) {
  HWND hwnd = PlainPopup({0, 0, 50, 50});
  HRGN region = CreateRectRgn(0, 0, 10, 10);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  struct Case {
    const char* name;
    HWND window;
    HGDIOBJ object;
  };
  const Case cases[] = {{"no window", nullptr, region}, {"not a region", hwnd, brush}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SetWindowRgn(c.window, static_cast<HRGN>(c.object), FALSE), 0);
  }
  // A refused region stays the caller's.
  EXPECT_EQ(GetObjectType(region), static_cast<DWORD>(OBJ_REGION));
  DeleteObject(region);
  DeleteObject(brush);
  DestroyWindow(hwnd);
}

}  // namespace
}  // namespace pt::testing
