#pragma once
// The desktop as its screens show it, made from the windows' own pictures.

#include "win32/WinTypes.h"
#include "win32/gdi/Image.h"

namespace pt {

// The pixels of a rectangle of the screens (opaque; black where no window is): every shown
// window from the bottom up, each child within its parents, with the frame the system draws
// around its client area. A window is opaque; a layered one shows at its constant alpha with
// its colour-keyed pixels left out, and not at all before it was given its attributes.
Image DesktopSnapshot(const RECT& rect);
// One shown top-level window as a user sees it, frame included, without the windows that
// cover it; empty for a window that is not shown. The UI thread only.
Image WindowSnapshot(HWND hwnd);

}  // namespace pt
