#pragma once
// Client version texts: numbers separated by dots ("5.5.50150.0424").

#include "win32/WinTypes.h"

namespace Vrel {

// True when `version` is newer than `than`: the numbers compared from the left, a missing
// number counting as 0; any non-empty version is newer than an empty one, and an empty
// version is never newer. A part that is no number counts as 0.
bool IsNewerVersion(const WCHAR* version, const WCHAR* than);

// The client's version as the user reads it ("6.0.0 (1)"); a host (or a test) sets it.
const WCHAR* GetDisplayVersion();
void SetDisplayVersion(const WCHAR* version);

}  // namespace Vrel
