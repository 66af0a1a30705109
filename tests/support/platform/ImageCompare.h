#pragma once
// The first pixel where two images differ, for tests that expect the same pixels from two
// ways of painting.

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

}  // namespace pt::test
