// File version information, read from the version block a library carries as data.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/WinVersion.h"
#include "win32/base/VersionRecord.h"

namespace {

// Libraries the client loads are a few megabytes; a bigger file is no library to ask.
constexpr std::streamoff kMaxVersionedFileSize = 256LL * 1024 * 1024;

const std::string& RecordKey() {
  static const std::string key = [] {
    std::string bytes;
    for (char16_t c : std::u16string(u"VS_VERSION_INFO")) {
      bytes.push_back(static_cast<char>(c & 0xFF));
      bytes.push_back(static_cast<char>(c >> 8));
    }
    bytes.append(2, '\0');
    return bytes;
  }();
  return key;
}

// The block of the file, or false with the last error set.
bool ReadVersionBlock(LPCWSTR fileName, PtVersionRecord* record) {
  std::string native;
  std::string bytes;
  if (!fileName || !pt::ResolvePath(pt::WideView(fileName), &native) ||
      !pt::ReadWholeFile(native, &bytes)) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return false;
  }
  size_t at = pt::FindVersionRecord(bytes);
  if (at == std::string::npos) {
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return false;
  }
  std::memcpy(record, bytes.data() + at, sizeof(*record));
  return true;
}

}  // namespace

namespace pt {

bool ReadWholeFile(const std::string& nativePath, std::string* bytes) {
  std::ifstream in(nativePath, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  if (size < 0 || size > kMaxVersionedFileSize) return false;
  in.seekg(0, std::ios::beg);
  bytes->assign(static_cast<size_t>(size), '\0');
  return static_cast<bool>(in.read(bytes->data(), size)) || size == 0;
}

size_t FindVersionRecord(const std::string& bytes) {
  const std::string& key = RecordKey();
  const size_t keyOffset = offsetof(PtVersionRecord, szKey);
  for (size_t at = bytes.find(key, keyOffset); at != std::string::npos;
       at = bytes.find(key, at + 1)) {
    size_t start = at - keyOffset;
    if (start + sizeof(PtVersionRecord) > bytes.size()) break;
    PtVersionRecord record;
    std::memcpy(&record, bytes.data() + start, sizeof(record));
    if (record.wLength >= sizeof(PtVersionRecord) &&
        record.wValueLength == sizeof(VS_FIXEDFILEINFO) &&
        record.value.dwSignature == VS_FFI_SIGNATURE)
      return start;
  }
  return std::string::npos;
}

}  // namespace pt

DWORD GetFileVersionInfoSizeW(LPCWSTR fileName, LPDWORD handle) {
  if (handle) *handle = 0;
  PtVersionRecord record;
  if (!ReadVersionBlock(fileName, &record)) return 0;
  return sizeof(PtVersionRecord);
}

BOOL GetFileVersionInfoW(LPCWSTR fileName, DWORD, DWORD length, LPVOID data) {
  if (!data || length == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  PtVersionRecord record;
  if (!ReadVersionBlock(fileName, &record)) return FALSE;
  size_t copied = std::min<size_t>(length, sizeof(record));
  // The copy says how much of the block it holds, so a short one is never read past.
  record.wLength = static_cast<WORD>(copied);
  std::memcpy(data, &record, copied);
  return TRUE;
}

BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* buffer, UINT* length) {
  if (!block || !subBlock || !buffer || !length) return FALSE;
  auto* record = static_cast<const PtVersionRecord*>(block);
  if (std::u16string_view(pt::WideView(subBlock)) != u"\\" ||
      record->wLength < sizeof(PtVersionRecord) || record->value.dwSignature != VS_FFI_SIGNATURE)
    return FALSE;
  *buffer = const_cast<VS_FIXEDFILEINFO*>(&record->value);
  *length = sizeof(VS_FIXEDFILEINFO);
  return TRUE;
}
