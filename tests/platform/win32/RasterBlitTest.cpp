// An unscaled copy or blend under a plain rectangular clip gives the pixels the general
// compositing path gives: the same blit under a rounded clip whose corners lie far outside
// the rectangle, and into a bottom-up bitmap.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/platform/DibCanvas.h"
#include "support/platform/ImageCompare.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace {

constexpr int kBlitWidth = 24;
constexpr int kBlitHeight = 18;
constexpr int kSourceWidth = 10;
constexpr int kSourceHeight = 7;

// Premultiplied pixels of every kind: opaque, clear, and partly transparent in steps.
void FillSource(pt::test::DibCanvas& source) {
  for (int i = 0; i < kSourceWidth * kSourceHeight; ++i) {
    const uint32_t a = (i * 37) % 256;
    const uint32_t r = a * ((i * 5) % 7) / 6, g = a * ((i * 3) % 5) / 4, b = a * (i % 3) / 2;
    source.Bits()[i] = (a << 24) | (r << 16) | (g << 8) | b;
  }
}

enum class BlitClip { Rect, RoundedAround };

// The destination painted with stripes, then the blit under the clip.
pt::Image BlitInto(bool bottomUp, BlitClip kind, const RECT& clip, POINT at, bool blend) {
  pt::test::DibCanvas source(kSourceWidth, kSourceHeight, false);
  FillSource(source);
  pt::test::DibCanvas target(kBlitWidth, kBlitHeight, bottomUp);
  for (int y = 0; y < kBlitHeight; ++y) {
    HBRUSH stripe = CreateSolidBrush(RGB(20 * (y % 5), 200 - 9 * y, 90 + 7 * y));
    RECT band{0, y, kBlitWidth, y + 1};
    FillRect(target.Dc(), &band, stripe);
    DeleteObject(stripe);
  }
  if (kind == BlitClip::RoundedAround) {
    HRGN rounded = CreateRoundRectRgn(clip.left - 40, clip.top - 40, clip.right + 40,
                                      clip.bottom + 40, 12, 12);
    SelectClipRgn(target.Dc(), rounded);
    DeleteObject(rounded);
  }
  IntersectClipRect(target.Dc(), clip.left, clip.top, clip.right, clip.bottom);
  if (blend) {
    BLENDFUNCTION f{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(target.Dc(), at.x, at.y, kSourceWidth, kSourceHeight, source.Dc(), 0, 0,
               kSourceWidth, kSourceHeight, f);
  } else {
    BitBlt(target.Dc(), at.x, at.y, kSourceWidth, kSourceHeight, source.Dc(), 0, 0, SRCCOPY);
  }
  return pt::ImageFromBitmap(target.Bitmap());
}

TEST(RasterBlitTest, UnscaledBlitsUnderARectangleMatchTheGeneralPath) {
  const RECT open{0, 0, kBlitWidth, kBlitHeight};
  const struct {
    const char* name;
    RECT clip;
    POINT at;
  } rows[] = {
      {"inside the bitmap", open, {5, 4}},
      {"over the top-left edge", open, {-4, -3}},
      {"over the bottom-right edge", open, {19, 14}},
      {"cut by the clip", {7, 6, 12, 20}, {4, 3}},
      {"outside the clip", {0, 0, 3, 3}, {8, 8}},
  };
  for (bool blend : {false, true})
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(blend ? "blended " : "copied ") + row.name);
      const pt::Image direct = BlitInto(false, BlitClip::Rect, row.clip, row.at, blend);
      EXPECT_EQ(pt::test::FirstUnlikePixel(
                    direct, BlitInto(false, BlitClip::RoundedAround, row.clip, row.at, blend)),
                "");
      EXPECT_EQ(pt::test::FirstUnlikePixel(direct,
                                           BlitInto(true, BlitClip::Rect, row.clip, row.at, blend)),
                "");
    }
}

}  // namespace
