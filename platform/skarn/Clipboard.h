#pragma once
// Putting a text or a picture on the clipboard in one call: open it with the window as
// owner, empty it, place the one format, close it. Callers pass the two arguments of the
// text helper in either order.

#include "win32/WinTypes.h"

namespace Skarn {

// CF_UNICODETEXT with the text; 1 when placed, 0 when the clipboard cannot be opened or
// the text cannot be placed (the clipboard is left empty then). A null text counts as "".
int StringToClipboard(LPCWSTR text, HWND hWnd);
int StringToClipboard(HWND hWnd, LPCWSTR text);
// CF_BITMAP with a copy of the bitmap, which stays the caller's; 1 when placed, 0 otherwise.
int BitmapToClipboard(HBITMAP bitmap, HWND hWnd);
// Whether the clipboard holds something a compose box can paste: text with at least one
// character, a file drop or a bitmap. The window opens the clipboard to read the text; while
// another window holds it open, any text format counts.
BOOL HasContentInClipBoard(HWND hWnd);

}  // namespace Skarn
