#pragma once
// Window chores of the chat code.

#include "win32/WinTypes.h"

// Centres a window on the work area of the monitor nearest the reference window (the
// desktop window when the reference is no window). The window keeps its size, cut to the
// work area; it is moved without a change of stacking order or activation, and when the
// system gives it another size on the way (a monitor of another scale), the same place and
// size are set once more. 0 when the window is no window or no monitor is found, else 1.
int FitWindowToMonitorWorkArea(HWND hWnd, HWND hReference);
