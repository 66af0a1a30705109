#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "support/platform/DesktopFixture.h"
#include "support/platform/SolidBitmap.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace {

using pt::DisplayKind;

struct Dc {
  explicit Dc(HDC h) : hdc(h) {}
  ~Dc() { DeleteDC(hdc); }
  HDC hdc;
};

TEST(GdiTest, RecordsDrawingCallsInOrderWithClipAndColours) {
  Dc dc(pt::CreateRecordingDC(200, 100, 96));
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT box{10, 10, 50, 40};
  FillRect(dc.hdc, &box, red);
  IntersectClipRect(dc.hdc, 0, 0, 100, 100);
  HPEN pen = CreatePen(PS_SOLID, 2, RGB(0, 0, 255));
  HGDIOBJ oldPen = SelectObject(dc.hdc, pen);
  MoveToEx(dc.hdc, 0, 50, nullptr);
  LineTo(dc.hdc, 80, 50);
  SelectObject(dc.hdc, oldPen);
  SetTextColor(dc.hdc, RGB(1, 2, 3));
  SetBkMode(dc.hdc, TRANSPARENT);
  TextOutW(dc.hdc, 5, 60, u"hi", 2);

  auto items = pt::testing::DisplayList(dc.hdc);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].kind, DisplayKind::FillRect);
  EXPECT_EQ(items[0].color, RGB(255, 0, 0));
  EXPECT_EQ(items[0].rect.right, 50);
  EXPECT_EQ(items[1].kind, DisplayKind::Clip);
  EXPECT_EQ(items[1].rect.right, 100);
  EXPECT_EQ(items[2].kind, DisplayKind::Line);
  EXPECT_EQ(items[2].width, 2);
  EXPECT_EQ(items[2].color, RGB(0, 0, 255));
  EXPECT_EQ(items[3].kind, DisplayKind::Text);
  EXPECT_EQ(items[3].text, u"hi");
  EXPECT_EQ(items[3].color, RGB(1, 2, 3));
  EXPECT_FALSE(items[3].background.has_value());
  EXPECT_EQ(items[3].font.face, u"Segoe UI");
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(red));
}

TEST(GdiTest, ObjectLifetimes) {
  Dc dc(CreateCompatibleDC(nullptr));
  HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
  HGDIOBJ old = SelectObject(dc.hdc, brush);
  EXPECT_FALSE(DeleteObject(brush)) << "a selected object stays";
  SelectObject(dc.hdc, old);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(brush)) << "a stale handle fails";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  RECT r{0, 0, 1, 1};
  EXPECT_EQ(FillRect(dc.hdc, &r, brush), 0);
  EXPECT_TRUE(DeleteObject(GetStockObject(DEFAULT_GUI_FONT))) << "stock objects ignore deletion";
  EXPECT_NE(GetObjectType(GetStockObject(DEFAULT_GUI_FONT)), 0u);

  LOGFONTW lf{};
  ASSERT_EQ(GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf),
            static_cast<int>(sizeof(lf)));
  EXPECT_EQ(std::u16string_view(lf.lfFaceName), u"Segoe UI");
  EXPECT_LT(lf.lfHeight, 0);

  // A bitmap is selected into one DC at a time.
  HBITMAP bitmap = CreateCompatibleBitmap(dc.hdc, 30, 20);
  Dc other(CreateCompatibleDC(dc.hdc));
  HGDIOBJ oldBitmap = SelectObject(dc.hdc, bitmap);
  EXPECT_NE(oldBitmap, nullptr);
  EXPECT_EQ(SelectObject(other.hdc, bitmap), nullptr);
  BITMAP bm{};
  ASSERT_EQ(GetObjectW(bitmap, sizeof(bm), &bm), static_cast<int>(sizeof(bm)));
  EXPECT_EQ(bm.bmWidth, 30);
  EXPECT_EQ(bm.bmHeight, 20);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  SelectObject(dc.hdc, oldBitmap);
  EXPECT_TRUE(DeleteObject(bitmap));
}

struct CoverRow {
  const char* name;
  bool clipped;  // drawn under the clip the cover is drawn under
  std::function<void(HDC)> draw;
  DisplayKind kind;
  bool listed;  // still listed after the cover
};

// A part of a surface repainted under a clip: what was drawn inside that part, however far
// its rectangle reaches past the clip, is hidden by an opaque fill over the part, so the list
// stays one frame long; what shows outside the part stays.
TEST(GdiTest, AnOpaqueFillUnderAClipHidesWhatPaintedOnlyInsideIt) {
  static const COLORREF drawn = RGB(200, 0, 0);
  auto text = [](HDC hdc) {
    SetTextColor(hdc, drawn);
    SetBkMode(hdc, TRANSPARENT);
    TextOutW(hdc, 80, 10, u"running past", 12);
  };
  auto line = [](HDC hdc) {
    HPEN pen = CreatePen(PS_SOLID, 3, drawn);
    HGDIOBJ old = SelectObject(hdc, pen);
    MoveToEx(hdc, 10, 20, nullptr);
    LineTo(hdc, 90, 20);
    SelectObject(hdc, old);
    DeleteObject(pen);
  };
  auto fill = [](HDC hdc) {
    HBRUSH brush = CreateSolidBrush(drawn);
    RECT all{0, 0, 200, 100};
    FillRect(hdc, &all, brush);
    DeleteObject(brush);
  };
  const CoverRow rows[] = {
      {.name = "a fill over the surface, clipped",
       .clipped = true,
       .draw = fill,
       .kind = DisplayKind::FillRect,
       .listed = false},
      {.name = "a text running past the clip, clipped",
       .clipped = true,
       .draw = text,
       .kind = DisplayKind::Text,
       .listed = false},
      {.name = "a line inside the clip, clipped",
       .clipped = true,
       .draw = line,
       .kind = DisplayKind::Line,
       .listed = false},
      {.name = "a text running past the clip, unclipped",
       .clipped = false,
       .draw = text,
       .kind = DisplayKind::Text,
       .listed = true},
      {.name = "a line inside the clip, unclipped",
       .clipped = false,
       .draw = line,
       .kind = DisplayKind::Line,
       .listed = true},
  };
  for (const CoverRow& row : rows) {
    SCOPED_TRACE(row.name);
    Dc dc(pt::CreateRecordingDC(200, 100, 96));
    HRGN part = CreateRectRgn(0, 0, 100, 50);
    SelectClipRgn(dc.hdc, row.clipped ? part : nullptr);
    row.draw(dc.hdc);
    SelectClipRgn(dc.hdc, part);
    HBRUSH cover = CreateSolidBrush(RGB(0, 0, 255));
    RECT all{0, 0, 200, 100};
    FillRect(dc.hdc, &all, cover);
    bool listed = false;
    for (const pt::DisplayItem& item : pt::testing::DisplayList(dc.hdc))
      listed = listed || (item.kind == row.kind && item.color == drawn);
    EXPECT_EQ(listed, row.listed);
    DeleteObject(cover);
    DeleteObject(part);
  }
}

// What a fill hides leaves the list, and with it a clip that no longer applies to anything;
// what stays keeps its order.
TEST(GdiTest, AnOpaqueFillDropsWhatItHidesAndTheClipLeftEmpty) {
  Dc dc(pt::CreateRecordingDC(200, 100, 96));
  auto clipTo = [&](RECT clip) {
    HRGN region = CreateRectRgn(clip.left, clip.top, clip.right, clip.bottom);
    SelectClipRgn(dc.hdc, region);
    DeleteObject(region);
  };
  auto fill = [&](RECT r, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc.hdc, &r, brush);
    DeleteObject(brush);
  };
  clipTo({0, 0, 50, 50});
  fill({0, 0, 200, 100}, RGB(1, 0, 0));  // hidden by the last fill
  clipTo({0, 0, 100, 100});
  MoveToEx(dc.hdc, 0, 80, nullptr);
  LineTo(dc.hdc, 90, 80);
  fill({0, 0, 50, 50}, RGB(2, 0, 0));
  std::vector<DisplayKind> kinds;
  std::vector<COLORREF> fills;
  for (const pt::DisplayItem& item : pt::testing::DisplayList(dc.hdc)) {
    kinds.push_back(item.kind);
    if (item.kind == DisplayKind::FillRect) fills.push_back(item.color);
  }
  EXPECT_EQ(kinds, (std::vector<DisplayKind>{DisplayKind::Clip, DisplayKind::Line,
                                             DisplayKind::FillRect}));
  EXPECT_EQ(fills, (std::vector<COLORREF>{RGB(2, 0, 0)}));
}

TEST(GdiTest, SaveAndRestoreBringBackClipColourAndFont) {
  Dc dc(pt::CreateRecordingDC(100, 100, 144));
  EXPECT_EQ(GetDeviceCaps(dc.hdc, LOGPIXELSY), 144);
  HFONT font = CreateFontW(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"Tahoma");
  int level = SaveDC(dc.hdc);
  SelectObject(dc.hdc, font);
  SetTextColor(dc.hdc, RGB(9, 9, 9));
  IntersectClipRect(dc.hdc, 0, 0, 10, 10);
  RECT box{};
  EXPECT_EQ(GetClipBox(dc.hdc, &box), SIMPLEREGION);
  EXPECT_EQ(box.right, 10);
  EXPECT_EQ(GetCurrentObject(dc.hdc, OBJ_FONT), font);
  EXPECT_TRUE(RestoreDC(dc.hdc, level));
  EXPECT_NE(GetCurrentObject(dc.hdc, OBJ_FONT), font);
  EXPECT_EQ(GetTextColor(dc.hdc), RGB(0, 0, 0));
  EXPECT_EQ(GetClipBox(dc.hdc, &box), SIMPLEREGION);
  EXPECT_EQ(box.right, 100);
  EXPECT_FALSE(RestoreDC(dc.hdc, -1)) << "nothing left to restore";
  EXPECT_TRUE(DeleteObject(font));

  HRGN round = CreateRoundRectRgn(0, 0, 40, 40, 8, 8);
  EXPECT_EQ(SelectClipRgn(dc.hdc, round), COMPLEXREGION);
  EXPECT_TRUE(DeleteObject(round)) << "the DC keeps a copy";
  EXPECT_EQ(GetClipBox(dc.hdc, &box), COMPLEXREGION);
  EXPECT_EQ(SelectClipRgn(dc.hdc, nullptr), SIMPLEREGION);
}

// Windows draw on their own surfaces, which the window manager's paint hands out.
class GdiWindowTest : public pt::testing::DesktopFixture {};

// Double buffering as DirectUI paints: draw in a memory bitmap, copy it to the window.
TEST_F(GdiWindowTest, BlitCarriesPixelsAndTheSourceItemsToTheWindow) {
  pt::testing::Recorder rec;
  HWND hwnd = rec.Create(WS_POPUP, 0, nullptr, {0, 0, 64, 32});
  HDC window = GetDC(hwnd);
  ASSERT_NE(window, nullptr);
  HDC mem = CreateCompatibleDC(window);
  HBITMAP buffer = CreateCompatibleBitmap(window, 64, 32);
  HGDIOBJ old = SelectObject(mem, buffer);
  HBRUSH green = CreateSolidBrush(RGB(0, 200, 0));
  RECT all{0, 0, 64, 32};
  FillRect(mem, &all, green);
  SetBkMode(mem, TRANSPARENT);
  TextOutW(mem, 2, 2, u"ok", 2);
  ASSERT_TRUE(BitBlt(window, 0, 0, 64, 32, mem, 0, 0, SRCCOPY));

  EXPECT_EQ(pt::testing::Texts(window), std::vector<std::u16string>{u"ok"});
  pt::Image shown = pt::ImageFromDc(window);
  ASSERT_EQ(shown.Width(), 64);
  EXPECT_EQ(shown.Pixel(60, 30), 0xFF00C800u);

  // Painting the whole buffer again replaces, rather than grows, what it lists.
  for (int i = 0; i < 3; ++i) FillRect(mem, &all, green);
  EXPECT_EQ(pt::testing::DisplayList(mem).size(), 1u);

  SelectObject(mem, old);
  DeleteObject(buffer);
  DeleteObject(green);
  DeleteDC(mem);
  EXPECT_EQ(ReleaseDC(hwnd, window), 1);
  DestroyWindow(hwnd);
}

// A picture copied into a bitmap made for the window, as an inline image is made: only the
// copied rectangle changes, at the offset asked, and the window's DPI comes along.
TEST_F(GdiWindowTest, ACompatibleBitmapTakesACopyOfAnotherBitmap) {
  pt::testing::Recorder rec;
  HWND hwnd = rec.Create(WS_POPUP, 0, nullptr, {0, 0, 40, 40});
  HDC window = GetDC(hwnd);
  HDC from = CreateCompatibleDC(window);
  HDC to = CreateCompatibleDC(window);
  HBITMAP picture = pt::test::SolidBitmap(8, 8, 0xFF1020E0);
  HBITMAP copy = CreateCompatibleBitmap(window, 12, 12);
  ASSERT_NE(copy, nullptr);
  HGDIOBJ oldFrom = SelectObject(from, picture);
  HGDIOBJ oldTo = SelectObject(to, copy);
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  RECT all{0, 0, 12, 12};
  FillRect(to, &all, white);
  ASSERT_TRUE(BitBlt(to, 2, 2, 8, 8, from, 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(to, 0, 0, 8, 8, from, 0, 0, 0x00EE0086)) << "SRCPAINT is not drawn";
  SelectObject(to, oldTo);
  SelectObject(from, oldFrom);

  BITMAP info = {};
  ASSERT_EQ(GetObjectW(copy, sizeof(info), &info), static_cast<int>(sizeof(info)));
  EXPECT_EQ(info.bmWidth, 12);
  EXPECT_EQ(info.bmHeight, 12);
  pt::Image out = pt::ImageFromBitmap(copy);
  struct Row {
    const char* name;
    int x, y;
    uint32_t argb;
  };
  const Row rows[] = {
      {"outside, top-left", 1, 1, 0xFFFFFFFF},
      {"first copied pixel", 2, 2, 0xFF1020E0},
      {"last copied pixel", 9, 9, 0xFF1020E0},
      {"outside, bottom-right", 10, 10, 0xFFFFFFFF},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(out.Pixel(row.x, row.y), row.argb);
  }
  DeleteObject(white);
  DeleteObject(picture);
  DeleteObject(copy);
  DeleteDC(from);
  DeleteDC(to);
  ReleaseDC(hwnd, window);
  DestroyWindow(hwnd);
}

// Width and height of a PNG file, from its header; {-1, -1} when it is not one.
std::pair<int, int> PngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof(header)) ||
      std::memcmp(header, "\x89PNG\r\n\x1a\n", 8) != 0)
    return {-1, -1};
  auto word = [&](int at) {
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  return {word(16), word(20)};
}

TEST_F(GdiWindowTest, PaintDrawsOnTheWindowsSurfaceSizedByItsClientArea) {
  pt::testing::Recorder rec;
  int paints = 0;
  rec.OnMessage([&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_PAINT) return std::nullopt;
    ++paints;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 4, 4, u"title", 5);
    RECT line{4, 20, 100, 40};
    DrawTextW(dc, u"body", -1, &line, DT_LEFT | DT_SINGLELINE);
    EndPaint(h, &ps);
    return 0;
  });
  HWND w = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, {10, 10, 130, 60});
  pt::testing::PumpUntilIdle();
  ASSERT_EQ(paints, 1);

  HDC held = GetDC(w);  // a DC kept across the resize follows the window
  ASSERT_NE(held, nullptr);
  std::string png = testing::TempDir() + "ptui-window-paint.png";
  struct Step {
    const char* name;
    int width, height;
  };
  for (const Step& step : {Step{"as created", 120, 50}, Step{"after a resize", 200, 80}}) {
    SCOPED_TRACE(step.name);
    if (step.width != 120) {
      SetWindowPos(w, nullptr, 0, 0, step.width, step.height, SWP_NOMOVE | SWP_NOZORDER);
      InvalidateRect(w, nullptr, TRUE);
      pt::testing::PumpUntilIdle();
    }
    EXPECT_EQ(pt::testing::Texts(held), (std::vector<std::u16string>{u"title", u"body"}));
    EXPECT_EQ(GetDeviceCaps(held, HORZRES), step.width);
    EXPECT_EQ(GetDeviceCaps(held, VERTRES), step.height);
    ASSERT_TRUE(pt::testing::WritePng(w, png));
    EXPECT_EQ(PngSize(png), std::make_pair(step.width, step.height));
  }
  std::remove(png.c_str());
  ReleaseDC(w, held);
  DestroyWindow(w);
  EXPECT_EQ(GetDC(w), nullptr) << "a destroyed window has no surface";
}

// A source of one premultiplied pixel, selected into a memory DC.
struct OnePixel {
  explicit OnePixel(uint32_t argb) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 1;
    info.bmiHeader.biHeight = 1;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    *static_cast<uint32_t*>(bits) = argb;
    dc = CreateCompatibleDC(nullptr);
    old = SelectObject(dc, bitmap);
  }
  ~OnePixel() {
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  HBITMAP bitmap = nullptr;
  HDC dc = nullptr;
  HGDIOBJ old = nullptr;
};

// Whatever a WM_PAINT handler draws, and whatever clip it selects, only the invalid part of
// the window changes.
TEST_F(GdiWindowTest, BeginPaintsDcDrawsOnlyWithinTheUpdateArea) {
  static constexpr RECT kClient{0, 0, 40, 20};
  static constexpr RECT kUpdate{10, 5, 20, 15};
  auto fill = [](HDC dc) {
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(dc, &kClient, blue);
    DeleteObject(blue);
  };
  auto wholeRegion = [](HDC dc) {
    HRGN region = CreateRectRgn(-100, -100, 100, 100);
    SelectClipRgn(dc, region);
    DeleteObject(region);
  };
  struct Row {
    const char* name;
    std::function<void(HDC)> clip;
    std::function<void(HDC)> draw;
  } rows[] = {
      {"FillRect", [](HDC) {}, fill},
      {"AlphaBlend of a translucent pixel", [](HDC) {},
       [](HDC dc) {
         OnePixel half(0x80000080u);
         BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
         AlphaBlend(dc, 0, 0, 40, 20, half.dc, 0, 0, 1, 1, blend);
       }},
      {"StretchBlt", [](HDC) {},
       [](HDC dc) {
         OnePixel blue(0xFF0000FFu);
         StretchBlt(dc, 0, 0, 40, 20, blue.dc, 0, 0, 1, 1, SRCCOPY);
       }},
      {"ExtTextOut filling its rectangle", [](HDC) {},
       [](HDC dc) {
         SetBkColor(dc, RGB(0, 0, 255));
         ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &kClient, u"x", 1, nullptr);
       }},
      {"a null clip region", [](HDC dc) { SelectClipRgn(dc, nullptr); }, fill},
      {"a clip region larger than the window", wholeRegion, fill},
      {"IntersectClipRect over the window",
       [](HDC dc) { IntersectClipRect(dc, -100, -100, 100, 100); }, fill},
      {"a clip selected and restored",
       [&](HDC dc) {
         SaveDC(dc);
         wholeRegion(dc);
         RestoreDC(dc, -1);
       },
       fill},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::Recorder rec;
    RECT clipBox{};
    rec.OnMessage([&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (msg != WM_PAINT) return std::nullopt;
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      row.clip(dc);
      GetClipBox(dc, &clipBox);
      row.draw(dc);
      EndPaint(h, &ps);
      return 0;
    });
    HWND w = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, kClient);
    pt::testing::PumpUntilIdle();
    HDC window = GetDC(w);  // not clipped: the whole client area
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(window, &kClient, red);
    DeleteObject(red);

    InvalidateRect(w, &kUpdate, FALSE);
    pt::testing::PumpUntilIdle();
    EXPECT_TRUE(EqualRect(&clipBox, &kUpdate)) << "clip box " << clipBox.left << "," << clipBox.top
                                               << "," << clipBox.right << "," << clipBox.bottom;
    pt::Image shown = pt::ImageFromDc(window);
    ASSERT_EQ(shown.Width(), 40);
    EXPECT_NE(shown.Pixel(15, 10), 0xFFFF0000u) << "inside the update area";
    for (POINT p : {POINT{9, 10}, POINT{20, 10}, POINT{15, 4}, POINT{15, 15}, POINT{0, 0}})
      EXPECT_EQ(shown.Pixel(p.x, p.y), 0xFFFF0000u) << "outside, at " << p.x << "," << p.y;
    ReleaseDC(w, window);
    DestroyWindow(w);
  }
}

TEST(GdiTest, DibSectionSharesItsPixelsAndAlphaBlendUsesThem) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 4;
  info.bmiHeader.biHeight = 2;  // bottom-up: the first row in memory is the bottom one
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(dib, nullptr);
  ASSERT_NE(bits, nullptr);
  auto* px = static_cast<uint32_t*>(bits);
  for (int i = 0; i < 4; ++i) px[i] = 0xFFFF0000;  // bottom row red
  for (int i = 4; i < 8; ++i) px[i] = 0x80000080;  // top row half-transparent blue

  HDC src = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(src, dib);
  HDC dst = CreateCompatibleDC(nullptr);
  HBITMAP target = CreateCompatibleBitmap(dst, 4, 2);
  HGDIOBJ oldTarget = SelectObject(dst, target);
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  RECT all{0, 0, 4, 2};
  FillRect(dst, &all, white);
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  ASSERT_TRUE(AlphaBlend(dst, 0, 0, 4, 2, src, 0, 0, 4, 2, blend));
  pt::Image out = pt::ImageFromBitmap(target);
  EXPECT_EQ(out.Pixel(0, 1), 0xFFFF0000u);
  uint32_t top = out.Pixel(0, 0);
  EXPECT_EQ(top >> 24, 0xFFu);
  EXPECT_NEAR(static_cast<int>(top & 0xFF), 0x80 + 0x7F, 1);  // blue over white
  EXPECT_NEAR(static_cast<int>((top >> 16) & 0xFF), 0x7F, 1);

  SelectObject(src, old);
  SelectObject(dst, oldTarget);
  DeleteObject(dib);
  DeleteObject(target);
  DeleteObject(white);
  DeleteDC(src);
  DeleteDC(dst);
}

TEST(GdiTest, OversizedBitmapsAreRefused) {
  EXPECT_EQ(CreateCompatibleBitmap(nullptr, 60000, 60000), nullptr);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 60000;
  info.bmiHeader.biHeight = -60000;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = reinterpret_cast<void*>(1);
  EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  EXPECT_EQ(bits, nullptr);
}

}  // namespace
