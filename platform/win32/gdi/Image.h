#pragma once
// The image layer: decoded pictures as premultiplied ARGB (0xAARRGGBB per pixel, rows top
// down, no padding), decoding of PNG, JPEG, BMP and GIF, SVG rendering and PNG encoding
// (GIF frames one by one in Gif.h, JPEG orientation and reduced decoding in Jpeg.h). Every
// size is checked against the pixel budget before anything of that size is allocated, so
// a file that claims a huge size gives an empty image instead of exhausting memory.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "win32/WinTypes.h"

namespace pt {

class Image {
 public:
  Image() = default;
  Image(int width, int height);  // transparent black; empty when over the pixel budget

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  bool HasAlpha() const { return hasAlpha_; }
  void SetHasAlpha(bool hasAlpha) { hasAlpha_ = hasAlpha; }

  uint32_t* Pixels() { return pixels_.data(); }
  const uint32_t* Pixels() const { return pixels_.data(); }
  uint32_t Pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // The part outside which every pixel is 0 (nothing blended over a surface from there
  // changes it): what FindInk measured when it was last called, else the whole image. Pixels
  // written after that are not seen; a picture measures itself once it is finished.
  RECT Ink() const { return inkKnown_ ? ink_ : RECT{0, 0, width_, height_}; }
  void FindInk();

 private:
  int width_ = 0;
  int height_ = 0;
  bool hasAlpha_ = true;
  bool inkKnown_ = false;
  RECT ink_{};
  std::vector<uint32_t> pixels_;
};

enum class ImageError { None, Malformed, Unsupported, OverBudget };

// The format the bytes open with, whatever the file is called.
enum class ImageFormat { Unknown, Png, Jpeg, Bmp, Gif };
ImageFormat SniffImageFormat(std::span<const uint8_t> bytes);

// Pixel budget for one image or bitmap (default 100 megapixels).
uint64_t ImagePixelBudget();
void SetImagePixelBudget(uint64_t pixels);
bool WithinPixelBudget(int64_t width, int64_t height);

// The bytes of a picture file named by its Windows path; false when the path does not resolve
// or the file cannot be read.
bool ReadPictureFile(std::u16string_view path, std::vector<uint8_t>* bytes);
// Writes the bytes as the whole file named by its Windows path (created or replaced); false
// when the path does not resolve or the file cannot be written.
bool WritePictureFile(std::u16string_view path, std::span<const uint8_t> bytes);

// PNG, JPEG, BMP or GIF bytes to an image (a GIF's first frame on its logical screen); empty
// (with the reason) when the bytes are not one of them, are damaged, or claim more pixels
// than the budget.
Image DecodeImage(std::span<const uint8_t> bytes, ImageError* error = nullptr);
// SVG rendered at width x height, or at its intrinsic size when both are 0.
Image RenderSvg(std::span<const uint8_t> bytes, int width = 0, int height = 0,
                ImageError* error = nullptr);
// A picture named as a resource or a file: rendered as SVG when the name ends in ".svg"
// (any case) or the bytes open with markup, else decoded.
Image DecodeNamedPicture(std::u16string_view name, std::span<const uint8_t> bytes);
// The intrinsic size of an SVG document; false when it cannot be parsed.
bool SvgSize(std::span<const uint8_t> bytes, int* width, int* height);
std::vector<uint8_t> EncodePng(const Image& image);

// A bitmap (DDB, 32 bpp) holding the image, or null when the image is empty.
HBITMAP BitmapFromImage(const Image& image);
// The pixels of a bitmap, or of what a DC draws on (a recording surface replays its list).
Image ImageFromBitmap(HBITMAP bitmap);
Image ImageFromDc(HDC hdc);

// 0xAARRGGBB premultiplied -> COLORREF and back (alpha kept separately by callers).
inline uint32_t ArgbOf(COLORREF c, uint8_t alpha = 255) {
  uint32_t r = GetRValue(c) * alpha / 255, g = GetGValue(c) * alpha / 255,
           b = GetBValue(c) * alpha / 255;
  return (uint32_t(alpha) << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace pt
