#pragma once
// Test hooks for library versions: copies of a built library that carry another file
// version, or none, as an older or damaged download would. Paths are Windows paths of the
// stand-in. The copies are unsigned; sign them (testing/Trust.h) where the test needs it.

#include <string>

#include "win32/WinTypes.h"

namespace pt::testing {

// Writes `to` as `from` with file and product version a.b.c.d; false when `from` has no
// version block or a file cannot be read or written.
bool CopyWithFileVersion(const std::u16string& from, const std::u16string& to, WORD a, WORD b,
                         WORD c, WORD d);

// Writes `to` as `from` with its version block made unreadable.
bool CopyWithoutVersionRecord(const std::u16string& from, const std::u16string& to);

}  // namespace pt::testing
