#pragma once
// File access of the trust code: whole-file reads and the path rules for the paths the
// callers pass.

#include <optional>
#include <string>
#include <string_view>

#include "win32/WinTypes.h"

namespace pt::trust {

// A Windows path ("C:\dir\file") as the Linux path it stands for; a native path unchanged.
std::string NativePathOf(std::u16string_view path);

std::optional<std::string> ReadWholeFile(const std::string& nativePath);

// The folder of trusted roots: every *.pem file in it is trusted (several certificates per
// file allowed).
std::string TrustedRootsFolder();

}  // namespace pt::trust
