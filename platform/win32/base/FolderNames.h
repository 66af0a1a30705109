// Names of a folder looked up without case. Creating many files in one folder looks up a
// name that is not there yet once per file, so each folder's names are kept and followed
// by the kernel's change notices rather than read again for every lookup.
#pragma once

#include <string>
#include <string_view>

namespace pt {

// The name in the native folder that matches wanted without case (the smallest in byte
// order when several do), in *found. False when none does or the folder cannot be read.
bool FindNameNoCase(const std::string& folder, std::u16string_view wanted, std::string* found);

}  // namespace pt
