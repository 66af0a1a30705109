#pragma once
// What the window manager asks of a window's system menu.

#include "win32/WinTypes.h"

namespace pt::menu {

// The Close item of the window's system menu is greyed or disabled; false for a window that
// never asked for its system menu.
bool IsSystemCloseDisabled(HWND hwnd);

}  // namespace pt::menu
