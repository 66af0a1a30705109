#pragma once
// Where the tests find the source tree and the build's products. Only BuildPaths.cpp is
// compiled with the two folders, so that no other file's compile-cache key holds the clone's
// path and a clone in another folder reuses what an earlier clone compiled.

#include <string>

namespace pt::test {

// The source tree's root ($PTUI_SOURCE_DIR when set, as ctest sets it; else the configured
// one).
const std::string& SourceDir();
// The folder of the executables, the resource library and the component libraries.
const std::string& BinDir();

}  // namespace pt::test
