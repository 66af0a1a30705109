#pragma once
// A 32-bit DIB section of one colour (0xAARRGGBB), as a program copying a picture makes one;
// the caller deletes it (or hands it to the clipboard).

#include <cstdint>

#include "win32/Win32.h"

namespace pt::test {

inline HBITMAP SolidBitmap(int width, int height, uint32_t argb) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  for (int i = 0; bits && i < width * height; ++i) static_cast<uint32_t*>(bits)[i] = argb;
  return bitmap;
}

}  // namespace pt::test
