#pragma once
// Meeting numbers as people read them out: the digits in groups.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace Skarn {

// The number's digits grouped with the separator between the groups: up to 8 digits in one
// group, 9 as 3-3-3, 10 as 3-3-4, 11 as 3-4-4, longer numbers in one group. Empty for a
// number that is not positive (no meeting).
Vrel::CStringW ConfNumberToString(LONGLONG number, const WCHAR* separator);

}  // namespace Skarn
