#pragma once
// The library's version gate: whether the system it runs on is at least a given release,
// as the system's own version check answers it.

namespace DuiLib {

// Windows 10 (10.0) or later.
bool IsWindows10OrGreater();

}  // namespace DuiLib
