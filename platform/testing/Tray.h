#pragma once
// Test hooks that use the notification-area icons as the user does: the shell turns each
// click into the icon's callback message, posted to the icon's window (pump to deliver).

#include "win32/WinTypes.h"

namespace pt::testing {

enum class TrayClick {
  kLeft,    // WM_LBUTTONDOWN, WM_LBUTTONUP
  kRight,   // WM_RBUTTONDOWN, WM_RBUTTONUP
  kDouble,  // WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP
};

// The pointer moves to `at` (on the taskbar) first. An icon of version 0 or 3 hears
// (uID, mouse message); a NOTIFYICON_VERSION_4 icon hears (MAKEWPARAM(x, y),
// MAKELPARAM(mouse message, uID)), then NIN_SELECT after a left button-up and
// WM_CONTEXTMENU after a right button-up. False, with nothing posted, when the shell is
// stopped or there is no such icon.
bool ClickNotifyIcon(HWND hWnd, UINT id, TrayClick click, POINT at = {1800, 1060});
// One callback message of the icon, as above, for a mouse message of a test's choosing.
bool PostNotifyIconMessage(HWND hWnd, UINT id, UINT mouseMessage, POINT at = {1800, 1060});

}  // namespace pt::testing
