#include "sim/SimFolderZip.h"

#include <minizip/zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "sim/DataSet.h"
#include "sim/SimDiskFiles.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace sim {

namespace {

bool ReadNativeBytes(const std::filesystem::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

bool WriteZipArchive(const std::string& nativePath, const std::vector<ZipEntryBytes>& entries) {
  zipFile file = zipOpen64(nativePath.c_str(), APPEND_STATUS_CREATE);
  if (!file) return false;
  bool ok = true;
  for (const ZipEntryBytes& entry : entries) {
    // A fixed date keeps the archive's bytes the same from one run to the next.
    zip_fileinfo info{};
    info.tmz_date.tm_mday = 1;
    info.tmz_date.tm_year = 2026;
    ok = zipOpenNewFileInZip3_64(file, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                 Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                 Z_DEFAULT_STRATEGY, nullptr, 0, 1) == ZIP_OK;
    if (!ok) break;
    ok = entry.bytes.empty() ||
         zipWriteInFileInZip(file, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size())) ==
             ZIP_OK;
    ok = zipCloseFileInZip(file) == ZIP_OK && ok;
    if (!ok) break;
  }
  ok = zipClose(file, nullptr) == ZIP_OK && ok;
  return ok;
}

bool ZipDataFolder(std::u16string_view folder, std::string& bytes) {
  bytes.clear();
  if (!IsPlainFileName(folder)) return false;
  const std::filesystem::path root =
      std::filesystem::path(DataSet::DataDir()) / pt::Utf16ToUtf8(std::u16string(folder));
  std::error_code failed;
  if (!std::filesystem::is_directory(root, failed)) return false;
  std::vector<ZipEntryBytes> entries;
  for (auto it = std::filesystem::recursive_directory_iterator(root, failed);
       !failed && it != std::filesystem::recursive_directory_iterator(); it.increment(failed)) {
    if (!it->is_regular_file(failed)) continue;
    ZipEntryBytes entry;
    entry.name = std::filesystem::relative(it->path(), root, failed).generic_string();
    if (failed || !ReadNativeBytes(it->path(), entry.bytes)) return false;
    entries.push_back(std::move(entry));
  }
  if (failed) return false;
  std::sort(entries.begin(), entries.end(),
            [](const ZipEntryBytes& a, const ZipEntryBytes& b) { return a.name < b.name; });
  const std::filesystem::path made = std::filesystem::path(pt::DataRoot()) / "sim" / "packs";
  std::filesystem::create_directories(made, failed);
  if (failed) return false;
  const std::filesystem::path target = made / (pt::Utf16ToUtf8(std::u16string(folder)) + ".zip");
  const bool ok = WriteZipArchive(target.string(), entries) && ReadNativeBytes(target, bytes);
  std::filesystem::remove(target, failed);
  return ok;
}

}  // namespace sim
