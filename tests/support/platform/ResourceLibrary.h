#pragma once
// The built resource library for the tests, loaded once per test binary through the
// platform's loader (by its Windows path, as the module names it).

#include "win32/WinTypes.h"

namespace pt::test {

HMODULE ResourceLibrary();
const char* ResourceLibraryPath();

}  // namespace pt::test
