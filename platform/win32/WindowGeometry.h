#pragma once
// A number that changes whenever anything a window's client size or DPI follows from may
// have changed: a window's placement, size, state, style or parent, the set of windows, the
// monitors. What is worked out from those may be kept while the number stays the same.

#include <cstdint>

namespace pt {

uint64_t WindowGeometrySerial();

}  // namespace pt
