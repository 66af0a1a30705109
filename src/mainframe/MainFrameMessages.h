#pragma once
// Messages other windows of the module post to the main window.

#include "win32/WinTypes.h"

// Enable (lParam 1) or disable (lParam 0) the window in wParam, when it is a window of this
// process. Windows of a modal loop the module does not own (a system dialog's buttons) are
// changed this way, from the main window's own message handling.
constexpr UINT WM_APP_ENABLE_WINDOW = 0x8014;
