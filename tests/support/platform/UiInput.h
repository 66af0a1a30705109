#pragma once
// The user, through the window's real messages: the mouse moves to the middle of a named
// control and clicks, text is typed as WM_CHAR, keys are pressed as WM_KEYDOWN/WM_KEYUP
// through the message loop (so the pre-translate stage sees them); after each gesture the
// queue is pumped until idle. Each answers false when the window or control is missing.

#include "duilib/UIlib.h"

namespace pt::test {

// Retrieves and dispatches what is queued for the thread, as the module's loop does
// (DirectUI pre-translation first).
void UiPump();
bool UiHover(HWND hwnd, LPCWSTR name);
bool UiClick(HWND hwnd, LPCWSTR name);
// Focuses the control with a click first, then types each UTF-16 unit.
bool UiType(HWND hwnd, LPCWSTR name, LPCWSTR text);
bool UiPressKey(HWND hwnd, UINT vk, bool shift = false);

}  // namespace pt::test
