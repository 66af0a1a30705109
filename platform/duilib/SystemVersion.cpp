#include "duilib/SystemVersion.h"

#include "win32/VersionHelpers.h"

namespace DuiLib {

bool IsWindows10OrGreater() { return IsWindowsVersionOrGreater(10, 0, 0); }

}  // namespace DuiLib
