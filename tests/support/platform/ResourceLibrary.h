#pragma once
// The built resource library for the tests, loaded once per test binary through the
// platform's loader (by its Windows path, as the module names it).

#include <string>

#include "win32/WinTypes.h"

namespace pt::test {

HMODULE ResourceLibrary();
std::string ResourceLibraryPath();

}  // namespace pt::test
