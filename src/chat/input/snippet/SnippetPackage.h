#pragma once
// Unpacking a received code-snippet package beside the row that shows it. The package comes
// from the sender: at most four entries, each at most 30 MiB inflated, named only with the
// source extension or one of the three companion endings, flattened into the folder.

#include <vector>

#include "vadorar/StringT.h"

// The endings an entry may have: the source extension (when it is not empty, so that no
// entry passes for having no extension) and the three companions.
std::vector<Vrel::CStringW> SnippetPackageEndings(const Vrel::CStringW& sourceExtension);

// True when every entry was unpacked into the folder.
bool UnpackSnippetPackage(const Vrel::CStringW& packagePath, const Vrel::CStringW& folder,
                          const Vrel::CStringW& sourceExtension);
