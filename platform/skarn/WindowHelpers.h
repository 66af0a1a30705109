#pragma once
// Placing and raising top-level windows.

#include "win32/WinTypes.h"

namespace Skarn {

// Restores a minimised window, raises it within its band and activates it. With bForce the
// window also passes once through the topmost band, which puts it above every window of
// its own band even when another window holds the activation; a window that is already
// topmost stays so.
BOOL ActiveWindowToTop(HWND hWnd, BOOL bForce);

// Centres the window's rectangle on the parent's (offsets halved toward zero) or, with no
// parent or one that is not a window, on the work area of the monitor nearest the window.
// A result that leaves the work area of the monitor it is placed on (nearest the parent, or
// the window's own) is moved inside it without resizing; a window larger than the area
// keeps its left and top edges on the area's. Neither the stacking order nor the activation
// changes. When the move takes the window to a monitor of another DPI and the window
// resizes itself for it, the new size is centred once more. FALSE when hWnd is no window.
BOOL CenterWindowFromParent(HWND hWnd, HWND hParent);

// TRUE when no part of the window lies on any monitor's work area, so the user could not
// reach it; FALSE for a window that can be seen and for a handle that is no window.
BOOL IsWndOutScreen(HWND hWnd);

// TRUE when the system frame draws a close box for the window: its style has a caption with
// the system menu and the window left that caption above its client area. A window that
// draws its own frame (its client area covers the whole window) has none, and neither has a
// handle that is no window. A window with a close box of its own shows it only without this
// one, so that it has one close control.
BOOL HasCaptionCloseBox(HWND hWnd);

// The UI base library's mark on the windows it manages: a window property of this name with
// the value 1. It is a property of its own, apart from any the application sets.
LPCWSTR MagicWindowPropertyName();
// Set or remove the mark; FALSE when hWnd is no window (or, on removal, has no mark).
BOOL SetMagicWindowProperty(HWND hWnd);
BOOL RemoveMagicWindowProperty(HWND hWnd);

}  // namespace Skarn
