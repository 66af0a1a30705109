#pragma once
// The built resource library for the tests, loaded once per test binary through the
// platform's loader (by its Windows path, as the module names it).

#include <string>

#include "win32/WinTypes.h"

namespace pt::test {

HMODULE ResourceLibrary();
std::string ResourceLibraryPath();
// Loads the library, starts the resource runtime on it and makes it the layouts' resource
// library; false when the library or the runtime cannot be had.
bool UseResourceLibrary();

}  // namespace pt::test
