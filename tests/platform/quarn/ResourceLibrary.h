#pragma once
// The built resource library for the quarn tests, loaded once per test binary.

#include "win32/WinTypes.h"

namespace pt::test {

HMODULE ResourceLibrary();
const char* ResourceLibraryPath();

}  // namespace pt::test
