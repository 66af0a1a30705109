#pragma once
// The whole picture of a layered window, painted at once with per-pixel alpha.

#include <functional>

#include "win32/WinTypes.h"

// Gives `paint` a memory DC holding a blank 32-bit DIB the size of the window's rectangle and
// hands the result to the window as its layered picture, blended by its alpha. A window of no
// size gets no DIB: `paint` is not called and the picture stays as it was.
void UpdateLayeredWindowPicture(HWND hwnd, const std::function<void(HDC)>& paint);
