#pragma once
// Whether a text is an e-mail address as the client accepts one in a message or a field.

#include "win32/WinTypes.h"

namespace Skarn {

// A local part of dot-separated atoms (letters, digits and the printable marks an address
// may hold), one "@", and a domain of at least two dot-separated labels of letters, digits
// and inner hyphens, the last of them at least two letters long. No white space anywhere;
// a null text is no address.
bool IsValidEmail(LPCWSTR text);

}  // namespace Skarn
