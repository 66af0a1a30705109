#pragma once
// Icons loaded from resources: a handle per module and id that keeps the icon's image
// bytes (PNG), which the drawing layer decodes when the icon is drawn.

#include <cstddef>
#include <cstdint>

#include "win32/WinTypes.h"

namespace pt::res {

// The shared icon of a module's RT_GROUP_ICON resource, made on first use.
HICON SharedIcon(HMODULE module, WORD id);

// The image bytes behind an icon handle; false for a handle that is not a loaded icon.
bool IconImageBytes(HICON icon, const uint8_t** data, size_t* size);

}  // namespace pt::res
