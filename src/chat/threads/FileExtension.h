#pragma once
// The extension part of a path given as a range of characters: the message items find the
// source extension of a snippet's title with it, so the range need not end with a terminator.

#include "win32/WinTypes.h"

struct WideRange {
  const WCHAR* begin = nullptr;
  const WCHAR* end = nullptr;
};

// Steps back from the end of the range to its last dot: the result runs from that dot (with
// includeDot) or the character after it to the end. A slash or backslash met first, or no dot
// at all, gives an empty range placed at the input's end.
WideRange& FindFileExtension(WideRange path, WideRange& out, bool includeDot);
