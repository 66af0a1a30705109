#pragma once
// Arithmetic of layout and paint geometry. Every size and offset a layout gives fits 32
// bits, but their sums do not: an inset of 2,147,483,647 plus a rectangle's left edge wraps.
// Sums are taken in 64 bits and saturated back to 32, so hostile sizes give extreme
// rectangles, never wrapped ones.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "win32/WinTypes.h"

namespace DuiLib {

inline LONG SaturateLong(int64_t v) {
  if (v > std::numeric_limits<LONG>::max()) return std::numeric_limits<LONG>::max();
  if (v < std::numeric_limits<LONG>::min()) return std::numeric_limits<LONG>::min();
  return static_cast<LONG>(v);
}

inline LONG AddSat(int64_t a, int64_t b) { return SaturateLong(a + b); }
inline LONG SubSat(int64_t a, int64_t b) { return SaturateLong(a - b); }

// The distance from lo to hi (negative when hi lies before lo).
inline LONG Extent(LONG lo, LONG hi) { return SubSat(hi, lo); }
inline LONG RectWidth(const RECT& rc) { return Extent(rc.left, rc.right); }
inline LONG RectHeight(const RECT& rc) { return Extent(rc.top, rc.bottom); }

// A wanted size within a minimum and a maximum; the minimum wins when they cross.
inline LONG ClampSize(LONG want, LONG lo, LONG hi) { return std::max(lo, std::min(want, hi)); }

// The rectangle less a margin on each side (a negative margin widens it); an edge that
// would pass the opposite one stops at it.
inline RECT DeflateRect(const RECT& rc, const RECT& margin) {
  RECT r = {AddSat(rc.left, margin.left), AddSat(rc.top, margin.top),
            SubSat(rc.right, margin.right), SubSat(rc.bottom, margin.bottom)};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

}  // namespace DuiLib
