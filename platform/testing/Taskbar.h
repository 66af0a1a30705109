#pragma once
// Test hooks of the taskbar: the buttons it shows, their overlay icons and the flashing of
// windows.

#include "win32/WinUser.h"
#include "win32/shell/ShellRecords.h"

namespace pt::testing {

// Whether the taskbar shows a button for the window (shown, unowned, no tool window; or
// WS_EX_APPWINDOW) while the shell runs. The window was posted "TaskbarButtonCreated" when
// the button was made.
bool HasTaskbarButton(HWND hwnd);

// The window's overlay icon as the taskbar keeps it: the handle given to SetOverlayIcon
// (null: no overlay), a copy of its picture taken at the call, the description and the
// number of calls. A window never given one, destroyed, or whose overlay a stopped shell
// lost answers calls 0.
TaskbarOverlayRecord GetTaskbarOverlay(HWND hwnd);

// The window's last FlashWindowEx call (flags FLASHW_STOP after a stop), how many calls
// asked to flash (flags other than FLASHW_STOP), and whether it is flashing now on the
// desktop's clock.
struct FlashState {
  DWORD flags = 0;
  UINT count = 0;
  DWORD timeout = 0;
  int requests = 0;
  bool flashing = false;
};
FlashState GetFlashState(HWND hwnd);

}  // namespace pt::testing
