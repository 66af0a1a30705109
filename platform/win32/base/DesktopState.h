#pragma once
// Desktop state that the built-in modules' exports change, readable by tests.

#include <string>

#include "win32/WinTypes.h"

namespace pt {

std::u16string AppUserModelId();
// True when the window (or the whole process) lets the message through.
bool MessageFilterAllows(HWND hwnd, UINT message);
void ResetDesktopState();
// The execution state SetThreadExecutionState keeps, and a count of its next calls to refuse.
DWORD ExecutionState();
void FailNextExecutionStateCalls(int count);

}  // namespace pt
