#pragma once
// Resource ids of the common controls (popups, tips, tooltips, lists).

#include "win32/WinTypes.h"

namespace controls_res {

// Popup frames.
constexpr UINT kLayoutPopupFrame = 11082;

// Tips and tooltips.
constexpr UINT kLayoutAutoCloseTip = 821;
constexpr UINT kStringPinFailedTip = 14269;
constexpr UINT kStringUnpinFailedTip = 14272;
constexpr UINT kStringPinRemoveFailedTip = 14279;
constexpr UINT kStringPinHistoryFailedTip = 14283;
constexpr UINT kLayoutNewTooltip = 11083;
constexpr UINT kLayoutNewTooltipWithClose = 11084;

// Lists.

}  // namespace controls_res
