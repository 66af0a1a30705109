#pragma once
// Where the simulated backend keeps the files it holds on disk, all under the data root:
// "<data root>/sim/files" has copies of sim/data/files made when the host starts (a data
// set's files and GIF variants marked on disk), "<data root>/sim/downloads" what the
// messenger's message-file downloads write. A name from the data set only ever gives the
// last component of a target, so no name reaches outside these folders.

#include <string>
#include <string_view>

namespace sim {

// What a download reports when its target cannot be written.
constexpr int kDiskWriteFailed = 5;

// The Windows path of the folder (created when missing) with a trailing backslash; empty
// when it cannot be made. `kind` is "files" or "downloads".
std::u16string SimDiskFolder(std::string_view kind);

// The last component of a name with '/', '\' or ':' between components; empty for one
// that ends in a separator, ".", ".." or nothing.
std::u16string LeafName(std::u16string_view name);

// A plain file name of sim/data/files (no separator, not "." or ".."): what data sets name.
bool IsPlainFileName(std::u16string_view name);

// The bytes of a file of sim/data/files; false when it is missing.
bool ReadDataFile(std::u16string_view plainName, std::string& bytes);

// Writes the bytes to exactly that Windows path (its folder must exist); false when it
// cannot be written.
bool WriteDiskFile(const std::u16string& path, const std::string& bytes);

// Copies a file of sim/data/files into the files folder under the leaf of `name` (the plain
// name itself when `name` is empty) and answers its Windows path; empty when either fails.
std::u16string StageDataFile(std::u16string_view plainName, std::u16string_view name = {});

}  // namespace sim
