#pragma once
// What several control tests measure with: a rectangle as its four edges, its centre, and
// the fixed text metrics for a scope.

#include <vector>

#include "testing/Drawing.h"
#include "win32/WinUser.h"

namespace controls_test {

// Left, top, right and bottom, so that a mismatch prints the whole rectangle.
inline std::vector<LONG> R(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

inline POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Text is measured with the fixed metrics while it lives, whatever fonts the machine has.
struct FixedMetrics {
  FixedMetrics() { pt::testing::UseFixedMetrics(true); }
  ~FixedMetrics() { pt::testing::UseFixedMetrics(false); }
};

}  // namespace controls_test
