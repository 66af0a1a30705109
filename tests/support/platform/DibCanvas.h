#pragma once
// A 32-bit DIB section selected into its own memory DC, its rows top-down or bottom-up as
// asked, for tests that draw on it and read its memory.

#include <cstdint>

#include "win32/Win32.h"

namespace pt::test {

class DibCanvas {
 public:
  DibCanvas(int width, int height, bool bottomUp)
      : width_(width), height_(height), bottomUp_(bottomUp) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = bottomUp ? height : -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* memory = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
    bits_ = static_cast<uint32_t*>(memory);
    dc_ = CreateCompatibleDC(nullptr);
    old_ = SelectObject(dc_, bitmap_);
  }
  ~DibCanvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  DibCanvas(const DibCanvas&) = delete;
  DibCanvas& operator=(const DibCanvas&) = delete;

  HDC Dc() const { return dc_; }
  HBITMAP Bitmap() const { return bitmap_; }
  uint32_t* Bits() const { return bits_; }
  // The pixel at (x, y) counted from the top, read from the bitmap's memory.
  uint32_t Memory(int x, int y) const {
    const int row = bottomUp_ ? height_ - 1 - y : y;
    return bits_[row * width_ + x];
  }

 private:
  int width_;
  int height_;
  bool bottomUp_;
  HBITMAP bitmap_ = nullptr;
  HDC dc_ = nullptr;
  HGDIOBJ old_ = nullptr;
  uint32_t* bits_ = nullptr;
};

}  // namespace pt::test
