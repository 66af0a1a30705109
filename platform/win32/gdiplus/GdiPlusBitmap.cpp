// Bitmaps: a raster surface of their own (premultiplied, as every surface), read and written
// in straight or premultiplied ARGB as the caller asks.

#include <algorithm>

#include "win32/gdi/Image.h"
#include "win32/gdiplus/GdiPlusData.h"
#include "win32/res/IconStore.h"

namespace Gdiplus {

namespace {

// Keeps a bitmap's pixels premultiplied in a raster surface and converts them wherever a caller
// hands pixels in or takes them out. The constructors fill the surface or leave it null with an
// error status, and the later calls refuse to work without one. LockBits lends out a buffer in the
// caller's format and records the rectangle, flags and format in ImageData; UnlockBits uses that
// record to write the pixels back. While the lock is held, pixel access and the exports to icon
// and HBITMAP answer WrongState.
uint32_t Straight(uint32_t p) {
  uint32_t a = p >> 24;
  if (a == 0) return 0;
  if (a == 255) return p;
  auto up = [&](int shift) {
    // A channel above its alpha would come out over 255 and spill into the next byte, so the
    // result is capped.
    return std::min<uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a);
  };
  return (a << 24) | (up(16) << 16) | (up(8) << 8) | up(0);
}

// Eight bits lose precision at low alpha: channel 200 at alpha 128 becomes (200 * 128 + 127) / 255
// = 100, and Straight turns that back into 199.
uint32_t Premultiplied(uint32_t p) {
  uint32_t a = p >> 24;
  if (a == 255) return p;
  auto down = [&](int shift) { return (((p >> shift) & 0xFF) * a + 127) / 255; };
  return (a << 24) | (down(16) << 16) | (down(8) << 8) | down(0);
}

// Premultiplied colour holds no channel above its alpha.
uint32_t Clamped(uint32_t p) {
  const uint32_t a = p >> 24;
  auto channel = [&](int shift) { return std::min((p >> shift) & 0xFF, a) << shift; };
  return (a << 24) | channel(16) | channel(8) | channel(0);
}

// Each accepted format takes four bytes per pixel, which the stride checks and the row arithmetic
// rely on.
bool Served(PixelFormat format) {
  return format == PixelFormat32bppARGB || format == PixelFormat32bppPARGB ||
         format == PixelFormat32bppRGB;
}

// Callers count rows from the top; in a bottom-up surface of height 10, y 0 is stored row 9. There
// is no bounds check here, so x and y must already be in range.
uint32_t& At(pt::RasterSurface& surface, int x, int y) {
  int row = surface.BottomUp() ? surface.Height() - 1 - y : y;
  return surface.Bits()[static_cast<size_t>(row) * surface.Width() + x];
}

}  // namespace

Image::Image() : data_(std::make_unique<ImageData>()) {}
Image::~Image() = default;

UINT Image::GetWidth() const { return data_->surface ? data_->surface->Width() : 0; }
UINT Image::GetHeight() const { return data_->surface ? data_->surface->Height() : 0; }
PixelFormat Image::GetPixelFormat() const { return data_->format; }

Bitmap::Bitmap(INT width, INT height, PixelFormat format) {
  if (width <= 0 || height <= 0 || !Served(format)) {
    SetStatus(InvalidParameter);
    return;
  }
  // Checked before the surface is made, so an oversized request fails without trying to allocate
  // it.
  if (!pt::WithinPixelBudget(width, height)) {
    SetStatus(OutOfMemory);
    return;
  }
  data_->surface = std::make_shared<pt::RasterSurface>(width, height, 96);
  data_->format = format;
  if (format == PixelFormat32bppRGB) {
    // No alpha channel: every pixel is opaque, black to start with.
    uint32_t* bits = data_->surface->Bits();
    std::fill_n(bits, static_cast<size_t>(width) * height, 0xFF000000u);
  }
}

Bitmap::Bitmap(INT width, INT height, INT stride, PixelFormat format, BYTE* scan0)
    : Bitmap(width, height, format) {
  // The delegated constructor has already set the status for a bad size or format.
  if (!data_->surface) return;
  const INT rowBytes = width * 4;
  // A negative stride is accepted for rows that run backwards in memory from scan0. At width 10 a
  // row needs 40 bytes, so strides of 40 and -40 pass while 36 and -36 fail.
  if (!scan0 || (stride < rowBytes && -stride < rowBytes)) {
    data_->surface.reset();
    SetStatus(InvalidParameter);
    return;
  }
  // The pixels are copied: a caller that changes the memory later must draw it again.
  for (INT y = 0; y < height; ++y) {
    const BYTE* row = scan0 + ptrdiff_t(y) * stride;
    for (INT x = 0; x < width; ++x) {
      // Assembled byte by byte, blue first, so scan0 needs no particular alignment.
      uint32_t p = uint32_t(row[x * 4]) | uint32_t(row[x * 4 + 1]) << 8 |
                   uint32_t(row[x * 4 + 2]) << 16 | uint32_t(row[x * 4 + 3]) << 24;
      if (format == PixelFormat32bppRGB) p |= 0xFF000000u;
      else if (format == PixelFormat32bppARGB) p = Premultiplied(p);
      else p = Clamped(p);
      At(*data_->surface, x, y) = p;
    }
  }
}

// The palette matters only to bitmaps of palette indices, which the stand-in does not make:
// it must be null or a palette.
Bitmap::Bitmap(HBITMAP hbitmap, HPALETTE palette) {
  // A null palette passes; any other handle must be a palette.
  if (palette && GetObjectType(palette) != OBJ_PAL) {
    SetStatus(InvalidParameter);
    return;
  }
  pt::Image picture = pt::ImageFromBitmap(hbitmap);
  if (picture.Empty()) {
    SetStatus(InvalidParameter);
    return;
  }
  // A GDI bitmap has no alpha channel to trust: its pixels become opaque.
  for (size_t i = 0, n = size_t(picture.Width()) * picture.Height(); i < n; ++i)
    picture.Pixels()[i] |= 0xFF000000u;
  data_->surface = std::make_shared<pt::RasterSurface>(picture.Width(), picture.Height(), 96);
  data_->surface->Load(picture);
  // Recording the format without alpha makes SetPixel and UnlockBits keep later pixels opaque too.
  data_->format = PixelFormat32bppRGB;
}

Bitmap* Bitmap::FromHBITMAP(HBITMAP hbitmap, HPALETTE palette) {
  return new Bitmap(hbitmap, palette);
}

Status Bitmap::GetPixel(INT x, INT y, Color* color) const {
  if (!data_->surface) return SetStatus(InvalidParameter);
  if (!color || x < 0 || y < 0 || x >= INT(GetWidth()) || y >= INT(GetHeight()))
    return SetStatus(InvalidParameter);
  if (data_->locked) return SetStatus(WrongState);
  *color = Color(Straight(At(*data_->surface, x, y)));
  return Ok;
}

Status Bitmap::SetPixel(INT x, INT y, const Color& color) {
  if (!data_->surface || x < 0 || y < 0 || x >= INT(GetWidth()) || y >= INT(GetHeight()))
    return SetStatus(InvalidParameter);
  if (data_->locked) return SetStatus(WrongState);
  uint32_t argb = color.GetValue();
  // Alpha is forced before premultiplying, which then leaves the channels alone; the other way
  // round, a half-transparent colour would be stored darkened.
  if (data_->format == PixelFormat32bppRGB) argb |= 0xFF000000u;
  At(*data_->surface, x, y) = Premultiplied(argb);
  return Ok;
}

// One lock at a time. Every check comes before the first change to the lock state or to the
// caller's structure, so a refused call leaves both as they were.
Status Bitmap::LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* locked) {
  if (!data_->surface || !locked || !Served(format) ||
      !(flags & (ImageLockModeRead | ImageLockModeWrite)))
    return SetStatus(InvalidParameter);
  if (data_->locked) return SetStatus(WrongState);
  Rect r = rect ? *rect : Rect(0, 0, INT(GetWidth()), INT(GetHeight()));
  if (r.X < 0 || r.Y < 0 || r.Width <= 0 || r.Height <= 0 || r.GetRight() > INT(GetWidth()) ||
      r.GetBottom() > INT(GetHeight()))
    return SetStatus(InvalidParameter);
  bool userBuffer = (flags & ImageLockModeUserInputBuf) != 0;
  // A caller's own buffer needs a positive stride that holds a whole row of the locked rectangle.
  if (userBuffer && (!locked->Scan0 || locked->Stride < r.Width * 4))
    return SetStatus(InvalidParameter);

  ImageData& d = *data_;
  d.lockRect = r;
  d.lockFlags = flags;
  d.lockFormat = format;
  if (!userBuffer) {
    // With a write-only lock the buffer starts as zeros, not as the image, so pixels the caller
    // leaves untouched are written back as zeros.
    d.lockBuffer.assign(static_cast<size_t>(r.Width) * r.Height, 0);
    locked->Scan0 = d.lockBuffer.data();
    locked->Stride = r.Width * 4;
  }
  locked->Width = UINT(r.Width);
  locked->Height = UINT(r.Height);
  locked->PixelFormat = format;
  locked->Reserved = 0;
  if (flags & ImageLockModeRead) {
    for (int y = 0; y < r.Height; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<BYTE*>(locked->Scan0) +
                                              static_cast<ptrdiff_t>(y) * locked->Stride);
      for (int x = 0; x < r.Width; ++x) {
        uint32_t p = At(*d.surface, r.X + x, r.Y + y);
        row[x] = format == PixelFormat32bppPARGB ? p : Straight(p);
        if (format == PixelFormat32bppRGB) row[x] |= 0xFF000000u;
      }
    }
  }
  d.locked = true;
  return Ok;
}

// Rectangle, flags and format come from the matching LockBits, but the address and stride are read
// from the argument, so it must be the structure that call filled in.
Status Bitmap::UnlockBits(BitmapData* locked) {
  ImageData& d = *data_;
  if (!locked) return SetStatus(InvalidParameter);
  if (!d.locked) return SetStatus(WrongState);
  if (d.lockFlags & ImageLockModeWrite) {
    const Rect& r = d.lockRect;
    for (int y = 0; y < r.Height; ++y) {
      auto* row = reinterpret_cast<const uint32_t*>(static_cast<const BYTE*>(locked->Scan0) +
                                                    static_cast<ptrdiff_t>(y) * locked->Stride);
      for (int x = 0; x < r.Width; ++x) {
        uint32_t p = row[x];
        // Alpha is made opaque if either side lacks it: the locked format has no meaningful alpha
        // byte, or the bitmap must stay opaque.
        if (d.lockFormat == PixelFormat32bppRGB || d.format == PixelFormat32bppRGB)
          p |= 0xFF000000u;
        At(*d.surface, r.X + x, r.Y + y) =
            d.lockFormat == PixelFormat32bppPARGB ? p : Premultiplied(p);
      }
    }
  }
  d.locked = false;
  d.lockBuffer.clear();
  // Clearing alone would keep the memory reserved. A Scan0 that pointed into this buffer is
  // invalid from here on.
  d.lockBuffer.shrink_to_fit();
  return Ok;
}

Status Bitmap::GetHICON(HICON* icon) const {
  if (!icon || !data_->surface) return SetStatus(InvalidParameter);
  if (data_->locked) return SetStatus(WrongState);
  RECT whole{0, 0, data_->surface->Width(), data_->surface->Height()};
  *icon = pt::res::IconFromImage(data_->surface->Snapshot(whole));
  return *icon ? Ok : SetStatus(OutOfMemory);
}

Status Bitmap::GetHBITMAP(const Color& background, HBITMAP* hbitmap) const {
  if (!hbitmap || !data_->surface) return SetStatus(InvalidParameter);
  if (data_->locked) return SetStatus(WrongState);
  RECT whole{0, 0, data_->surface->Width(), data_->surface->Height()};
  pt::Image picture = data_->surface->Snapshot(whole);
  // Over the background: premultiplied source over an opaque colour.
  uint32_t under = Premultiplied(background.GetValue());
  for (size_t i = 0, n = size_t(picture.Width()) * picture.Height(); i < n; ++i) {
    uint32_t p = picture.Pixels()[i], a = p >> 24;
    // Channel 100 at alpha 128 over an under value of 255 gives 100 + 255 * 127 / 255 = 227.
    auto mix = [&](int shift) {
      return std::min<uint32_t>(
          255, ((p >> shift) & 0xFF) + ((under >> shift) & 0xFF) * (255 - a) / 255);
    };
    picture.Pixels()[i] = (mix(24) << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
  }
  *hbitmap = pt::BitmapFromImage(picture);
  return *hbitmap ? Ok : SetStatus(OutOfMemory);
}

}  // namespace Gdiplus
