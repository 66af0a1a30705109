#pragma once
// Test hooks of the desktop shell: read the notification area, the app bars and the
// committed jump lists; script notification-area failures; stop and restart the shell.

#include <optional>
#include <string_view>
#include <vector>

#include "win32/WinTypes.h"
#include "win32/WinShell.h"
#include "win32/shell/Launches.h"
#include "win32/shell/ShellRecords.h"

namespace pt::testing {

std::vector<NotifyIconRecord> NotifyIcons();  // in the order added
std::optional<NotifyIconRecord> FindNotifyIcon(HWND hWnd, UINT id);

enum class NotifyIconFailure {
  kRejected,  // nothing changes
  kLate,      // the change is made, but the call still reports the error
};
// The next `count` NIM_ADD or NIM_MODIFY calls fail with `error` as their last error.
void FailNextNotifyIconCalls(int count, DWORD error,
                             NotifyIconFailure how = NotifyIconFailure::kRejected);

std::vector<AppBarRecord> AppBars();  // in the order registered

std::optional<JumpListRecord> FindJumpList(std::u16string_view appId);
std::vector<JumpListRecord> JumpLists();

// A stopped shell refuses every notification-area and app-bar call and has lost its icons
// and app bars. Restarting starts it again empty and posts the registered "TaskbarCreated"
// message to every top-level window, as a shell that comes back does.
void StopShell();
void RestartShell();
bool IsShellRunning();

// Launches the desktop was asked for (ShellExecuteW, the shell's own ShellExecute and
// starts with a token), oldest first; nothing is ever opened.
std::vector<ShellLaunchRecord> ShellLaunches();
// The next `count` ShellExecuteW calls answer `value` (32 or less) and record nothing.
void FailNextShellExecute(int count = 1, INT_PTR value = SE_ERR_ACCESSDENIED);
// The desktop shell's dispatch chain fails at `step` until set back to kNone.
void FailShellDispatch(ShellDispatchFailure step);
// Whether IVirtualDesktopManager reports the window as on another virtual desktop.
void SetWindowOnOtherVirtualDesktop(HWND hwnd, bool other);

// COM objects of the desktop still alive: zero once every reference has been released.
int LiveComObjects();

// Back to a fresh desktop shell: running, no icons, app bars, jump lists, launches, windows
// on other virtual desktops or scripted failures.
void ResetShell();

}  // namespace pt::testing
