// The desktop-facing helpers of the DPI scaler: the DPI of a rectangle's monitor, the
// frame a style adds at a scale, and the screen nearest a rectangle, all on a desktop of a
// 100 % screen and a 150 % screen to its right.

#include <gtest/gtest.h>

#include <vector>

#include "duilib/HighDpi.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/RectAsserts.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

using DuiLib::CHighDpi;

namespace {

using pt::testing::ExpectRect;

constexpr DWORD kOverlappedClipping = 0x06CF0000;

class HighDpiDesktopTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    UseSecondScreenAt144Dpi({1920, 0, 4480, 1440}, {1920, 0, 4480, 1400});
  }
};

TEST_F(HighDpiDesktopTest, GetDpiFromRectAnswersTheMonitorTheRectangleLiesOnMost) {
  struct Row {
    const char* name;
    RECT rc;
    int dpi;
  };
  const Row rows[] = {
      {"inside the first screen", {100, 100, 400, 300}, 96},
      {"inside the second screen", {2000, 100, 2400, 300}, 144},
      {"mostly on the second screen", {1900, 100, 2400, 300}, 144},
      {"mostly on the first screen", {1500, 100, 1940, 300}, 96},
      {"off every screen, nearest the second", {5000, 100, 5200, 300}, 144},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CHighDpi::GetDpiFromRect(row.rc), row.dpi);
  }
}

TEST(HighDpiScaleTest, ScaleFactorsAndTheirDpisRoundTrip) {
  struct Row {
    const char* name;
    int dpi;
    int scale;
  };
  const Row rows[] = {
      {"100 %", 96, 100}, {"125 %", 120, 125}, {"150 %", 144, 150}, {"200 %", 192, 200}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CHighDpi::CalculateScaleFactor(row.dpi), row.scale);
    EXPECT_EQ(CHighDpi::DpiFromScale(row.scale), row.dpi);
  }
  EXPECT_EQ(CHighDpi::DpiFromScale(0), 96);
  EXPECT_EQ(CHighDpi::DpiFromScale(-150), 96);
}

TEST(HighDpiScaleTest, RectanglesConvertEdgeByEdge) {
  ExpectRect(CHighDpi::ConvertPixel(RECT{150, -15, 301, 450}, 144, 96), {100, -10, 201, 300});
  ExpectRect(CHighDpi::ConvertPixel(RECT{1, 2, 3, 4}, 0, 144), {1, 2, 3, 4});
  ExpectRect(CHighDpi::ToPixel(RECT{100, -10, 201, 300}, 144), {150, -15, 302, 450});
  ExpectRect(CHighDpi::ToPixel(RECT{100, -10, 201, 300}, 96), {100, -10, 201, 300});
}

TEST(HighDpiScaleTest, AdjustWindowRectExHdpiAddsTheFrameInLogicalUnits) {
  struct Row {
    const char* name;
    DWORD style;
    DWORD exStyle;
    BOOL menu;
    int scale;
    RECT want;  // around the client rectangle {100, 100, 500, 400}
  };
  const Row rows[] = {
      {"overlapped at 100 %", kOverlappedClipping, 0, FALSE, 100, {92, 69, 508, 408}},
      // 12 px sides and a 47 px top at 150 % are 8 and 31 logical units: the frame does not
      // grow with the scale in the units the caller works in.
      {"overlapped at 150 %", kOverlappedClipping, 0, FALSE, 150, {92, 69, 508, 408}},
      {"dialog frame at 200 %", WS_CAPTION, 0, FALSE, 200, {97, 74, 503, 403}},
      {"overlapped with a menu", kOverlappedClipping, 0, TRUE, 100, {92, 49, 508, 408}},
      {"a menu on a child adds nothing", WS_CHILD | WS_BORDER, 0, TRUE, 100, {99, 99, 501, 401}},
      {"client edge on a popup", WS_POPUP, WS_EX_CLIENTEDGE, FALSE, 100, {98, 98, 502, 402}},
      {"no frame at all", WS_POPUP, 0, FALSE, 150, {100, 100, 500, 400}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RECT rc = {100, 100, 500, 400};
    EXPECT_TRUE(CHighDpi::AdjustWindowRectExHdpi(&rc, row.style, row.menu, row.exStyle, row.scale));
    ExpectRect(rc, row.want);
  }
  EXPECT_FALSE(CHighDpi::AdjustWindowRectExHdpi(nullptr, kOverlappedClipping, FALSE, 0, 100));
}

TEST_F(HighDpiDesktopTest, GetNearScreenRectByRectHdpiAnswersInTheCallersUnits) {
  struct Row {
    const char* name;
    RECT rc;  // logical units at the scale
    BOOL workArea;
    int scale;
    RECT want;
  };
  const Row rows[] = {
      {"work area of the first screen", {100, 100, 400, 300}, TRUE, 100, {0, 0, 1920, 1040}},
      {"whole first screen", {100, 100, 400, 300}, FALSE, 100, {0, 0, 1920, 1080}},
      {"first screen at 150 %", {100, 100, 400, 300}, TRUE, 150, {0, 0, 1280, 693}},
      // 1400 logical units at 150 % are 2100 px: on the second screen.
      {"second screen at 150 %", {1400, 100, 1500, 200}, TRUE, 150, {1280, 0, 2987, 933}},
      {"the same rectangle at 100 % is on the first",
       {1400, 100, 1500, 200},
       TRUE,
       100,
       {0, 0, 1920, 1040}},
      {"off every screen to the left", {-5000, 100, -4800, 200}, TRUE, 100, {0, 0, 1920, 1040}},
      {"off every screen below the second",
       {2500, 3000, 2600, 3100},
       FALSE,
       100,
       {1920, 0, 4480, 1440}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ExpectRect(CHighDpi::GetNearScreenRectByRectHdpi(row.rc, row.workArea, row.scale), row.want);
  }
}

TEST_F(HighDpiDesktopTest, GetNearScreenRectHdpiFollowsTheWindowOrThePrimaryScreen) {
  HWND first = pt::testing::PlainPopup({100, 100, 400, 300});
  // Mostly on the second screen, though it starts on the first.
  HWND second = pt::testing::PlainPopup({1900, 100, 2600, 400});
  HWND gone = pt::testing::PlainPopup({2000, 100, 2100, 200});
  ASSERT_TRUE(first && second && gone);
  DestroyWindow(gone);
  struct Row {
    const char* name;
    HWND hwnd;
    BOOL workArea;
    int dpi;
    RECT want;
  };
  const Row rows[] = {
      {"a window on the first screen", first, TRUE, 96, {0, 0, 1920, 1040}},
      {"a window mostly on the second screen", second, TRUE, 96, {1920, 0, 4480, 1400}},
      {"the whole second screen", second, FALSE, 96, {1920, 0, 4480, 1440}},
      {"in logical units at 144 DPI", second, TRUE, 144, {1280, 0, 2987, 933}},
      {"a DPI of 0 counts as 96", second, TRUE, 0, {1920, 0, 4480, 1400}},
      {"no window: the primary screen", nullptr, TRUE, 96, {0, 0, 1920, 1040}},
      {"a destroyed window: the primary screen", gone, FALSE, 96, {0, 0, 1920, 1080}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ExpectRect(CHighDpi::GetNearScreenRectHdpi(row.hwnd, row.workArea, row.dpi), row.want);
  }
  DestroyWindow(first);
  DestroyWindow(second);
}

TEST(HighDpiScaleTest, FitWindowRectHdpiGivesThePixelsEdgeByEdge) {
  struct Row {
    const char* name;
    RECT logical;
    int scale;
    RECT want;
  };
  const Row rows[] = {
      {"100 % keeps the rectangle", {-2, -2, 202, 102}, 100, {-2, -2, 202, 102}},
      {"150 % rounds each edge", {-1, 0, 201, 101}, 150, {-2, 0, 302, 152}},
      {"200 % doubles", {10, 20, 30, 40}, 200, {20, 40, 60, 80}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RECT rc = row.logical;
    EXPECT_TRUE(CHighDpi::FitWindowRectHdpi(&rc, row.scale));
    ExpectRect(rc, row.want);
  }
  EXPECT_FALSE(CHighDpi::FitWindowRectHdpi(nullptr, 150));
}

TEST_F(HighDpiDesktopTest, GetWindowRectHdpiAnswersScreenPixelsOnEitherScreen) {
  HWND first = pt::testing::PlainPopup({100, 100, 400, 300});
  HWND second = pt::testing::PlainPopup({2000, 100, 2600, 500});
  RECT rc{};
  ASSERT_TRUE(CHighDpi::GetWindowRectHdpi(first, &rc));
  ExpectRect(rc, {100, 100, 400, 300});
  ASSERT_TRUE(CHighDpi::GetWindowRectHdpi(second, &rc));
  ExpectRect(rc, {2000, 100, 2600, 500});
  EXPECT_FALSE(CHighDpi::GetWindowRectHdpi(first, nullptr));
  DestroyWindow(second);
  SetLastError(0);
  EXPECT_FALSE(CHighDpi::GetWindowRectHdpi(second, &rc));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  DestroyWindow(first);
}

}  // namespace
