#pragma once
// Resource ids of the meeting windows.

#include "win32/WinTypes.h"

namespace meetings_res {

constexpr UINT kLayoutJoinMeetingFailedDlg = 11213;

// Read after a description that carries a link.
constexpr UINT kStringDescriptionLinkSuffix = 2277;

constexpr UINT kLayoutWaitingPromoteWnd = 11119;
constexpr UINT kLayoutWaitingBOAnimationWnd = 11228;

constexpr UINT kStringWaitingJoin = 12434;
constexpr UINT kStringLeavingBreakoutRoom = 12441;
constexpr UINT kStringJoiningBreakoutRoom = 14038;

constexpr const WCHAR* kImageRejoiningSpinning = u"REJOINING_SPINNING.PNG";

}  // namespace meetings_res
