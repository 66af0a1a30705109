// Windows paths onto the Linux file system.
#include "win32/Path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <vector>

#include "win32/CaseMap.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/WideCrt.h"
#include "win32/Utf.h"
#include "win32/base/ProcessState.h"

namespace pt {
namespace {

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

std::u16string Lower(std::u16string_view text) { return LowerCase(text); }

std::string Slashes(std::u16string_view text) {
  std::u16string out(text);
  for (auto& c : out)
    if (c == u'\\') c = u'/';
  return Utf16ToUtf8(out);
}

// Strips the "\\?\" prefix of long paths: "\\?\C:\x" is "C:\x", "\\?\UNC\s\x" is "\\s\x".
std::u16string WithoutLongPrefix(std::u16string_view path) {
  std::u16string text(path);
  for (auto& c : text)
    if (c == u'/') c = u'\\';
  if (text.rfind(u"\\\\?\\UNC\\", 0) == 0) return u"\\\\" + text.substr(8);
  if (text.rfind(u"\\\\?\\", 0) == 0 || text.rfind(u"\\\\.\\", 0) == 0) return text.substr(4);
  return text;
}

bool Exists(const std::string& native) {
  struct stat st;
  return lstat(native.c_str(), &st) == 0;
}

}  // namespace

bool SameTextNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerCase(a[i]) != LowerCase(b[i])) return false;
  return true;
}

std::u16string UncServer(std::u16string_view windowsPath) {
  std::u16string text = WithoutLongPrefix(windowsPath);
  if (text.size() < 3 || text[0] != u'\\' || text[1] != u'\\') return {};
  size_t end = text.find(u'\\', 2);
  return Lower(text.substr(2, end == std::u16string::npos ? std::u16string::npos : end - 2));
}

std::string ToNativePath(std::u16string_view windowsPath) {
  std::u16string text = WithoutLongPrefix(windowsPath);
  if (text.size() >= 2 && text[0] == u'\\' && text[1] == u'\\') {
    std::u16string rest = text.substr(2);
    size_t end = rest.find(u'\\');
    std::u16string server = Lower(rest.substr(0, end));
    std::u16string tail = end == std::u16string::npos ? std::u16string() : rest.substr(end);
    return DataRoot() + "/unc/" + Utf16ToUtf8(server) + Slashes(tail);
  }
  bool hasDrive = text.size() >= 2 && text[1] == u':' &&
                  ((text[0] >= u'A' && text[0] <= u'Z') || (text[0] >= u'a' && text[0] <= u'z'));
  if (hasDrive) {
    char letter = static_cast<char>(towupper(text[0]));
    std::u16string rest = text.substr(2);
    if (rest.empty() || !IsSeparator(rest[0])) rest.insert(rest.begin(), u'\\');
    std::string base = letter == 'C' ? std::string() : DataRoot() + "/drives/" + letter;
    return base + Slashes(rest);
  }
  return Slashes(text);
}

std::u16string FromNativePath(std::string_view nativePath) {
  std::u16string wide = Utf8ToUtf16(nativePath);
  for (auto& c : wide)
    if (c == u'/') c = u'\\';
  if (nativePath.empty() || nativePath[0] != '/') return wide;
  std::string root = DataRoot();
  auto under = [&](const std::string& prefix) {
    return nativePath.size() > prefix.size() && nativePath.compare(0, prefix.size(), prefix) == 0;
  };
  std::string unc = root + "/unc/";
  if (under(unc)) return u"\\\\" + wide.substr(Utf8ToUtf16(unc).size());
  std::string drives = root + "/drives/";
  if (under(drives)) {
    size_t at = Utf8ToUtf16(drives).size();
    char16_t letter = wide[at];
    if (letter >= u'A' && letter <= u'Z' && (at + 1 == wide.size() || wide[at + 1] == u'\\')) {
      std::u16string rest = wide.substr(at + 1);
      return std::u16string(1, letter) + u":" + (rest.empty() ? u"\\" : rest);
    }
  }
  return u"C:" + wide;
}

bool ResolvePath(std::u16string_view windowsPath, std::string* nativePath) {
  if (windowsPath.empty()) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
  }
  std::u16string server = UncServer(windowsPath);
  if (!server.empty()) {
    std::lock_guard<std::mutex> lock(process::Lock());
    if (process::Get().unreachableServers.count(server)) {
      SetLastError(ERROR_BAD_NETPATH);
      return false;
    }
  }
  std::string native = ToNativePath(windowsPath);
  if (Exists(native)) {
    *nativePath = native;
    return true;
  }
  // Walk the components; the first one missing both exactly and without case ends the walk
  // and the rest stays as given (a file about to be created).
  bool absolute = native[0] == '/';
  std::string out = absolute ? "" : ".";
  size_t start = absolute ? 1 : 0;
  bool matching = true;
  while (start <= native.size()) {
    size_t end = native.find('/', start);
    if (end == std::string::npos) end = native.size();
    std::string part = native.substr(start, end - start);
    start = end + 1;
    std::string joined = out + "/" + part;
    if (!matching || part.empty() || part == "." || part == ".." || Exists(joined)) {
      out = joined;
      continue;
    }
    std::u16string wanted = Utf8ToUtf16(part);
    std::string best;
    if (DIR* dir = opendir(out.empty() ? "/" : out.c_str())) {
      while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (SameTextNoCase(Utf8ToUtf16(name), wanted) && (best.empty() || name < best)) best = name;
      }
      closedir(dir);
    }
    matching = !best.empty();
    out += "/" + (matching ? best : part);
  }
  *nativePath = absolute ? out : out.substr(2);
  return true;
}

bool ResolvePathA(const char* utf8WindowsPath, std::string* nativePath) {
  return ResolvePath(Utf8ToUtf16(utf8WindowsPath ? utf8WindowsPath : ""), nativePath);
}

DWORD ErrorFromErrno(int error) {
  switch (error) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES: case EPERM: case EROFS: case EISDIR: case EBUSY: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case ENOSPC: case EDQUOT: return ERROR_DISK_FULL;
    case ENAMETOOLONG: return ERROR_INVALID_NAME;
    case EBADF: return ERROR_INVALID_HANDLE;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    default: return ERROR_ACCESS_DENIED;
  }
}

}  // namespace pt
