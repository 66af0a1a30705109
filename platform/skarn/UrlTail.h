#pragma once
// Where a web address that starts a text ends.

#include <cstddef>

#include "win32/WinTypes.h"

namespace Skarn {

// The length of the address at the start of text: it runs up to the first white space,
// control character, character outside ASCII, or one of < > " , ; (which a written address
// leaves to the sentence around it). When nothing stops it, the address is the whole text
// and the answer has all bits set. A null text is an empty address.
size_t GetTailPosForPotentialURL(LPCWSTR text);

}  // namespace Skarn
