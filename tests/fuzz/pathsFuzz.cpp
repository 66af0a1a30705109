// Windows paths of any form onto the file system. No path maps to a native path with a "."
// or ".." step, so none climbs out of the folder its drive or share lives in (drives other
// than C: and shares live under the data root); the full path is folded by the platform's
// rules and is reported within the caller's buffer.

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

// The first "." or ".." step of a path, or empty.
template <typename Char>
std::basic_string<Char> DotStep(const std::basic_string<Char>& path, Char separator) {
  for (size_t start = 0; start <= path.size();) {
    size_t end = path.find(separator, start);
    if (end == std::basic_string<Char>::npos) end = path.size();
    std::basic_string<Char> part = path.substr(start, end - start);
    if (part.size() == 1 && part[0] == Char('.')) return part;
    if (part.size() == 2 && part[0] == Char('.') && part[1] == Char('.')) return part;
    start = end + 1;
  }
  return {};
}

void CheckNative(const std::u16string& windows, const std::string& native, const char* how) {
  PTUI_FUZZ_CHECK(
      DotStep(native, '/').empty(),
      std::string(how) + ": \"" + pt::Utf16ToUtf8(windows) + "\" maps to \"" + native + "\"");
}

void MakeTree(const std::string& root) {
  for (const char* folder : {"/drives", "/drives/D", "/drives/D/Folder", "/unc", "/unc/server",
                             "/unc/server/share", "/unc/server/share/Sub"})
    mkdir((root + folder).c_str(), 0755);
  pt::fuzz::WriteFile(root + "/drives/D/Folder/File.txt", "x");
  pt::fuzz::WriteFile(root + "/unc/server/share/Sub/Doc.txt", "x");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  MakeTree(pt::fuzz::DataRoot());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  static const std::string root = pt::fuzz::DataRoot();
  std::u16string path = pt::fuzz::WideInput(data, size);
  path = path.substr(0, path.find(u'\0'));  // a path is a C string to every caller

  std::string native = pt::ToNativePath(path);
  CheckNative(path, native, "the mapping");
  // A share, or a drive other than C: (the machine's root), stays under the data root.
  bool unc = path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) && path[2] != u'?' &&
             path[2] != u'.' && !IsSeparator(path[2]);
  bool otherDrive = path.size() >= 2 && path[1] == u':' &&
                    ((path[0] | 0x20) >= u'a' && (path[0] | 0x20) <= u'z') &&
                    (path[0] | 0x20) != u'c';
  if (unc || otherDrive)
    PTUI_FUZZ_CHECK(native.rfind(root + "/", 0) == 0,
                    "\"" + pt::Utf16ToUtf8(path) + "\" maps outside the data root: " + native);

  std::string resolved;
  if (pt::ResolvePath(path, &resolved)) CheckNative(path, resolved, "resolving");

  if (!path.empty()) {
    DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    PTUI_FUZZ_CHECK(needed > 0, "a path that is not empty has a full path");
    std::u16string full(needed + 1, u'\x7777');
    LPWSTR filePart = nullptr;
    DWORD got = GetFullPathNameW(path.c_str(), needed, full.data(), &filePart);
    PTUI_FUZZ_CHECK(got + 1 == needed && full[got] == 0 && full[needed] == u'\x7777',
                    "the full path fills exactly the size asked for");
    full.resize(got);
    PTUI_FUZZ_CHECK(full.find(u'\0') == std::u16string::npos, "the count is the text's length");
    PTUI_FUZZ_CHECK(!filePart || (filePart > full.data() && filePart < full.data() + got),
                    "the file part lies in the answer");
    // "\\.\" and "\\?\" open the device and long-path forms; their "." and "?" are no steps.
    // A share's server and share names are taken as written (a file operation on a server
    // or share named "." or ".." is refused); only the names below the share are folded.
    bool device = full.starts_with(u"\\\\.\\") || full.starts_with(u"\\\\?\\");
    std::u16string steps = device ? full.substr(4) : full;
    if (!device && steps.starts_with(u"\\\\")) {
      size_t serverEnd = steps.find(u'\\', 2);
      size_t shareEnd =
          serverEnd == std::u16string::npos ? serverEnd : steps.find(u'\\', serverEnd + 1);
      steps = shareEnd == std::u16string::npos ? std::u16string() : steps.substr(shareEnd);
    }
    PTUI_FUZZ_CHECK(
        DotStep(steps, u'\\').empty(),
        "\"" + pt::Utf16ToUtf8(path) + "\" has the full path \"" + pt::Utf16ToUtf8(full) + "\"");
    PTUI_FUZZ_CHECK(
        (full.size() >= 3 && full[1] == u':' && full[2] == u'\\') || full.starts_with(u"\\\\"),
        "a full path names its drive or share: " + pt::Utf16ToUtf8(full));
    CheckNative(full, pt::ToNativePath(full), "the full path's mapping");

    std::u16string small(needed, u'\x7777');
    DWORD short1 = GetFullPathNameW(path.c_str(), needed - 1, small.data(), nullptr);
    PTUI_FUZZ_CHECK(short1 == needed && small[needed - 1] == u'\x7777',
                    "a buffer one short gets the size and nothing past its end");
  }
  pt::fuzz::EndInput();
  return 0;
}
