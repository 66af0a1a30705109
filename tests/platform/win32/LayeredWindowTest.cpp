// Layered windows: their attributes as window state, how the pointer passes them on the
// desktop, and how the desktop's picture shows them.

#include <optional>

#include "support/platform/DesktopFixture.h"
#include "testing/Drawing.h"
#include "win32/WinGdi.h"

namespace pt::testing {
namespace {

class LayeredWindowTest : public DesktopFixture {};

// Fills the window's client area, or a part of it, with a colour.
void Fill(HWND hwnd, const RECT& rc, COLORREF color) {
  HDC dc = GetDC(hwnd);
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rc, brush);
  DeleteObject(brush);
  ReleaseDC(hwnd, dc);
}

void AddExStyle(HWND hwnd, DWORD bits) {
  SetWindowLongW(hwnd, GWL_EXSTYLE, GetWindowLongW(hwnd, GWL_EXSTYLE) | static_cast<LONG>(bits));
}
void RemoveExStyle(HWND hwnd, DWORD bits) {
  SetWindowLongW(hwnd, GWL_EXSTYLE, GetWindowLongW(hwnd, GWL_EXSTYLE) & ~static_cast<LONG>(bits));
}

// One window through a sequence of steps; each row is a step and what it must answer.
TEST_F(LayeredWindowTest, AttributesAreStateOfALayeredWindowOnly) {
  enum Action { kSet, kGet, kLayer, kUnlayer };
  struct Row {
    const char* name;
    Action action;
    COLORREF key;
    BYTE alpha;
    DWORD flags;
    bool wantOk;
    DWORD wantError;  // when it fails
  } rows[] = {
      {"get on a window that is not layered", kGet, 0, 0, 0, false, ERROR_INVALID_PARAMETER},
      {"set on a window that is not layered", kSet, 0x123456, 44, LWA_ALPHA, false,
       ERROR_INVALID_PARAMETER},
      {"made layered", kLayer, 0, 0, 0, true, 0},
      {"get before any set", kGet, 0, 0, 0, false, ERROR_INVALID_PARAMETER},
      {"set alpha", kSet, 0x123456, 44, LWA_ALPHA, true, 0},
      {"get answers what was set", kGet, 0x123456, 44, LWA_ALPHA, true, 0},
      {"set key and alpha", kSet, 0x654321, 22, LWA_COLORKEY | LWA_ALPHA, true, 0},
      {"get answers both", kGet, 0x654321, 22, LWA_COLORKEY | LWA_ALPHA, true, 0},
      {"set the key alone keeps the alpha given", kSet, 0x888888, 33, LWA_COLORKEY, true, 0},
      {"get answers it as given", kGet, 0x888888, 33, LWA_COLORKEY, true, 0},
      {"no longer layered", kUnlayer, 0, 0, 0, true, 0},
      {"get forgets", kGet, 0, 0, 0, false, ERROR_INVALID_PARAMETER},
      {"layered again", kLayer, 0, 0, 0, true, 0},
      {"get has nothing from before", kGet, 0, 0, 0, false, ERROR_INVALID_PARAMETER},
  };
  HWND hwnd = PlainPopup({10, 10, 110, 110});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetLastError(0xDEAD);
    BOOL ok = TRUE;
    COLORREF key = 1;
    BYTE alpha = 1;
    DWORD flags = 0xFF;
    switch (row.action) {
      case kSet: ok = SetLayeredWindowAttributes(hwnd, row.key, row.alpha, row.flags); break;
      case kGet: ok = GetLayeredWindowAttributes(hwnd, &key, &alpha, &flags); break;
      case kLayer: AddExStyle(hwnd, WS_EX_LAYERED); break;
      case kUnlayer: RemoveExStyle(hwnd, WS_EX_LAYERED); break;
    }
    EXPECT_EQ(ok != FALSE, row.wantOk);
    if (!row.wantOk) {
      EXPECT_EQ(GetLastError(), row.wantError);
    }
    if (row.action == kGet && row.wantOk) {
      EXPECT_EQ(key, row.key);
      EXPECT_EQ(alpha, row.alpha);
      EXPECT_EQ(flags, row.flags);
    }
  }
  EXPECT_TRUE(GetLayeredWindowAttributes(hwnd, nullptr, nullptr, nullptr) == FALSE);
  ASSERT_TRUE(SetLayeredWindowAttributes(hwnd, 0, 255, LWA_ALPHA));
  EXPECT_TRUE(GetLayeredWindowAttributes(hwnd, nullptr, nullptr, nullptr)) << "outputs optional";
  DestroyWindow(hwnd);

  SetLastError(0);
  EXPECT_FALSE(SetLayeredWindowAttributes(hwnd, 0, 255, LWA_ALPHA));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_FALSE(GetLayeredWindowAttributes(hwnd, nullptr, nullptr, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

// A window below at (100, 100) to (300, 300) and one above it at (150, 150) to (250, 250),
// whose left half is painted magenta and right half white; the pointer goes to the screen
// point through the desktop's hit test.
struct LayerAttrs {
  COLORREF key;
  BYTE alpha;
  DWORD flags;
};

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr POINT kOnMagenta = {170, 200};
constexpr POINT kOnWhite = {230, 200};

TEST_F(LayeredWindowTest, OnlyLayeredAndTransparentWindowsLetThePointerThrough) {
  struct Row {
    const char* name;
    DWORD exStyle;
    std::optional<LayerAttrs> attrs;
    POINT at;
    bool wantAbove;
  } rows[] = {
      {"a plain window takes it", 0, std::nullopt, kOnWhite, true},
      {"transparent alone takes it", WS_EX_TRANSPARENT, std::nullopt, kOnWhite, true},
      {"layered at full alpha takes it", WS_EX_LAYERED, LayerAttrs{0, 255, LWA_ALPHA}, kOnWhite,
       true},
      {"layered at alpha 1 takes it", WS_EX_LAYERED, LayerAttrs{0, 1, LWA_ALPHA}, kOnWhite, true},
      {"layered at alpha 0 lets it through", WS_EX_LAYERED, LayerAttrs{0, 0, LWA_ALPHA}, kOnWhite,
       false},
      {"an alpha not asked for is not used", WS_EX_LAYERED, LayerAttrs{0, 0, 0}, kOnWhite, true},
      {"layered before its attributes lets it through", WS_EX_LAYERED, std::nullopt, kOnWhite,
       false},
      {"layered and transparent let it through", WS_EX_LAYERED | WS_EX_TRANSPARENT,
       LayerAttrs{0, 255, LWA_ALPHA}, kOnWhite, false},
      {"a keyed pixel lets it through", WS_EX_LAYERED, LayerAttrs{kMagenta, 255, LWA_COLORKEY},
       kOnMagenta, false},
      {"a pixel of another colour takes it", WS_EX_LAYERED, LayerAttrs{kMagenta, 255, LWA_COLORKEY},
       kOnWhite, true},
      {"a key not asked for is not used", WS_EX_LAYERED, LayerAttrs{kMagenta, 255, LWA_ALPHA},
       kOnMagenta, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    rec.Only({WM_LBUTTONDOWN});
    HWND below = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, {100, 100, 300, 300});
    HWND above = rec.Create(WS_POPUP | WS_VISIBLE, row.exStyle | WS_EX_TOPMOST, nullptr,
                            {150, 150, 250, 250});
    PumpUntilIdle();
    Fill(above, {0, 0, 50, 100}, kMagenta);
    Fill(above, {50, 0, 100, 100}, RGB(255, 255, 255));
    if (row.attrs) {
      ASSERT_TRUE(
          SetLayeredWindowAttributes(above, row.attrs->key, row.attrs->alpha, row.attrs->flags));
    }
    HWND want = row.wantAbove ? above : below;
    EXPECT_EQ(WindowFromPoint(row.at), want);
    EXPECT_EQ(ClickAtScreen(row.at), want);
    PumpUntilIdle();
    EXPECT_MESSAGES(rec, {{WM_LBUTTONDOWN, posted, std::nullopt, std::nullopt, want}});
    // Outside the window above, the one below takes it whatever the one above is.
    EXPECT_EQ(WindowFromPoint({120, 120}), below);
  }
}

TEST_F(LayeredWindowTest, AClearedLayerAndChildrenFollowTheSameRules) {
  HWND parent = PlainPopup({100, 100, 300, 300}, WS_POPUP | WS_VISIBLE);
  HWND child = CreateWindowExW(WS_EX_LAYERED, u"PtTestPlainPopup", u"", WS_CHILD | WS_VISIBLE, 10,
                               10, 50, 50, parent, nullptr, nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(WindowFromPoint({120, 120}), parent) << "a child not yet given its attributes";
  ASSERT_TRUE(SetLayeredWindowAttributes(child, 0, 200, LWA_ALPHA));
  EXPECT_EQ(WindowFromPoint({120, 120}), child);
  ASSERT_TRUE(SetLayeredWindowAttributes(child, 0, 0, LWA_ALPHA));
  EXPECT_EQ(WindowFromPoint({120, 120}), parent);
  // Taking the style away makes it a plain child again.
  RemoveExStyle(child, WS_EX_LAYERED);
  EXPECT_EQ(WindowFromPoint({120, 120}), child);

  // With nothing below, a point that passes a window finds none.
  HWND lone = PlainPopup({1000, 100, 1100, 200}, WS_POPUP | WS_VISIBLE);
  AddExStyle(lone, WS_EX_LAYERED);
  ASSERT_TRUE(SetLayeredWindowAttributes(lone, 0, 0, LWA_ALPHA));
  EXPECT_EQ(WindowFromPoint({1050, 150}), nullptr);
  EXPECT_EQ(ClickAtScreen({1050, 150}), nullptr);
  DestroyWindow(lone);
  DestroyWindow(parent);
}

// The desktop's picture: a red window below, a window above it painted magenta on the left
// and white on the right, seen at a point of each half and outside both.
TEST_F(LayeredWindowTest, TheDesktopShowsLayeredWindowsAtTheirAlphaAndKey) {
  constexpr uint32_t kRed = 0xFFFF0000, kWhite = 0xFFFFFFFF, kMagentaPx = 0xFFFF00FF,
                     kBlack = 0xFF000000;
  struct Row {
    const char* name;
    DWORD exStyle;
    std::optional<LayerAttrs> attrs;
    bool hidden;
    uint32_t wantMagentaHalf;
    uint32_t wantWhiteHalf;
  } rows[] = {
      {"a plain window is opaque", 0, std::nullopt, false, kMagentaPx, kWhite},
      {"layered at full alpha", WS_EX_LAYERED, LayerAttrs{0, 255, LWA_ALPHA}, false, kMagentaPx,
       kWhite},
      // 255 * 128 + 255 * 127 and 255 * 128 + 0 * 127, over 255.
      {"layered at half alpha blends with what is below", WS_EX_LAYERED,
       LayerAttrs{0, 128, LWA_ALPHA}, false, 0xFFFF0080, 0xFFFF8080},
      {"layered at alpha 0 is not seen", WS_EX_LAYERED, LayerAttrs{0, 0, LWA_ALPHA}, false, kRed,
       kRed},
      {"an alpha not asked for is not used", WS_EX_LAYERED, LayerAttrs{0, 0, 0}, false, kMagentaPx,
       kWhite},
      {"the keyed half shows what is below", WS_EX_LAYERED, LayerAttrs{kMagenta, 255, LWA_COLORKEY},
       false, kRed, kWhite},
      {"key and alpha together", WS_EX_LAYERED, LayerAttrs{kMagenta, 128, LWA_COLORKEY | LWA_ALPHA},
       false, kRed, 0xFFFF8080},
      {"layered before its attributes is not seen", WS_EX_LAYERED, std::nullopt, false, kRed, kRed},
      {"a hidden window is not seen", 0, std::nullopt, true, kRed, kRed},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND below = PlainPopup({100, 100, 300, 300}, WS_POPUP | WS_VISIBLE);
    HWND above = PlainPopup({150, 150, 250, 250}, WS_POPUP | (row.hidden ? 0 : WS_VISIBLE));
    if (row.exStyle) AddExStyle(above, row.exStyle);
    PumpUntilIdle();
    Fill(below, {0, 0, 200, 200}, RGB(255, 0, 0));
    Fill(above, {0, 0, 50, 100}, kMagenta);
    Fill(above, {50, 0, 100, 100}, RGB(255, 255, 255));
    if (row.attrs) {
      ASSERT_TRUE(
          SetLayeredWindowAttributes(above, row.attrs->key, row.attrs->alpha, row.attrs->flags));
    }
    Image shot = DesktopSnapshot({0, 0, 400, 400});
    ASSERT_EQ(shot.Width(), 400);
    EXPECT_EQ(shot.Pixel(kOnMagenta.x, kOnMagenta.y), row.wantMagentaHalf)
        << std::hex << shot.Pixel(kOnMagenta.x, kOnMagenta.y);
    EXPECT_EQ(shot.Pixel(kOnWhite.x, kOnWhite.y), row.wantWhiteHalf)
        << std::hex << shot.Pixel(kOnWhite.x, kOnWhite.y);
    EXPECT_EQ(shot.Pixel(120, 120), kRed);
    EXPECT_EQ(shot.Pixel(50, 50), kBlack);
    // A part of the screens is the same picture, moved.
    Image part = DesktopSnapshot({150, 150, 250, 250});
    EXPECT_EQ(part.Pixel(kOnWhite.x - 150, kOnWhite.y - 150), row.wantWhiteHalf);
    DestroyWindow(above);
    DestroyWindow(below);
  }
}

}  // namespace
}  // namespace pt::testing
