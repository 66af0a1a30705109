// Opaque fills and frames write exactly the pixels of their rectangle within the clip and
// the bitmap, in bitmaps whose rows run either way, and leave every other pixel as it was.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/platform/DibCanvas.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace {

constexpr int kCanvasWidth = 9;
constexpr int kCanvasHeight = 7;
constexpr uint32_t kFillGround = 0xFF102030;  // RGB(0x10, 0x20, 0x30), filled first
constexpr COLORREF kFillInk = RGB(0xC0, 0x80, 0x40);
constexpr uint32_t kFillInkPixel = 0xFFC08040;

// The whole bitmap painted with the ground colour.
void PaintGround(const pt::test::DibCanvas& canvas) {
  HBRUSH ground = CreateSolidBrush(RGB(0x10, 0x20, 0x30));
  RECT all{0, 0, kCanvasWidth, kCanvasHeight};
  FillRect(canvas.Dc(), &all, ground);
  DeleteObject(ground);
}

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
  for (bool bottomUp : {false, true})
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(bottomUp ? "bottom-up: " : "top-down: ") + row.name);
      pt::test::DibCanvas canvas(kCanvasWidth, kCanvasHeight, bottomUp);
      PaintGround(canvas);
      ASSERT_NE(canvas.Bits(), nullptr);
      if (row.clip.left != whole.left)
        IntersectClipRect(canvas.Dc(), row.clip.left, row.clip.top, row.clip.right,
                          row.clip.bottom);
      HBRUSH ink = CreateSolidBrush(kFillInk);
      if (row.frame) FrameRect(canvas.Dc(), &row.rect, ink);
      else FillRect(canvas.Dc(), &row.rect, ink);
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
      const pt::Image image = pt::ImageFromBitmap(canvas.Bitmap());
      ASSERT_EQ(image.Width(), kCanvasWidth);
      ASSERT_EQ(image.Height(), kCanvasHeight);
      int wrong = 0;
      std::string first;
      for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x) {
          bool onShape = false;
          for (const RECT& p : painted) onShape = onShape || InsideRect(p, x, y);
          const uint32_t want = onShape && InsideRect(row.clip, x, y) ? kFillInkPixel : kFillGround;
          const bool bad = image.Pixel(x, y) != want || canvas.Memory(x, y) != want;
          if (bad && wrong++ == 0) first = std::to_string(x) + "," + std::to_string(y);
        }
      EXPECT_EQ(wrong, 0) << "first wrong pixel at " << first;
      EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
