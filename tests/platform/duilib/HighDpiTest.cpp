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
      {.name = "overlapped at 100 %",
       .style = kOverlappedClipping,
       .exStyle = 0,
       .menu = FALSE,
       .scale = 100,
       .want = {92, 69, 508, 408}},
      // 12 px sides and a 47 px top at 150 % are 8 and 31 logical units: the frame does not
      // grow with the scale in the units the caller works in.
      {.name = "overlapped at 150 %",
       .style = kOverlappedClipping,
       .exStyle = 0,
       .menu = FALSE,
       .scale = 150,
       .want = {92, 69, 508, 408}},
      {.name = "dialog frame at 200 %",
       .style = WS_CAPTION,
       .exStyle = 0,
       .menu = FALSE,
       .scale = 200,
       .want = {97, 74, 503, 403}},
      {.name = "overlapped with a menu",
       .style = kOverlappedClipping,
       .exStyle = 0,
       .menu = TRUE,
       .scale = 100,
       .want = {92, 49, 508, 408}},
      {.name = "a menu on a child adds nothing",
       .style = WS_CHILD | WS_BORDER,
       .exStyle = 0,
       .menu = TRUE,
       .scale = 100,
       .want = {99, 99, 501, 401}},
      {.name = "client edge on a popup",
       .style = WS_POPUP,
       .exStyle = WS_EX_CLIENTEDGE,
       .menu = FALSE,
       .scale = 100,
       .want = {98, 98, 502, 402}},
      {.name = "no frame at all",
       .style = WS_POPUP,
       .exStyle = 0,
       .menu = FALSE,
       .scale = 150,
       .want = {100, 100, 500, 400}},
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
      {.name = "work area of the first screen",
       .rc = {100, 100, 400, 300},
       .workArea = TRUE,
       .scale = 100,
       .want = {0, 0, 1920, 1040}},
      {.name = "whole first screen",
       .rc = {100, 100, 400, 300},
       .workArea = FALSE,
       .scale = 100,
       .want = {0, 0, 1920, 1080}},
      {.name = "first screen at 150 %",
       .rc = {100, 100, 400, 300},
       .workArea = TRUE,
       .scale = 150,
       .want = {0, 0, 1280, 693}},
      // 1400 logical units at 150 % are 2100 px: on the second screen.
      {.name = "second screen at 150 %",
       .rc = {1400, 100, 1500, 200},
       .workArea = TRUE,
       .scale = 150,
       .want = {1280, 0, 2987, 933}},
      {.name = "the same rectangle at 100 % is on the first",
       .rc = {1400, 100, 1500, 200},
       .workArea = TRUE,
       .scale = 100,
       .want = {0, 0, 1920, 1040}},
      {.name = "off every screen to the left",
       .rc = {-5000, 100, -4800, 200},
       .workArea = TRUE,
       .scale = 100,
       .want = {0, 0, 1920, 1040}},
      {.name = "off every screen below the second",
       .rc = {2500, 3000, 2600, 3100},
       .workArea = FALSE,
       .scale = 100,
       .want = {1920, 0, 4480, 1440}},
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
      {.name = "a window on the first screen",
       .hwnd = first,
       .workArea = TRUE,
       .dpi = 96,
       .want = {0, 0, 1920, 1040}},
      {.name = "a window mostly on the second screen",
       .hwnd = second,
       .workArea = TRUE,
       .dpi = 96,
       .want = {1920, 0, 4480, 1400}},
      {.name = "the whole second screen",
       .hwnd = second,
       .workArea = FALSE,
       .dpi = 96,
       .want = {1920, 0, 4480, 1440}},
      {.name = "in logical units at 144 DPI",
       .hwnd = second,
       .workArea = TRUE,
       .dpi = 144,
       .want = {1280, 0, 2987, 933}},
      {.name = "a DPI of 0 counts as 96",
       .hwnd = second,
       .workArea = TRUE,
       .dpi = 0,
       .want = {1920, 0, 4480, 1400}},
      {.name = "no window: the primary screen",
       .hwnd = nullptr,
       .workArea = TRUE,
       .dpi = 96,
       .want = {0, 0, 1920, 1040}},
      {.name = "a destroyed window: the primary screen",
       .hwnd = gone,
       .workArea = FALSE,
       .dpi = 96,
       .want = {0, 0, 1920, 1080}},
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
