#pragma once
// Whether the UI base library's picture loader can open a file, judged by what its bytes
// begin with rather than by its name.

#include "win32/WinTypes.h"

namespace Skarn {

// TRUE when the file opens with the signature of a PNG, JPEG, BMP or GIF picture; FALSE for
// any other content, for a missing or unreadable file and for a null or empty path.
BOOL IsImageFileFormatSupported(LPCWSTR path);

}  // namespace Skarn
