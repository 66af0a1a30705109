/*
 * Copies data files into the simulator's own folders. StageDataFile ties the helpers together: it
 * cuts the wanted name to its leaf, reads the source bytes, makes the folder and writes there.
 * Nothing here keeps state, and failures come back as false or an empty string.
 */
#include "sim/SimDiskFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "sim/DataSet.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace sim {

std::u16string SimDiskFolder(std::string_view kind) {
  const std::string native = pt::DataRoot() + "/sim/" + std::string(kind);
  std::error_code failed;
  std::filesystem::create_directories(native, failed);
  // The error code is tested and not the return value, which is false for a folder that already
  // exists.
  if (failed) return {};
  return pt::FromNativePath(native) + u"\\";
}

std::u16string LeafName(std::u16string_view name) {
  // A drive or stream mark (':') ends a component too: "C:x.png" is "x.png".
  const size_t cut = name.find_last_of(u"/\\:");
  std::u16string leaf(cut == std::u16string_view::npos ? name : name.substr(cut + 1));
  if (leaf == u"." || leaf == u"..") return {};
  return leaf;
}

// The empty test is needed since the leaf of an empty name equals it; ".." fails because its leaf
// is empty.
bool IsPlainFileName(std::u16string_view name) { return !name.empty() && LeafName(name) == name; }

bool ReadDataFile(std::u16string_view plainName, std::string& bytes) {
  if (!IsPlainFileName(plainName)) return false;
  std::ifstream in(DataSet::DataDir() + "/files/" + pt::Utf16ToUtf8(std::u16string(plainName)),
                   std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool WriteDiskFile(const std::u16string& path, const std::string& bytes) {
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD done = 0;
  const bool ok = bytes.empty() ||
                  ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
  ::CloseHandle(file);
  // Empty content skips WriteFile, so done stays 0 and matches; a short write gives a smaller
  // count and fails.
  return ok && done == bytes.size();
}

std::u16string StageDataFile(std::u16string_view plainName, std::u16string_view name) {
  const std::u16string leaf = LeafName(name.empty() ? plainName : name);
  std::string bytes;
  if (leaf.empty() || !ReadDataFile(plainName, bytes)) {
    OutputDebugStringA("sim: a data set's file is missing from sim/data/files\n");
    return {};
  }
  const std::u16string folder = SimDiskFolder("files");
  if (folder.empty() || !WriteDiskFile(folder + leaf, bytes)) return {};
  return folder + leaf;
}

}  // namespace sim
