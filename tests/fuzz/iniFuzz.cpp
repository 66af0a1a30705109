// INI files with any content, through the profile functions a caller uses. Every section
// and key the file lists reads back within any buffer; a write changes only what it names:
// the original bytes stay as they were and a value written reads back as written.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// One large answer buffer for every read: filling a fresh one each time would cost more than
// the reads themselves.
constexpr DWORD kLarge = 1 << 16;
char16_t* LargeData() {
  static std::vector<char16_t> buffer(kLarge);
  return buffer.data();
}

// The NUL-separated names of a list answer.
std::vector<std::u16string> Names(const char16_t* buffer, DWORD count) {
  std::vector<std::u16string> names;
  std::u16string_view all(buffer, count);
  for (size_t start = 0; start < all.size();) {
    size_t end = all.find(u'\0', start);
    if (end == std::u16string_view::npos) end = all.size();
    names.emplace_back(all.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// A list (sections, or the keys of one) read whole, after reading it into small buffers.
std::vector<std::u16string> ReadList(LPCWSTR section, LPCWSTR file) {
  for (DWORD size : {1u, 2u, 3u, 7u}) {
    std::u16string small(size + 1, u'\x7777');
    DWORD got = GetPrivateProfileStringW(section, nullptr, u"", small.data(), size, file);
    // The names and their NULs, then one more NUL: a list that fits counts up to size - 1,
    // a cut one size - 2 (its last name cut and two NULs after it).
    PTUI_FUZZ_CHECK(size < 2 ? got == 0 : got <= size - 1, "a list stays inside its buffer");
    PTUI_FUZZ_CHECK(small[got] == 0, "a list ends in a NUL");
    PTUI_FUZZ_CHECK(small[size] == u'\x7777', "nothing is written past the buffer");
  }
  DWORD got = GetPrivateProfileStringW(section, nullptr, u"", LargeData(), kLarge, file);
  PTUI_FUZZ_CHECK(got < kLarge, "a list fits the large buffer");
  return Names(LargeData(), got);
}

void CheckValueReads(LPCWSTR section, LPCWSTR key, LPCWSTR file) {
  DWORD length = GetPrivateProfileStringW(section, key, u"", LargeData(), kLarge, file);
  PTUI_FUZZ_CHECK(length < kLarge && LargeData()[length] == 0, "a value ends where its count says");
  std::u16string whole(LargeData(), length);
  for (DWORD size : {1u, 2u, 5u}) {
    std::u16string small(size + 1, u'\x7777');
    DWORD got = GetPrivateProfileStringW(section, key, u"", small.data(), size, file);
    PTUI_FUZZ_CHECK(got < size && small[got] == 0, "a cut value is terminated inside its buffer");
    PTUI_FUZZ_CHECK(small[size] == u'\x7777', "nothing is written past the buffer");
    PTUI_FUZZ_CHECK(whole.compare(0, got, small, 0, got) == 0, "a cut value is the value's start");
  }
  GetPrivateProfileIntW(section, key, -7, file);
}

std::u16string Read(LPCWSTR section, LPCWSTR key, LPCWSTR file) {
  DWORD got = GetPrivateProfileStringW(section, key, u"\x2603missing", LargeData(), kLarge, file);
  return std::u16string(LargeData(), got);
}

void CheckWriteReadsBack(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR file) {
  if (!WritePrivateProfileStringW(section, key, value, file)) {
    PTUI_FUZZ_CHECK(GetLastError() == ERROR_INVALID_PARAMETER,
                    "a write fails only on names that would break the file");
    return;
  }
  PTUI_FUZZ_CHECK(Read(section, key, file) == value, "the value written to [" +
                                                         pt::Utf16ToUtf8(section) + "] " +
                                                         pt::Utf16ToUtf8(key) + " reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const std::string native = pt::fuzz::DataRoot() + "/fuzz.ini";
  const std::string original(reinterpret_cast<const char*>(data), size);
  PTUI_FUZZ_CHECK(pt::fuzz::WriteFile(native, original), native);
  const std::u16string path = pt::FromNativePath(native);
  LPCWSTR file = path.c_str();

  std::vector<std::u16string> sections = ReadList(nullptr, file);
  size_t checked = 0;
  for (const std::u16string& section : sections) {
    for (const std::u16string& key : ReadList(section.c_str(), file)) {
      if (++checked > 200) break;
      CheckValueReads(section.c_str(), key.c_str(), file);
    }
  }

  // A new section goes after everything the file held, byte for byte. (A UTF-16 file is
  // read unit by unit; an odd byte at its end is no part of its text.)
  CheckWriteReadsBack(u"fuzz section", u"fuzz key", u"fuzz value", file);
  std::string after;
  PTUI_FUZZ_CHECK(pt::fuzz::ReadFile(native, &after), native);
  bool utf16 = size >= 2 && data[0] == 0xFF && data[1] == 0xFE;
  if (!utf16)
    PTUI_FUZZ_CHECK(after.compare(0, original.size(), original) == 0,
                    "a write keeps every byte of the lines it does not touch");

  // A section and key written with blanks around their names are found without them; the
  // file's own first section and key take a write too.
  if (WritePrivateProfileStringW(u"  fuzz padded\t", u" padded key ", u"padded value", file))
    PTUI_FUZZ_CHECK(Read(u"fuzz padded", u"padded key", file) == u"padded value",
                    "names are written without their blanks");
  if (!sections.empty()) {
    CheckWriteReadsBack(sections.front().c_str(), u"fuzz added", u"added value", file);
    std::vector<std::u16string> keys = ReadList(sections.front().c_str(), file);
    if (!keys.empty())
      CheckWriteReadsBack(sections.front().c_str(), keys.front().c_str(), u"changed", file);
  }
  PTUI_FUZZ_CHECK(ReadList(nullptr, file).size() >= sections.size(), "writes lose no section");

  // Deleting a key and a section leaves a file that reads without them.
  if (WritePrivateProfileStringW(u"fuzz section", u"fuzz key", nullptr, file))
    PTUI_FUZZ_CHECK(Read(u"fuzz section", u"fuzz key", file) == u"\x2603missing",
                    "a deleted key is gone");
  if (WritePrivateProfileStringW(u"fuzz section", nullptr, nullptr, file))
    PTUI_FUZZ_CHECK(ReadList(u"fuzz section", file).empty(), "a deleted section is gone");
  pt::fuzz::EndInput();
  return 0;
}
