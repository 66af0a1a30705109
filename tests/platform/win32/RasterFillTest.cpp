// Opaque fills and frames write exactly the pixels of their rectangle within the clip and
// the bitmap, in bitmaps whose rows run either way, and leave every other pixel as it was.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace {

constexpr int kCanvasWidth = 9;
constexpr int kCanvasHeight = 7;
constexpr uint32_t kFillGround = 0xFF102030;  // RGB(0x10, 0x20, 0x30), filled first
constexpr COLORREF kFillInk = RGB(0xC0, 0x80, 0x40);
constexpr uint32_t kFillInkPixel = 0xFFC08040;

enum class CanvasRows { TopDownDib, BottomUpDib, Compatible };

// A 32-bit bitmap of that kind selected into a memory DC, and its memory when it has some.
struct FillCanvas {
  explicit FillCanvas(CanvasRows rows) {
    dc = CreateCompatibleDC(nullptr);
    if (rows == CanvasRows::Compatible) {
      bitmap = CreateCompatibleBitmap(dc, kCanvasWidth, kCanvasHeight);
    } else {
      BITMAPINFO info{};
      info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
      info.bmiHeader.biWidth = kCanvasWidth;
      info.bmiHeader.biHeight = rows == CanvasRows::BottomUpDib ? kCanvasHeight : -kCanvasHeight;
      info.bmiHeader.biPlanes = 1;
      info.bmiHeader.biBitCount = 32;
      void* memory = nullptr;
      bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
      bits = static_cast<uint32_t*>(memory);
      bottomUp = rows == CanvasRows::BottomUpDib;
    }
    old = SelectObject(dc, bitmap);
    HBRUSH ground = CreateSolidBrush(RGB(0x10, 0x20, 0x30));
    RECT all{0, 0, kCanvasWidth, kCanvasHeight};
    FillRect(dc, &all, ground);
    DeleteObject(ground);
  }
  ~FillCanvas() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  // The pixel at (x, y) counted from the top, read from the bitmap's own memory.
  uint32_t Memory(int x, int y) const {
    const int row = bottomUp ? kCanvasHeight - 1 - y : y;
    return bits[row * kCanvasWidth + x];
  }

  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  uint32_t* bits = nullptr;
  bool bottomUp = false;
};

bool InsideRect(const RECT& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

TEST(RasterFillTest, FillsAndFramesWriteTheirPixelsWithinClipAndBitmapOnly) {
  const RECT whole{-100, -100, 100, 100};
  struct Row {
    const char* name;
    bool frame;
    RECT rect;
    RECT clip;  // intersected into the DC's clip; `whole` leaves it open
  };
  const Row rows[] = {
      {"a fill inside the bitmap", false, {2, 1, 6, 4}, whole},
      {"a fill over the bitmap's edges", false, {-3, -2, 4, 20}, whole},
      {"a fill cut by the clip", false, {1, 1, 8, 6}, {3, 2, 5, 9}},
      {"a fill outside the clip", false, {0, 0, 3, 3}, {5, 4, 9, 7}},
      {"a fill under an empty clip", false, {0, 0, 9, 7}, {4, 4, 4, 4}},
      {"a fill of one pixel at the corner", false, {8, 6, 9, 7}, whole},
      {"a frame inside the bitmap", true, {1, 1, 7, 6}, whole},
      {"a frame over the bitmap's edge", true, {-1, 2, 5, 9}, whole},
      {"a frame cut by the clip", true, {0, 0, 9, 7}, {0, 0, 5, 3}},
      {"a frame one pixel wide", true, {4, 1, 5, 5}, whole},
      {"a frame of two pixels' height", true, {2, 3, 8, 5}, {0, 0, 7, 7}},
  };
  const struct {
    const char* name;
    CanvasRows rows;
  } kinds[] = {{"top-down DIB", CanvasRows::TopDownDib},
               {"bottom-up DIB", CanvasRows::BottomUpDib},
               {"compatible bitmap", CanvasRows::Compatible}};
  for (const auto& kind : kinds)
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(kind.name) + ": " + row.name);
      FillCanvas canvas(kind.rows);
      ASSERT_NE(canvas.bitmap, nullptr);
      if (row.clip.left != whole.left)
        IntersectClipRect(canvas.dc, row.clip.left, row.clip.top, row.clip.right, row.clip.bottom);
      HBRUSH ink = CreateSolidBrush(kFillInk);
      if (row.frame) FrameRect(canvas.dc, &row.rect, ink);
      else FillRect(canvas.dc, &row.rect, ink);
      DeleteObject(ink);

      const RECT& r = row.rect;
      std::vector<RECT> painted;
      if (!row.frame) {
        painted = {r};
      } else {
        painted = {{r.left, r.top, r.right, r.top + 1},
                   {r.left, r.bottom - 1, r.right, r.bottom},
                   {r.left, r.top, r.left + 1, r.bottom},
                   {r.right - 1, r.top, r.right, r.bottom}};
      }
      const pt::Image image = pt::ImageFromBitmap(canvas.bitmap);
      ASSERT_EQ(image.Width(), kCanvasWidth);
      ASSERT_EQ(image.Height(), kCanvasHeight);
      int wrong = 0;
      std::string first;
      for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x) {
          bool onShape = false;
          for (const RECT& p : painted) onShape = onShape || InsideRect(p, x, y);
          const uint32_t want = onShape && InsideRect(row.clip, x, y) ? kFillInkPixel : kFillGround;
          const bool bad =
              image.Pixel(x, y) != want || (canvas.bits && canvas.Memory(x, y) != want);
          if (bad && wrong++ == 0) first = std::to_string(x) + "," + std::to_string(y);
        }
      EXPECT_EQ(wrong, 0) << "first wrong pixel at " << first;
      EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
