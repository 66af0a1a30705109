#pragma once
// Texts of the resource library by string id.

#include "win32/WinTypes.h"

namespace Skarn {

// The text of a string id in the language of the loaded table, falling back to English per
// string; empty when the id has no text or no resource library is served. length -1 gives
// the whole text, a smaller non-negative length at most that many units. The text stays
// valid while the resource library is loaded.
LPCWSTR LoadResStringEx(UINT id, int length = -1);

}  // namespace Skarn
