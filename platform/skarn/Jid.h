#pragma once
// Contact ids (JIDs): "name@domain", optionally followed by "/resource" for one of the
// contact's devices.

#include "win32/WinTypes.h"

namespace Skarn {

// TRUE when both ids name the same contact: their parts before the first '/' are equal,
// ASCII letters compared without case. A null or empty id (or one that is only a resource)
// is never the same as anything, not even another empty one.
BOOL IsSameJid(const WCHAR* a, const WCHAR* b);

}  // namespace Skarn
