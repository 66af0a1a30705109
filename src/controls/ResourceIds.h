#pragma once
// Resource ids of the common controls (popups, tips, tooltips, lists).

#include "win32/WinTypes.h"

namespace controls_res {

// Popup frames.
constexpr UINT kLayoutPopupFrame = 11082;

// Tips and tooltips.
constexpr UINT kLayoutNewTooltip = 11083;
constexpr UINT kLayoutNewTooltipWithClose = 11084;

// Lists.

}  // namespace controls_res
