#pragma once
// File access of the trust code: whole-file reads and the trusted roots' folder.

#include <optional>
#include <string>

namespace pt::trust {

std::optional<std::string> ReadWholeFile(const std::string& nativePath);

// The folder of trusted roots: every *.pem file in it is trusted (several certificates per
// file allowed).
std::string TrustedRootsFolder();

}  // namespace pt::trust
