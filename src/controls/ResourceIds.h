#pragma once
// Resource ids of the common controls (popups, tips, tooltips, lists).

#include "win32/WinTypes.h"

namespace controls_res {

// Popup frames.

// Tips and tooltips.

// Lists.

}  // namespace controls_res
