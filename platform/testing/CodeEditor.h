#pragma once
// Test hooks for the code editor component: the view settings an editor window keeps as
// state, read back from the loaded component.

#include <cstdint>

#include "win32/WinTypes.h"

namespace pt::testing {

// The value last given to an indexed setting (a style's colour, a margin's width) for that
// index; false when never set or the window is no editor of a loaded component.
bool CodeEditorSetting(HWND editor, unsigned int message, uintptr_t index, intptr_t* value);
// Both parameters of the last call of a setting message.
bool CodeEditorLastSetting(HWND editor, unsigned int message, uintptr_t* wParam, intptr_t* lParam);

// How often a style message was given for the style number (past the last style too).
int CodeEditorStyleCalls(HWND editor, unsigned int message, uintptr_t style);

// The editor's next call of `message` (by message or direct call) does nothing and leaves
// `status` for SCI_GETSTATUS, as a failing call would; false for no editor.
bool FailNextCodeEditorCall(HWND editor, unsigned int message, int status);

}  // namespace pt::testing
