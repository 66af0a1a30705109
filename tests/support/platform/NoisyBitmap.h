#pragma once
// A 32-bit DIB section of opaque pixels that vary from one to the next (a fixed pseudo-random
// pattern over a gradient), so an encoder has detail to spend its bytes on; the caller deletes
// it.

#include <cstdint>

#include "win32/Win32.h"

namespace pt::test {

inline HBITMAP NoisyBitmap(int width, int height, uint32_t seed = 7) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  uint32_t state = seed;
  for (int y = 0; bits && y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      state = state * 1664525u + 1013904223u;
      const uint32_t noise = (state >> 24) & 0x3F;
      const uint32_t r = (x * 255 / (width > 1 ? width - 1 : 1)) ^ noise;
      const uint32_t g = (y * 255 / (height > 1 ? height - 1 : 1)) ^ (noise << 1);
      const uint32_t b = (state >> 8) & 0xFF;
      static_cast<uint32_t*>(bits)[y * width + x] =
          0xFF000000u | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | b;
    }
  }
  return bitmap;
}

}  // namespace pt::test
