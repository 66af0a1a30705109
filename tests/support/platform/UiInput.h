#pragma once
// The user, through the window's real messages: the pointer moves to the middle of a named
// control and clicks, text is typed as WM_CHAR, keys go down and up as input of the window's
// thread; each gesture is then pumped through the thread's message loop until idle, with
// the DirectUI pre-translate stage installed as a loop filter, as the module's loop has it.
// Each answers false when the window or the control is missing.

#include "duilib/UIlib.h"

namespace pt::test {

// Puts CPaintManagerUI::TranslateMessage on the calling thread's loop (once) and pumps.
void UiPump();
bool UiHover(HWND hwnd, LPCWSTR name);
bool UiClick(HWND hwnd, LPCWSTR name);
// The pointer moves to the middle of the control (one of several of a name, as the parts of
// a list's rows) and the right button goes down and up there.
bool UiRightClick(HWND hwnd, DuiLib::CControlUI* control);
// Clicks the control (which focuses it), then types each UTF-16 unit.
bool UiType(HWND hwnd, LPCWSTR name, LPCWSTR text);
// A key pressed and released on the window, with Shift held around it when asked.
bool UiPressKey(HWND hwnd, UINT vk, bool shift = false);

}  // namespace pt::test
