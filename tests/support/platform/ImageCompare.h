#pragma once
// Where two images differ, for tests that expect the same pixels, or nearly, from two ways
// of painting.

#include <string>

#include "win32/gdi/Image.h"

namespace pt::test {

// "" when the images are alike; else where they first differ and the two values.
inline std::string FirstUnlikePixel(const pt::Image& a, const pt::Image& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height() || a.Empty()) return "sizes differ";
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y))
        return std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(a.Pixel(x, y)) +
               " instead of " + std::to_string(b.Pixel(x, y));
  return "";
}

// "" when every channel of every pixel lies within that many steps of the other image's;
// else where they first differ by more and the two values.
inline std::string FirstFarPixel(const pt::Image& a, const pt::Image& b, int steps) {
  if (a.Width() != b.Width() || a.Height() != b.Height() || a.Empty()) return "sizes differ";
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      for (int shift = 0; shift < 32; shift += 8) {
        const int p = int(a.Pixel(x, y) >> shift & 0xFF), q = int(b.Pixel(x, y) >> shift & 0xFF);
        if (p - q > steps || q - p > steps)
          return std::to_string(x) + "," + std::to_string(y) + ": " +
                 std::to_string(a.Pixel(x, y)) + " instead of " + std::to_string(b.Pixel(x, y));
      }
  return "";
}

}  // namespace pt::test
