#pragma once
// A string of the loaded resource library, as a test compares it with what a window shows.

#include <string>

#include "skarn/LoadResString.h"
#include "win32/WinTypes.h"

namespace pt::test {

inline std::u16string ResString(UINT id) { return Skarn::LoadResStringEx(id); }

}  // namespace pt::test
