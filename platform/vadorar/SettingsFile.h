#pragma once
// Whole-file reads and atomic replacement for the JSON stores of the common library (the
// app context, the administrator's policies, the user's settings).

#include <string>
#include <string_view>

namespace pt {

// The whole file into `out`. False when it cannot be read; `missing` tells whether it
// simply does not exist.
bool ReadWholeFile(const std::string& path, std::string& out, bool& missing);

// Writes a sibling temporary, flushes it to the disk and renames it over `path`, creating
// the folders on the way: readers and a crash at any point see either the old file or the
// new one, never a mix. False (the old file untouched, the reason in `error`) on failure.
bool ReplaceFileAtomically(const std::string& path, std::string_view text, std::string& error);

}  // namespace pt
