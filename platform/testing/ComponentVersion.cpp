#include "testing/ComponentVersion.h"

#include <cstring>
#include <fstream>

#include "win32/Path.h"
#include "win32/WinVersion.h"
#include "win32/base/VersionRecord.h"

namespace pt::testing {

namespace {

// The bytes of `from` and the offset of their version block, or false.
bool ReadVersioned(const std::u16string& from, std::string* bytes, size_t* at) {
  std::string native;
  if (!pt::ResolvePath(from, &native) || !pt::ReadWholeFile(native, bytes)) return false;
  *at = pt::FindVersionRecord(*bytes);
  return *at != std::string::npos;
}

bool WriteVersionedCopy(const std::u16string& to, const std::string& bytes) {
  std::string native;
  if (!pt::ResolvePath(to, &native)) return false;
  std::ofstream out(native, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

}  // namespace

bool CopyWithFileVersion(const std::u16string& from, const std::u16string& to, WORD a, WORD b,
                         WORD c, WORD d) {
  std::string bytes;
  size_t at = 0;
  if (!ReadVersioned(from, &bytes, &at)) return false;
  PtVersionRecord record;
  std::memcpy(&record, bytes.data() + at, sizeof(record));
  record.value.dwFileVersionMS = record.value.dwProductVersionMS = (DWORD(a) << 16) | b;
  record.value.dwFileVersionLS = record.value.dwProductVersionLS = (DWORD(c) << 16) | d;
  std::memcpy(bytes.data() + at, &record, sizeof(record));
  return WriteVersionedCopy(to, bytes);
}

bool CopyWithoutVersionRecord(const std::u16string& from, const std::u16string& to) {
  std::string bytes;
  size_t at = 0;
  if (!ReadVersioned(from, &bytes, &at)) return false;
  // Every block in the file goes, not only the first.
  while (at != std::string::npos) {
    PtVersionRecord record;
    std::memcpy(&record, bytes.data() + at, sizeof(record));
    record.value.dwSignature = 0;
    std::memcpy(bytes.data() + at, &record, sizeof(record));
    at = pt::FindVersionRecord(bytes);
  }
  return WriteVersionedCopy(to, bytes);
}

}  // namespace pt::testing
