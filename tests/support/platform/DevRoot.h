#pragma once
// The development signing root, trusted in a test's data root so that the files the build
// signed (the resource library, the component libraries) verify as they do for a user.

#include <string>

namespace pt::test {

// Copies the development root certificate into dataRoot's trust store (native path).
bool InstallDevRoot(const std::string& dataRoot);

// The development signing folder the build signs with.
std::string DevSigningDir();

}  // namespace pt::test
