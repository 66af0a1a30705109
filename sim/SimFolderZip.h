#pragma once
// Zip archives the simulated servers hand out, made when asked so that an archive never
// drifts from the files it is made of. Entries are stored deflated, with fixed times, in
// the order given (a folder's files sorted by their names).

#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct ZipEntryBytes {
  std::string name;  // the entry's name as it stands in the archive (UTF-8, "/" between parts)
  std::string bytes;
};

// Writes the entries into a zip file at the native path; false when it cannot be written.
bool WriteZipArchive(const std::string& nativePath, const std::vector<ZipEntryBytes>& entries);

// The bytes of a zip archive of the folder of sim/data named `folder` (a plain name): every
// file under it, named by its path below the folder. False when the folder is missing or
// the archive cannot be made.
bool ZipDataFolder(std::u16string_view folder, std::string& bytes);

}  // namespace sim
