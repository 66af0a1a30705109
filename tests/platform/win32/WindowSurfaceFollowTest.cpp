// A window's surface is kept between GDI calls, yet after any change of what it follows (the
// client size, the DPI, the window's life) a DC, held from before or asked for afresh, draws
// on a surface of the new size and DPI, and the whole new area takes the drawing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/platform/DesktopFixture.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace pt::testing {
namespace {

class WindowSurfaceFollowTest : public DesktopFixture {};

// Fills the DC's whole surface with one colour and answers the pixels it then holds.
pt::Image FilledPixels(HDC dc, COLORREF color) {
  const pt::Image before = pt::ImageFromDc(dc);
  RECT all{0, 0, before.Width(), before.Height()};
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  return pt::ImageFromDc(dc);
}

TEST_F(WindowSurfaceFollowTest, KeptSurfaceFollowsEveryChangeOfItsWindow) {
  const struct {
    const char* name;
    std::function<void(HWND)> change;
  } rows[] = {
      {"resized", [](HWND w) { SetWindowPos(w, nullptr, 0, 0, 320, 180, SWP_NOMOVE); }},
      {"grown past its old size",
       [](HWND w) { SetWindowPos(w, nullptr, 0, 0, 900, 700, SWP_NOMOVE); }},
      {"moved to a screen of another DPI",
       [](HWND w) {
         UseSecondScreenAt144Dpi({1920, 0, 3840, 1080}, {1920, 0, 3840, 1040});
         SetWindowPos(w, nullptr, 2000, 100, 0, 0, SWP_NOSIZE);
       }},
      {"its screen's DPI changed", [](HWND) { SetScreenDpi(0, 192); }},
      {"its frame changed the client area",
       [](HWND w) {
         SetWindowLongW(w, GWL_STYLE, GetWindowLongW(w, GWL_STYLE) | WS_THICKFRAME);
         SetWindowPos(w, nullptr, 0, 0, 0, 0,
                      SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
       }},
      {"minimized", [](HWND w) { ShowWindow(w, SW_MINIMIZE); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ResetScreens();
    HWND w = PlainPopup({100, 100, 500, 400}, WS_POPUP | WS_VISIBLE);
    ASSERT_NE(w, nullptr);
    HDC held = GetDC(w);
    ASSERT_EQ(FilledPixels(held, RGB(0, 0, 255)).Width(), 400) << "the surface was looked up";
    row.change(w);
    RECT client{};
    GetClientRect(w, &client);
    const int width = std::max<int>(1, client.right), height = std::max<int>(1, client.bottom);
    const int dpi = static_cast<int>(GetDpiForWindow(w));
    HDC fresh = GetDC(w);
    for (HDC dc : {held, fresh}) {
      SCOPED_TRACE(dc == held ? "the DC held across the change" : "a DC asked for afterwards");
      const pt::Image pixels = FilledPixels(dc, RGB(255, 0, 0));
      ASSERT_EQ(pixels.Width(), width);
      ASSERT_EQ(pixels.Height(), height);
      EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), dpi);
      EXPECT_EQ(pixels.Pixel(width - 1, height - 1), 0xFFFF0000u)
          << "the far corner of the new area takes the drawing";
    }
    ReleaseDC(w, fresh);
    ReleaseDC(w, held);
    DestroyWindow(w);
  }
}

// A destroyed window has no surface: a kept one is not handed out for it.
TEST_F(WindowSurfaceFollowTest, DestroyedWindowGetsNoDcAfterALookup) {
  HWND w = PlainPopup({0, 0, 200, 100}, WS_POPUP | WS_VISIBLE);
  ASSERT_NE(w, nullptr);
  HDC dc = GetDC(w);
  ASSERT_NE(dc, nullptr);
  ReleaseDC(w, dc);
  DestroyWindow(w);
  EXPECT_EQ(GetDC(w), nullptr);
}

}  // namespace
}  // namespace pt::testing
