#pragma once
// Icons and cursors loaded from resources: each handle holds the icon's picture, decoded through
// the image layer when it is loaded. Shared icons (LoadIconW, LR_SHARED) are one handle per module,
// id and size and live as long as the process; the others are freed by DestroyIcon.

#include <memory>

#include "win32/WinTypes.h"
#include "win32/gdi/Image.h"

namespace pt::res {

// An icon of a module's RT_GROUP_ICON resource at width x height (0 x 0: its own size);
// null with the last error set when there is no such resource or it is no image.
HICON LoadResourceIcon(HMODULE module, WORD id, int width, int height, bool shared);

// The shared cursor of a module's RT_GROUP_CURSOR resource at its own size; null with the
// last error set when there is no such resource or it is no image.
HCURSOR LoadResourceCursor(HMODULE module, WORD id);

// A new icon, not shared, of an image's size and pixels (premultiplied ARGB); null when the
// image is empty. DestroyIcon frees it.
HICON IconFromImage(Image image);
// The same, shared: DestroyIcon leaves it for its other users.
HICON SharedIconFromImage(Image image);

// The picture behind an icon handle; null for a handle that is not a live icon.
std::shared_ptr<const Image> IconImage(HICON icon);

// Frees an icon that is not shared; false for a handle that is not a live icon.
bool DestroyResourceIcon(HICON icon);

// How many icons that are not shared are alive (loaded and not destroyed).
int LiveUnsharedIcons();

}  // namespace pt::res
