#pragma once
// Test hooks of the desktop's window table: every top-level window created since the last
// reset as its creator asked for it, and window classes the desktop refuses to make windows
// of, so a test can see what a failed creation leaves behind.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win32/WinUser.h"

namespace pt::testing {

// A top-level window (not a child, not message-only) as CreateWindowEx was asked for it:
// the owner handle given, the class and window name, and the style and extended style
// before the desktop adds or drops any bit. The record stays after the window is destroyed.
struct CreatedWindow {
  HWND hwnd = nullptr;
  HWND owner = nullptr;
  std::u16string className;  // as the class was registered
  std::u16string name;
  DWORD style = 0;
  DWORD exStyle = 0;
};

// Oldest first.
std::vector<CreatedWindow> CreatedWindows();
// The newest window made of the class (compared without case); none when there is none.
std::optional<CreatedWindow> LastCreatedWindow(std::u16string_view className);
// How many windows of the class were made since the last reset.
int CreatedWindowCount(std::u16string_view className);
void ClearCreatedWindows();

// While refused, CreateWindowEx of the class (compared without case) fails before anything
// is made, with ERROR_NOT_ENOUGH_MEMORY, as when the system is out of window resources.
void RefuseWindowClass(std::u16string_view className, bool refuse = true);

// ResetDesktop calls this: the record is emptied and every class allowed again.
void ResetWindowTable();

}  // namespace pt::testing
