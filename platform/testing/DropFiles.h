#pragma once
// Test hooks of shell drops: the block a WM_DROPFILES message carries, built as the shell
// builds it for a drag of files from its windows.

#include <string>
#include <vector>

#include "win32/WinTypes.h"

namespace pt::testing {

// A moveable global block holding a DROPFILES header (wide paths, the point, fNC as given)
// and the paths, each with its zero, then the final zero. Its receiver frees it with
// DragFinish; null when the block cannot be had.
HDROP MakeDropFiles(const std::vector<std::u16string>& paths, POINT point, bool nonClient = false);

}  // namespace pt::testing
