#pragma once
// The resource ids of the tray's two icons, written out so that the tests also catch a
// manager that shows another icon.

#include "win32/WinTypes.h"

namespace tray_test {

inline constexpr UINT kNormal = 4014;
inline constexpr UINT kNewMessage = 4016;

}  // namespace tray_test
