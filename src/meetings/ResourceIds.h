#pragma once
// Resource ids of the meeting windows.

#include "win32/WinTypes.h"

namespace meetings_res {

constexpr UINT kLayoutJoinMeetingFailedDlg = 11213;

// Read after a description that carries a link.
constexpr UINT kStringDescriptionLinkSuffix = 2277;

}  // namespace meetings_res
