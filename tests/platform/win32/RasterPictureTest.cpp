// A scaled picture, or one under a rounded clip, painted from a bitmap whose pixels the
// stand-in owns is made once at the origin and composited into place, and kept for the next
// paint of the same picture at the same size under the same clip shape. Every paint of it
// gives the same pixels, a shade or two at most from those of the general compositing path (which
// a picture from a DIB section, memory the caller may write behind the drawing layer's back,
// takes); and a picture changed or painted at another size after it was kept shows as a
// picture never painted before shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "support/platform/DibCanvas.h"
#include "support/platform/ImageCompare.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace {

constexpr int kPictureWidth = 37;
constexpr int kPictureHeight = 29;
constexpr int kTargetWidth = 64;
constexpr int kTargetHeight = 56;

// Premultiplied pixels of every kind: opaque, clear, and partly transparent in steps.
uint32_t PicturePixel(int i) {
  const uint32_t a = (i * 53) % 256;
  const uint32_t r = a * ((i * 5) % 7) / 6, g = a * ((i * 3) % 5) / 4, b = a * (i % 3) / 2;
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// The picture in a DIB section, and in bitmaps the stand-in owns.
class Pictures {
 public:
  Pictures() : dib_(kPictureWidth, kPictureHeight, false) {
    for (int i = 0; i < kPictureWidth * kPictureHeight; ++i) dib_.Bits()[i] = PicturePixel(i);
    ownedDc_ = CreateCompatibleDC(nullptr);
    owned_ = MakeOwned();
    old_ = SelectObject(ownedDc_, owned_);
  }
  ~Pictures() {
    SelectObject(ownedDc_, old_);
    DeleteObject(owned_);
    DeleteDC(ownedDc_);
  }
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  HDC Dib() const { return dib_.Dc(); }
  HDC Owned() const { return ownedDc_; }
  // A new owned bitmap holding what the DIB holds now: a picture never painted before.
  HBITMAP MakeOwned() const {
    pt::Image image(kPictureWidth, kPictureHeight);
    std::copy_n(dib_.Bits(), kPictureWidth * kPictureHeight, image.Pixels());
    return pt::BitmapFromImage(image);
  }
  // Paints a band of the DIB and of the owned bitmap over with the colour.
  void Change(COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    RECT band{3, 5, 30, 11};
    FillRect(dib_.Dc(), &band, brush);
    FillRect(ownedDc_, &band, brush);
    DeleteObject(brush);
  }

 private:
  pt::test::DibCanvas dib_;
  HBITMAP owned_ = nullptr;
  HDC ownedDc_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

enum class PictureClip { None, Rect, Disc, DiscCut };

struct PictureCase {
  const char* name;
  PictureClip clip;
  RECT dest;
  bool blend;
  bool smooth;  // for a copy: the stretch mode's smoothing
};

// A striped target with the picture painted on it as the case says.
pt::Image PaintOnce(HDC source, const PictureCase& c) {
  pt::test::DibCanvas target(kTargetWidth, kTargetHeight, false);
  for (int y = 0; y < kTargetHeight; ++y) {
    HBRUSH stripe = CreateSolidBrush(RGB(20 * (y % 5), 200 - 3 * y, 90 + 2 * y));
    RECT band{0, y, kTargetWidth, y + 1};
    FillRect(target.Dc(), &band, stripe);
    DeleteObject(stripe);
  }
  const RECT& d = c.dest;
  if (c.clip == PictureClip::Disc || c.clip == PictureClip::DiscCut) {
    HRGN disc =
        CreateRoundRectRgn(d.left, d.top, d.right, d.bottom, d.right - d.left, d.bottom - d.top);
    SelectClipRgn(target.Dc(), disc);
    DeleteObject(disc);
  }
  if (c.clip == PictureClip::Rect) IntersectClipRect(target.Dc(), 4, 6, 40, 33);
  if (c.clip == PictureClip::DiscCut) IntersectClipRect(target.Dc(), d.left + 5, 0, 50, 30);
  const int w = d.right - d.left, h = d.bottom - d.top;
  if (c.blend) {
    BLENDFUNCTION f{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(target.Dc(), d.left, d.top, w, h, source, 0, 0, kPictureWidth, kPictureHeight, f);
  } else {
    SetStretchBltMode(target.Dc(), c.smooth ? HALFTONE : COLORONCOLOR);
    StretchBlt(target.Dc(), d.left, d.top, w, h, source, 0, 0, kPictureWidth, kPictureHeight,
               SRCCOPY);
  }
  return pt::ImageFromBitmap(target.Bitmap());
}

// The picture painted as a new one, then the paint that keeps it and those from what was
// kept: all alike, and the general path's picture.
void ExpectEveryPaintAlike(const Pictures& pictures, const PictureCase& c) {
  HDC freshDc = CreateCompatibleDC(nullptr);
  HBITMAP fresh = pictures.MakeOwned();
  HGDIOBJ old = SelectObject(freshDc, fresh);
  const pt::Image first = PaintOnce(freshDc, c);
  SelectObject(freshDc, old);
  DeleteObject(fresh);
  DeleteDC(freshDc);
  // A scaled picture sampled where it lands, to a part of a pixel, against one sampled at
  // the origin differs by two steps at most.
  EXPECT_EQ(pt::test::FirstFarPixel(first, PaintOnce(pictures.Dib(), c), 2), "");
  for (int paint = 1; paint <= 3; ++paint) {
    SCOPED_TRACE("paint " + std::to_string(paint));
    EXPECT_EQ(pt::test::FirstUnlikePixel(PaintOnce(pictures.Owned(), c), first), "");
  }
}

const PictureCase kCases[] = {
    {.name = "blended smaller, no clip",
     .clip = PictureClip::None,
     .dest = {9, 7, 29, 27},
     .blend = true,
     .smooth = false},
    {.name = "blended larger over the edge",
     .clip = PictureClip::None,
     .dest = {30, 20, 80, 64},
     .blend = true,
     .smooth = false},
    {.name = "blended under a rectangle",
     .clip = PictureClip::Rect,
     .dest = {2, 3, 45, 36},
     .blend = true,
     .smooth = false},
    {.name = "blended in a disc",
     .clip = PictureClip::Disc,
     .dest = {11, 13, 35, 37},
     .blend = true,
     .smooth = false},
    {.name = "blended in a disc cut by a rectangle",
     .clip = PictureClip::DiscCut,
     .dest = {17, 9, 47, 39},
     .blend = true,
     .smooth = false},
    {.name = "copied smaller",
     .clip = PictureClip::None,
     .dest = {5, 5, 25, 21},
     .blend = false,
     .smooth = false},
    {.name = "copied larger and smoothed",
     .clip = PictureClip::Rect,
     .dest = {1, 2, 61, 50},
     .blend = false,
     .smooth = true},
    {.name = "copied in a disc",
     .clip = PictureClip::Disc,
     .dest = {11, 13, 35, 37},
     .blend = false,
     .smooth = false},
};

TEST(RasterPictureTest, EveryPaintOfAPictureGivesTheSamePixels) {
  Pictures pictures;
  for (const PictureCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ExpectEveryPaintAlike(pictures, c);
  }
}

TEST(RasterPictureTest, APictureChangedOrResizedAfterItWasKeptShowsAsItIsNow) {
  Pictures pictures;
  const PictureCase disc{"disc", PictureClip::Disc, {11, 13, 35, 37}, true, false};
  ExpectEveryPaintAlike(pictures, disc);
  {
    SCOPED_TRACE("changed");
    pictures.Change(RGB(250, 10, 120));
    ExpectEveryPaintAlike(pictures, disc);
  }
  {
    SCOPED_TRACE("resized");
    PictureCase larger = disc;
    larger.dest = {11, 13, 43, 45};
    ExpectEveryPaintAlike(pictures, larger);
  }
  {
    SCOPED_TRACE("moved");
    PictureCase moved = disc;
    moved.dest = {20, 4, 44, 28};
    ExpectEveryPaintAlike(pictures, moved);
  }
}

}  // namespace

constexpr int kFlippedEdgeSteps = 16;

struct RoundedFillCase {
  const char* name;
  RECT shape;  // the rounded clip's rectangle
  SIZE ellipse;
  RECT fill;
  RECT limit;  // intersected into the clip
  COLORREF color;
};

// A striped canvas, its rows running either way, with the fill under the rounded clip.
pt::Image FillRounded(bool bottomUp, const RoundedFillCase& c) {
  pt::test::DibCanvas target(kTargetWidth, kTargetHeight, bottomUp);
  for (int y = 0; y < kTargetHeight; ++y) {
    HBRUSH stripe = CreateSolidBrush(RGB(200 - 3 * y, 40 + 4 * y, 20 * (y % 7)));
    RECT band{0, y, kTargetWidth, y + 1};
    FillRect(target.Dc(), &band, stripe);
    DeleteObject(stripe);
  }
  const RECT& s = c.shape;
  HRGN rounded = CreateRoundRectRgn(s.left, s.top, s.right, s.bottom, c.ellipse.cx, c.ellipse.cy);
  SelectClipRgn(target.Dc(), rounded);
  DeleteObject(rounded);
  IntersectClipRect(target.Dc(), c.limit.left, c.limit.top, c.limit.right, c.limit.bottom);
  HBRUSH ink = CreateSolidBrush(c.color);
  FillRect(target.Dc(), &c.fill, ink);
  DeleteObject(ink);
  return pt::ImageFromBitmap(target.Bitmap());
}

// Opaque fills under a rounded clip are kept by colour, shape and the part of it filled:
// each paint gives the pixels of the first, the general path's within a shade, and another
// colour, size or part painted after one was kept shows as itself.
TEST(RasterPictureTest, FillsUnderARoundedClipGiveTheSamePixelsEveryPaint) {
  const RECT open{0, 0, kTargetWidth, kTargetHeight};
  const RoundedFillCase cases[] = {
      {.name = "a disc",
       .shape = {10, 8, 34, 32},
       .ellipse = {24, 24},
       .fill = {10, 8, 34, 32},
       .limit = open,
       .color = RGB(30, 120, 230)},
      {.name = "the disc in another colour",
       .shape = {10, 8, 34, 32},
       .ellipse = {24, 24},
       .fill = {10, 8, 34, 32},
       .limit = open,
       .color = RGB(240, 60, 20)},
      {.name = "the disc moved",
       .shape = {27, 19, 51, 43},
       .ellipse = {24, 24},
       .fill = {27, 19, 51, 43},
       .limit = open,
       .color = RGB(30, 120, 230)},
      {.name = "a larger disc",
       .shape = {10, 8, 42, 40},
       .ellipse = {32, 32},
       .fill = {10, 8, 42, 40},
       .limit = open,
       .color = RGB(30, 120, 230)},
      {.name = "a wide fill over the disc",
       .shape = {10, 8, 34, 32},
       .ellipse = {24, 24},
       .fill = {0, 0, 64, 56},
       .limit = open,
       .color = RGB(30, 120, 230)},
      {.name = "the disc's lower half",
       .shape = {10, 8, 34, 32},
       .ellipse = {24, 24},
       .fill = {10, 20, 34, 32},
       .limit = open,
       .color = RGB(30, 120, 230)},
      {.name = "rounded corners cut by the limit",
       .shape = {4, 6, 60, 30},
       .ellipse = {12, 8},
       .fill = {4, 6, 60, 30},
       .limit = {20, 0, 70, 18},
       .color = RGB(10, 200, 90)},
      {.name = "over the canvas's edge",
       .shape = {50, 40, 74, 64},
       .ellipse = {24, 24},
       .fill = {50, 40, 74, 64},
       .limit = open,
       .color = RGB(90, 10, 160)},
  };
  for (const RoundedFillCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A bottom-up canvas takes the general path, which covers the edge of a shape flipped
    // upside down: a few steps apart there.
    const pt::Image first = FillRounded(false, c);
    EXPECT_EQ(pt::test::FirstFarPixel(first, FillRounded(true, c), kFlippedEdgeSteps), "");
    for (int paint = 2; paint <= 3; ++paint) {
      SCOPED_TRACE("paint " + std::to_string(paint));
      EXPECT_EQ(pt::test::FirstUnlikePixel(FillRounded(false, c), first), "");
    }
  }
}

// The parts of the picture (a stretched picture's nine among them) blitted in turn, again,
// and after the picture changed: each shows what the picture holds then, as the same parts of
// the DIB do.
TEST(RasterPictureTest, PartsOfAPictureBlittedInTurnShowItsPixelsAsTheyAreNow) {
  Pictures pictures;
  auto blitParts = [](HDC source) {
    pt::test::DibCanvas target(kTargetWidth, kTargetHeight, false);
    const BLENDFUNCTION f{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column) {
        const int sx = column * 12, sy = row * 9;
        AlphaBlend(target.Dc(), sx + column * 4, sy + row * 4, 12, 9, source, sx, sy, 12, 9, f);
      }
    return pt::ImageFromBitmap(target.Bitmap());
  };
  for (const char* round : {"first", "again"}) {
    SCOPED_TRACE(round);
    EXPECT_EQ(pt::test::FirstUnlikePixel(blitParts(pictures.Owned()), blitParts(pictures.Dib())),
              "");
  }
  pictures.Change(RGB(12, 240, 33));
  EXPECT_EQ(pt::test::FirstUnlikePixel(blitParts(pictures.Owned()), blitParts(pictures.Dib())), "");
}
