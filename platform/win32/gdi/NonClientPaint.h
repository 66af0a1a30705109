#pragma once
// The frame the system draws around a window's client area, for the desktop's pictures.

#include "win32/gdi/Image.h"
#include "win32/user/Desktop.h"

namespace pt {

// The window rectangle of a window with a frame, painted as the system paints its non-client
// area in the default colours: the borders, and with a caption its title and its buttons
// (the close button greyed while the system menu's Close is). The client area is left
// transparent. Empty for a window without a frame. Draws text, so on the UI thread only.
Image NonClientPicture(const user::ComposedWindow& w);

}  // namespace pt
