#include "skarn/SystemVersion.h"

#include "win32/VersionHelpers.h"

namespace Skarn {

bool IsWin8OrAbove() { return IsWindows8OrGreater(); }

}  // namespace Skarn
