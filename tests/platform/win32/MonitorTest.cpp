// Screens, monitors, metrics and DPI.

#include "support/platform/DesktopFixture.h"

namespace pt::testing {
namespace {

class MonitorTest : public DesktopFixture {};

TEST_F(MonitorTest, DefaultIsOneFullHdScreenWithATaskbar) {
  HMONITOR m = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTONULL);
  ASSERT_NE(m, nullptr);
  MONITORINFOEXW info{};
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetMonitorInfoW(m, &info));
  EXPECT_EQ(info.rcMonitor.right, 1920);
  EXPECT_EQ(info.rcMonitor.bottom, 1080);
  EXPECT_EQ(info.rcWork.bottom, 1040);
  EXPECT_EQ(info.dwFlags, static_cast<DWORD>(MONITORINFOF_PRIMARY));
  EXPECT_EQ(std::u16string(info.szDevice), u"\\\\.\\DISPLAY1");
  RECT work;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_TRUE(EqualRect(&work, &info.rcWork));
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
  EXPECT_EQ(GetDpiForSystem(), 96u);
  MONITORINFO small{};
  small.cbSize = 3;
  EXPECT_FALSE(GetMonitorInfoW(m, &small));
}

struct FromCase {
  const char* name;
  RECT rect;  // a point when empty
  DWORD flags;
  int expected;  // index of the screen, -1 for none
};

TEST_F(MonitorTest, MonitorFromPointAndRectangle) {
  Screen left;
  left.rect = {0, 0, 1920, 1080};
  left.work = {0, 0, 1920, 1040};
  left.primary = true;
  Screen right;
  right.rect = {1920, -200, 4480, 1240};
  right.work = {};
  right.dpi = 144;
  SetScreens({left, right});
  std::vector<HMONITOR> handles;
  EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR h, HDC, LPRECT, LPARAM p) {
        reinterpret_cast<std::vector<HMONITOR>*>(p)->push_back(h);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&handles));
  ASSERT_EQ(handles.size(), 2u);
  const FromCase cases[] = {
      {"point on the primary", {10, 10, 10, 10}, MONITOR_DEFAULTTONULL, 0},
      {"point on the second", {2000, -100, 2000, -100}, MONITOR_DEFAULTTONULL, 1},
      {"point off every screen, null", {-50, 500, -50, 500}, MONITOR_DEFAULTTONULL, -1},
      {"point off every screen, nearest", {5000, 0, 5000, 0}, MONITOR_DEFAULTTONEAREST, 1},
      {"point off every screen, primary", {5000, 0, 5000, 0}, MONITOR_DEFAULTTOPRIMARY, 0},
      {"rectangle mostly on the second", {1800, 0, 2400, 100}, MONITOR_DEFAULTTONULL, 1},
      {"rectangle mostly on the primary", {1000, 0, 2000, 100}, MONITOR_DEFAULTTONULL, 0},
      {"rectangle off screen, nearest", {-500, 0, -100, 100}, MONITOR_DEFAULTTONEAREST, 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    HMONITOR got = IsRectEmpty(&row.rect)
                       ? MonitorFromPoint(POINT{row.rect.left, row.rect.top}, row.flags)
                       : MonitorFromRect(&row.rect, row.flags);
    EXPECT_EQ(got, row.expected < 0 ? nullptr : handles[static_cast<size_t>(row.expected)]);
  }
  EXPECT_EQ(GetSystemMetrics(SM_XVIRTUALSCREEN), 0);
  EXPECT_EQ(GetSystemMetrics(SM_YVIRTUALSCREEN), -200);
  EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 4480);
  EXPECT_EQ(GetSystemMetrics(SM_CYVIRTUALSCREEN), 1440);
  EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
  UINT dx = 0, dy = 0;
  EXPECT_EQ(GetDpiForMonitor(handles[1], MDT_EFFECTIVE_DPI, &dx, &dy), S_OK);
  EXPECT_EQ(dx, 144u);
  EXPECT_EQ(pt::DpiForPoint(POINT{3000, 0}), 144u);

  Recorder rec;
  HWND w = rec.Create(WS_POPUP, 0, nullptr, {2500, 100, 2900, 400});
  EXPECT_EQ(MonitorFromWindow(w, MONITOR_DEFAULTTONULL), handles[1]);
  EXPECT_EQ(GetDpiForWindow(w), 144u);
  rec.Only({WM_DPICHANGED});
  SetScreenDpi(1, 192);
  EXPECT_MESSAGES(rec, {{WM_DPICHANGED, sent, MAKEWPARAM(192, 192)}});
  EXPECT_EQ(GetDpiForWindow(w), 192u);
  ShowWindow(w, SW_SHOWMAXIMIZED);
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 1920) << "maximised onto its own screen's work area";
  EXPECT_EQ(r.top, -200);
  DestroyWindow(w);

  // A child counts where it lies itself; its DPI is its top-level window's.
  HWND top = rec.Create(WS_POPUP, 0, nullptr, {100, 100, 2500, 500});
  HWND child = rec.Create(WS_CHILD, 0, top, {2000, 0, 2300, 100});
  EXPECT_EQ(MonitorFromWindow(top, MONITOR_DEFAULTTONULL), handles[0]);
  EXPECT_EQ(MonitorFromWindow(child, MONITOR_DEFAULTTONULL), handles[1]);
  EXPECT_EQ(GetDpiForWindow(child), GetDpiForWindow(top));
  DestroyWindow(top);

  ResetScreens();
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  EXPECT_FALSE(GetMonitorInfoW(handles[1], &info)) << "a screen that is gone has no monitor";
}

// A window's DC counts the pixels per logical inch of the screen the window is on; the
// screen's DC those of the primary screen.
TEST_F(MonitorTest, DeviceCapsOfAWindowDcFollowItsScreensDpi) {
  Screen left;
  left.primary = true;
  Screen right;
  right.rect = {1920, 0, 3840, 1080};
  right.dpi = 144;
  SetScreens({left, right});
  struct Row {
    const char* name;
    RECT rect;
    int dpi;
  } rows[] = {{"on the 96 DPI screen", {100, 100, 400, 300}, 96},
              {"on the 144 DPI screen", {2000, 100, 2300, 300}, 144}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND w = PlainPopup(row.rect);
    ASSERT_NE(w, nullptr);
    HDC dc = GetDC(w);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), row.dpi);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), row.dpi);
    ReleaseDC(w, dc);
    DestroyWindow(w);
  }
  HDC screen = GetDC(nullptr);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
  ReleaseDC(nullptr, screen);
}

}  // namespace
}  // namespace pt::testing
