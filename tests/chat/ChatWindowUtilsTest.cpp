// Fitting a window to the work area of its reference's monitor: centred, cut to the work
// area, on a monitor of another scale, and without touching stacking or activation.

#include <gtest/gtest.h>

#include <optional>

#include "chat/input/ChatWindowUtils.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/RectAsserts.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

using pt::testing::ExpectRect;

using pt::testing::Recorder;

// Checks where FitWindowToMonitorWorkArea puts a window and what it answers. The fixture adds a
// second screen at 144 dpi, to the right of the primary one, before each test, so the expected
// rectangles depend on both layouts. The tests create real popups, call the function with a
// reference window or without one, and read the window's rectangle back. They destroy the popups
// they made, since the desktop is shared by the windows of a test.
class ChatWindowUtilsTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    // The first rectangle is the whole monitor, the second its work area. They differ by 40 pixels
    // at the bottom, so centring in the wrong one would shift the result down by 20.
    UseSecondScreenAt144Dpi({1920, 0, 4480, 1440}, {1920, 0, 4480, 1400});
  }
};

// The expected corner is the work area's origin plus half the free space. On the primary, 200 x
// 100 in 1920 x 1040 gives (1920 - 200) / 2 = 860 and (1040 - 100) / 2 = 470. On the second, 1920
// + (2560 - 200) / 2 = 3100 and (1400 - 100) / 2 = 650.
TEST_F(ChatWindowUtilsTest, CentresTheWindowInTheReferencesWorkArea) {
  enum Reference { kNone, kOnPrimary, kOnSecond, kGone };
  struct Row {
    const char* name;
    RECT window;
    Reference reference;
    RECT want;
  } rows[] = {
      {"a small window on the primary work area",
       {10, 10, 210, 110},
       kOnPrimary,
       {860, 470, 1060, 570}},
      {"no reference: the desktop's monitor", {3000, 10, 3200, 110}, kNone, {860, 470, 1060, 570}},
      {"a reference that is gone: the desktop's monitor",
       {10, 10, 210, 110},
       kGone,
       {860, 470, 1060, 570}},
      {"larger than the work area: cut to it", {0, 0, 2000, 1200}, kOnPrimary, {0, 0, 1920, 1040}},
      {"only wider: cut across, centred down", {0, 0, 2000, 100}, kOnPrimary, {0, 470, 1920, 570}},
      {"onto the second monitor", {10, 10, 210, 110}, kOnSecond, {3100, 650, 3300, 750}},
  };
  HWND onPrimary = pt::testing::PlainPopup({100, 100, 200, 200});
  HWND onSecond = pt::testing::PlainPopup({2500, 100, 2600, 200});
  // The popup stood on the second monitor before it was destroyed, so a result on the primary
  // shows that its old place plays no part.
  HWND gone = pt::testing::PlainPopup({2500, 100, 2600, 200});
  DestroyWindow(gone);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new window per row keeps one row's move or cut size out of the next. The row without a
    // reference starts at x = 3000, on the second monitor, yet must end on the primary.
    HWND hwnd = pt::testing::PlainPopup(row.window);
    HWND reference = row.reference == kOnPrimary  ? onPrimary
                     : row.reference == kOnSecond ? onSecond
                     : row.reference == kGone     ? gone
                                                  : nullptr;
    EXPECT_EQ(FitWindowToMonitorWorkArea(hwnd, reference), 1);
    ExpectRect(pt::testing::WindowRectOf(hwnd), row.want);
    DestroyWindow(hwnd);
  }
  DestroyWindow(onPrimary);
  DestroyWindow(onSecond);
}

TEST_F(ChatWindowUtilsTest, AWindowThatIsNoWindowIsRefused) {
  HWND gone = pt::testing::PlainPopup({10, 10, 110, 110});
  DestroyWindow(gone);
  // The reference may be null, as other tests show, so the 0 here comes from the window argument:
  // first a destroyed handle, then null.
  EXPECT_EQ(FitWindowToMonitorWorkArea(gone, nullptr), 0);
  EXPECT_EQ(FitWindowToMonitorWorkArea(nullptr, nullptr), 0);
}

// A window that takes the suggested rectangle of WM_DPICHANGED, as DPI-aware windows do:
// on the 150 % monitor it grows on the way, and the second call sets the asked size again.
TEST_F(ChatWindowUtilsTest, ASizeChangedOnTheWayIsSetOnceMore) {
  Recorder rec;
  rec.OnMessage([](HWND hwnd, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (msg != WM_DPICHANGED) return std::nullopt;
    const RECT* r = reinterpret_cast<const RECT*>(lParam);
    // The suggested rectangle is scaled by 144 / 96, so 200 x 100 becomes 300 x 150. Taking it
    // here undoes the size that the function asked for, which is what makes a second call
    // necessary.
    SetWindowPos(hwnd, nullptr, r->left, r->top, r->right - r->left, r->bottom - r->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
  });
  HWND hwnd = rec.Create(WS_POPUP, 0, nullptr, {10, 10, 210, 110});
  HWND onSecond = pt::testing::PlainPopup({2500, 100, 2600, 200});
  rec.Only({WM_DPICHANGED});
  EXPECT_EQ(FitWindowToMonitorWorkArea(hwnd, onSecond), 1);
  ExpectRect(pt::testing::WindowRectOf(hwnd), {3100, 650, 3300, 750});
  // One message is expected although the size is set twice: by the second call the window is
  // already on the other monitor, so its scale does not change again.
  EXPECT_MESSAGES(rec, {{WM_DPICHANGED, pt::testing::sent}});
  DestroyWindow(onSecond);
}

TEST_F(ChatWindowUtilsTest, KeepsStackingAndActivation) {
  // The order of creation matters: the later popup lies on top. Fitting the lower one must move it
  // without raising it.
  HWND below = pt::testing::PlainPopup({10, 10, 210, 110}, WS_POPUP | WS_VISIBLE);
  HWND above = pt::testing::PlainPopup({500, 500, 600, 600}, WS_POPUP | WS_VISIBLE);
  SetActiveWindow(above);
  // Without this premise the same check after the call would prove nothing.
  ASSERT_EQ(GetActiveWindow(), above);
  EXPECT_EQ(FitWindowToMonitorWorkArea(below, nullptr), 1);
  EXPECT_EQ(GetActiveWindow(), above);
  EXPECT_EQ(GetWindow(above, GW_HWNDNEXT), below) << "still below the other";
  DestroyWindow(above);
  DestroyWindow(below);
}

}  // namespace
