// UpdateLayeredWindow: which windows and arguments it takes, how it moves and sizes the
// window, and that the desktop's picture shows what it was last given (per-pixel alpha,
// constant alpha, colour key) whatever the window paints itself.

#include <memory>

#include "support/platform/DesktopFixture.h"
#include "testing/Drawing.h"
#include "win32/WinGdi.h"
#include "win32/gdi/Image.h"

namespace pt::testing {
namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000;
constexpr uint32_t kOpaqueRed = 0xFFFF0000;
constexpr uint32_t kHalfRed = 0x80800000;  // premultiplied: red at alpha 128
constexpr uint32_t kOpaqueBlue = 0xFF0000FF;

// A memory DC holding a 40 x 20 picture: its left half opaque red, its right half red at
// half alpha, and a blue 4 x 4 square at (10, 8).
class LayeredPicture {
 public:
  LayeredPicture() {
    Image image(40, 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 40; ++x) image.Pixels()[y * 40 + x] = x < 20 ? kOpaqueRed : kHalfRed;
    screen_ = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen_);
    bitmap_ = BitmapFromImage(image);
    old_ = SelectObject(dc_, bitmap_);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    RECT square{10, 8, 14, 12};
    FillRect(dc_, &square, blue);
    DeleteObject(blue);
  }
  ~LayeredPicture() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
    ReleaseDC(nullptr, screen_);
  }
  HDC dc() const { return dc_; }

 private:
  HDC screen_ = nullptr;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

HWND LayeredPopup(const RECT& rc) {
  HWND hwnd = PlainPopup(rc, WS_POPUP | WS_VISIBLE);
  SetWindowLongW(hwnd, GWL_EXSTYLE, WS_EX_LAYERED);
  return hwnd;
}

uint32_t At(int x, int y) {
  Image shot = DesktopSnapshot(RECT{x, y, x + 1, y + 1});
  return shot.Empty() ? 0 : shot.Pixel(0, 0);
}

class UpdateLayeredWindowTest : public DesktopFixture {};

TEST_F(UpdateLayeredWindowTest, RefusesWhatItCannotDo) {
  LayeredPicture picture;
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  BLENDFUNCTION badOp{1, 0, 255, AC_SRC_ALPHA};
  SIZE size{40, 20};
  SIZE empty{0, 20};
  struct Row {
    const char* name;
    bool layered, attributesGiven, destroyed;
    SIZE* size;
    BLENDFUNCTION* blend;
    DWORD flags;
    DWORD error;
  } rows[] = {
      {"a window that is not layered", false, false, false, &size, &blend, ULW_ALPHA,
       ERROR_INVALID_PARAMETER},
      {"a window given attributes paints itself", true, true, false, &size, &blend, ULW_ALPHA,
       ERROR_INVALID_PARAMETER},
      {"no window", true, false, true, &size, &blend, ULW_ALPHA, ERROR_INVALID_WINDOW_HANDLE},
      {"unknown flags", true, false, false, &size, &blend, 0x10, ERROR_INVALID_PARAMETER},
      {"alpha without a blend", true, false, false, &size, nullptr, ULW_ALPHA,
       ERROR_INVALID_PARAMETER},
      {"a blend that is not source-over", true, false, false, &size, &badOp, ULW_ALPHA,
       ERROR_INVALID_PARAMETER},
      {"an empty size", true, false, false, &empty, &blend, ULW_ALPHA, ERROR_INVALID_PARAMETER},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND hwnd = PlainPopup({10, 10, 50, 30}, WS_POPUP | WS_VISIBLE);
    if (row.layered) SetWindowLongW(hwnd, GWL_EXSTYLE, WS_EX_LAYERED);
    if (row.attributesGiven) {
      ASSERT_TRUE(SetLayeredWindowAttributes(hwnd, 0, 255, LWA_ALPHA));
    }
    if (row.destroyed) DestroyWindow(hwnd);
    POINT origin{0, 0};
    SetLastError(0);
    EXPECT_FALSE(UpdateLayeredWindow(hwnd, nullptr, nullptr, row.size, picture.dc(), &origin, 0,
                                     row.blend, row.flags));
    EXPECT_EQ(GetLastError(), row.error);
    if (IsWindow(hwnd)) {
      EXPECT_TRUE(LayeredPixels(hwnd).Empty()) << "nothing was taken";
      DestroyWindow(hwnd);
    }
  }
}

TEST_F(UpdateLayeredWindowTest, ShowsItsPictureBlendedOverWhatIsBelow) {
  LayeredPicture picture;
  struct Row {
    const char* name;
    BYTE constant;
    BYTE format;
    DWORD flags;
    COLORREF key;
    uint32_t opaqueHalf, halfAlphaHalf, square;
  } rows[] = {
      // Over black: premultiplied colours show as they are.
      {"per-pixel alpha", 255, AC_SRC_ALPHA, ULW_ALPHA, 0, kOpaqueRed, 0xFF800000, kOpaqueBlue},
      // Both scaled by 128 / 255 first.
      {"per-pixel and constant alpha", 128, AC_SRC_ALPHA, ULW_ALPHA, 0, 0xFF800000, 0xFF400000,
       0xFF000080},
      {"constant alpha alone takes the colours as opaque", 255, 0, ULW_ALPHA, 0, kOpaqueRed,
       0xFF800000, kOpaqueBlue},
      {"copied", 0, 0, ULW_OPAQUE, 0, kOpaqueRed, 0xFF800000, kOpaqueBlue},
      {"a colour key leaves its pixels out", 0, 0, ULW_COLORKEY, RGB(0, 0, 255), kOpaqueRed,
       0xFF800000, kOpaqueBlack},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND hwnd = LayeredPopup({300, 300, 310, 310});
    EXPECT_EQ(At(305, 305), kOpaqueBlack) << "a layered window shows nothing before its picture";
    BLENDFUNCTION blend{AC_SRC_OVER, 0, row.constant, row.format};
    POINT dst{100, 200};
    SIZE size{40, 20};
    POINT src{0, 0};
    ASSERT_TRUE(UpdateLayeredWindow(hwnd, nullptr, &dst, &size, picture.dc(), &src, row.key, &blend,
                                    row.flags));
    RECT rc{};
    GetWindowRect(hwnd, &rc);
    EXPECT_EQ((std::vector<LONG>{rc.left, rc.top, rc.right, rc.bottom}),
              (std::vector<LONG>{100, 200, 140, 220}));
    EXPECT_EQ(At(105, 202), row.opaqueHalf);
    EXPECT_EQ(At(130, 202), row.halfAlphaHalf);
    EXPECT_EQ(At(111, 209), row.square);
    EXPECT_EQ(At(145, 202), kOpaqueBlack) << "outside the window";
    EXPECT_FALSE(GetLayeredWindowAttributes(hwnd, nullptr, nullptr, nullptr))
        << "a window with a picture has no attributes to read";
    DestroyWindow(hwnd);
  }
}

TEST_F(UpdateLayeredWindowTest, TheLastPictureStaysWhateverTheWindowPaints) {
  LayeredPicture picture;
  HWND hwnd = LayeredPopup({0, 0, 10, 10});
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  POINT dst{100, 200};
  SIZE size{20, 20};
  POINT src{0, 0};
  ASSERT_TRUE(
      UpdateLayeredWindow(hwnd, nullptr, &dst, &size, picture.dc(), &src, 0, &blend, ULW_ALPHA));
  // The window's own painting does not reach the screen.
  HDC own = GetDC(hwnd);
  HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  RECT all{0, 0, 20, 20};
  FillRect(own, &all, green);
  DeleteObject(green);
  ReleaseDC(hwnd, own);
  EXPECT_EQ(At(102, 202), kOpaqueRed);

  // Moved without a source: the same picture at the new place.
  POINT moved{500, 400};
  ASSERT_TRUE(
      UpdateLayeredWindow(hwnd, nullptr, &moved, nullptr, nullptr, nullptr, 0, &blend, ULW_ALPHA));
  EXPECT_EQ(At(502, 402), kOpaqueRed);
  EXPECT_EQ(At(102, 202), kOpaqueBlack);

  // The source point picks the part: from (20, 0) the half-alpha half.
  POINT right{20, 0};
  ASSERT_TRUE(UpdateLayeredWindow(hwnd, nullptr, nullptr, &size, picture.dc(), &right, 0, &blend,
                                  ULW_ALPHA));
  EXPECT_EQ(At(502, 402), 0xFF800000u);

  // Its drawing is kept at the window's origin for tests to read.
  ASSERT_TRUE(
      UpdateLayeredWindow(hwnd, nullptr, nullptr, &size, picture.dc(), &src, 0, &blend, ULW_ALPHA));
  bool square = false;
  for (const DisplayItem& item : LayeredDisplayList(hwnd))
    if (item.kind == DisplayKind::FillRect && item.rect.left == 10 && item.rect.top == 8)
      square = true;
  EXPECT_TRUE(square);

  // Layered again after the style was taken away: nothing shows until a new picture.
  SetWindowLongW(hwnd, GWL_EXSTYLE, 0);
  SetWindowLongW(hwnd, GWL_EXSTYLE, WS_EX_LAYERED);
  EXPECT_EQ(At(502, 402), kOpaqueBlack);
  DestroyWindow(hwnd);
  EXPECT_TRUE(LayeredPixels(hwnd).Empty()) << "a destroyed window's picture is gone";
}

}  // namespace
}  // namespace pt::testing
