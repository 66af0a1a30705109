#pragma once
// The never-shown helper windows through which the hub and the task runner receive their
// posted messages on the UI thread.

#include "win32/Win32.h"

// Registers the window class (CS_OWNDC) with the resource instance and creates a pop-up of
// style 0x80C80000, size 0, without a parent. A class that is already registered is told
// to the debugger output with `alreadyRegistered` and creation goes on.
HWND CreateHiddenHelperWindow(const WCHAR* className, WNDPROC proc, HINSTANCE instance,
                              const WCHAR* alreadyRegistered);
