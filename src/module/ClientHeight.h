#pragma once
// Growing or shrinking a dialog to the content it fits: the window keeps its place and its
// client width and gets the client height asked for, its frame as its styles and DPI make it.

#include "win32/WinTypes.h"

// Gives the window a client area `height` pixels high; with `keepOnScreen` the new rectangle
// is pulled inside the screen first. Nothing happens for a handle that is no window.
void SetClientHeight(HWND hwnd, int height, bool keepOnScreen = false);
