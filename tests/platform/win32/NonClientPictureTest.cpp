// Pictures of windows with a frame show the frame as the system paints it: the borders, the
// caption in the active or inactive colour with the title, and the caption's buttons; the
// client area shows the window's own drawing.

#include "support/platform/DesktopFixture.h"
#include "testing/Drawing.h"
#include "win32/WinGdi.h"

namespace pt::testing {
namespace {

class NonClientPictureTest : public DesktopFixture {};

constexpr uint32_t kBlack = 0xFF000000;

uint32_t Px(COLORREF c) {
  return 0xFF000000 | (uint32_t{GetRValue(c)} << 16) | (uint32_t{GetGValue(c)} << 8) | GetBValue(c);
}

void FillClient(HWND hwnd, COLORREF color) {
  HDC dc = GetDC(hwnd);
  RECT rc;
  GetClientRect(hwnd, &rc);
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rc, brush);
  DeleteObject(brush);
  ReleaseDC(hwnd, dc);
}

// Counts the pixels of a row segment that differ from the colour.
int Marks(const Image& shot, int y, int x0, int x1, uint32_t colour) {
  int n = 0;
  for (int x = x0; x < x1; ++x) n += shot.Pixel(x, y) != colour;
  return n;
}

TEST_F(NonClientPictureTest, AFramedWindowShowsItsBordersCaptionTitleAndButtons) {
  HWND w = PlainPopup({100, 100, 500, 400}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ASSERT_NE(w, nullptr);
  SetWindowTextW(w, u"Sign In");
  PumpUntilIdle();
  FillClient(w, RGB(255, 255, 255));
  SetActiveWindow(w);
  RECT rc, client;
  GetWindowRect(w, &rc);
  GetClientRect(w, &client);
  POINT origin{0, 0};
  ClientToScreen(w, &origin);
  const int captionTop = 8, captionBottom = origin.y - rc.top;  // in the window's coordinates
  ASSERT_GT(captionBottom, captionTop);

  Image shot = WindowSnapshot(w);
  ASSERT_EQ(shot.Width(), rc.right - rc.left);
  ASSERT_EQ(shot.Height(), rc.bottom - rc.top);
  const int midCaption = (captionTop + captionBottom) / 2;
  EXPECT_EQ(shot.Pixel(0, 0), Px(RGB(100, 100, 100))) << "the outer line of the frame";
  EXPECT_EQ(shot.Pixel(3, 150), Px(RGB(180, 180, 180))) << "the active border";
  EXPECT_EQ(shot.Pixel(200, captionTop + 1), Px(RGB(153, 180, 209))) << "the active caption";
  EXPECT_GT(Marks(shot, midCaption, 8, 120, Px(RGB(153, 180, 209))), 0) << "the title";
  const int right = shot.Width() - 8;
  EXPECT_GT(Marks(shot, midCaption + 2, right - 36, right, Px(RGB(153, 180, 209))), 0)
      << "the close button";
  EXPECT_GT(Marks(shot, midCaption, right - 108, right - 72, Px(RGB(153, 180, 209))), 0)
      << "the minimise button";
  EXPECT_EQ(shot.Pixel(200, captionBottom + 10), 0xFFFFFFFFu) << "the client's own drawing";
  // No black band: the caption's top row and the borders are painted all along.
  for (int x = 1; x < shot.Width() - 1; ++x) ASSERT_NE(shot.Pixel(x, captionTop), kBlack) << x;
  for (int y = 1; y < shot.Height() - 1; ++y) {
    ASSERT_NE(shot.Pixel(3, y), kBlack) << y;
    ASSERT_NE(shot.Pixel(shot.Width() - 4, y), kBlack) << y;
  }

  // Covered by another window, the window's own picture is the same; the desktop's shows the
  // cover. Inactive, its caption takes the inactive colour.
  HWND cover = PlainPopup({150, 250, 250, 350}, WS_POPUP | WS_VISIBLE);
  FillClient(cover, RGB(255, 0, 0));
  SetActiveWindow(cover);
  Image again = WindowSnapshot(w);
  EXPECT_EQ(again.Pixel(100, 200), 0xFFFFFFFFu);
  EXPECT_EQ(again.Pixel(200, captionTop + 1), Px(RGB(191, 205, 219)));
  Image desktop = DesktopSnapshot(rc);
  EXPECT_EQ(desktop.Pixel(100, 200), Px(RGB(255, 0, 0)));
  EXPECT_EQ(desktop.Pixel(200, captionTop + 1), Px(RGB(191, 205, 219)));
  DestroyWindow(cover);
  DestroyWindow(w);
  EXPECT_TRUE(WindowSnapshot(w).Empty());
}

TEST_F(NonClientPictureTest, AFramelessWindowIsItsClientArea) {
  HWND w = PlainPopup({10, 10, 110, 60}, WS_POPUP | WS_VISIBLE);
  FillClient(w, RGB(0, 128, 0));
  Image shot = WindowSnapshot(w);
  ASSERT_EQ(shot.Width(), 100);
  EXPECT_EQ(shot.Pixel(0, 0), Px(RGB(0, 128, 0)));
  EXPECT_EQ(shot.Pixel(99, 49), Px(RGB(0, 128, 0)));
  DestroyWindow(w);
}

TEST_F(NonClientPictureTest, AWindowLayeredByItsAttributesKeepsItsFrameOnTheScreen) {
  HWND w = PlainPopup({100, 100, 500, 400}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ASSERT_NE(w, nullptr);
  SetWindowLongW(w, GWL_EXSTYLE, GetWindowLongW(w, GWL_EXSTYLE) | WS_EX_LAYERED);
  ASSERT_TRUE(SetLayeredWindowAttributes(w, 0, 255, LWA_ALPHA));
  PumpUntilIdle();
  FillClient(w, RGB(255, 255, 255));
  SetActiveWindow(w);
  RECT rc;
  GetWindowRect(w, &rc);
  Image shot = DesktopSnapshot(rc);
  ASSERT_EQ(shot.Width(), rc.right - rc.left);
  EXPECT_EQ(shot.Pixel(0, 0), Px(RGB(100, 100, 100))) << "the outer line of the frame";
  EXPECT_EQ(shot.Pixel(200, 9), Px(RGB(153, 180, 209))) << "the active caption";
  DestroyWindow(w);
}

}  // namespace
}  // namespace pt::testing
