// Windows paths onto the Linux file system.
#include "win32/Path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "win32/CaseMap.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/WideCrt.h"
#include "win32/Utf.h"
#include "win32/base/FolderNames.h"
#include "win32/base/ProcessState.h"

namespace pt {
namespace {

bool IsDriveLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// A Windows path taken apart: its root (a drive or a server's share) and the folded names
// below it. The names are never empty, "." or "..", and hold no separator.
struct ParsedPath {
  enum Kind { kDrive, kUnc } kind = kDrive;
  char16_t drive = u'C';
  std::u16string server;
  std::u16string share;
  std::vector<std::u16string> parts;
  bool trailing = false;  // the path ends in a separator
  bool longPrefix = false;
};

// A server or share name the file system can hold as one folder name.
bool IsUncName(std::u16string_view name) { return !name.empty() && name != u"." && name != u".."; }

// Appends the names of rest to out, by the platform's rules: "." is dropped, ".." drops the
// name before it and never climbs above the root, a name ending in a single period loses
// it, and the last name (when the path does not end in a separator) loses its trailing
// periods and blanks. Literal names (of a folder that exists) are taken as they are.
void FoldNames(std::u16string_view rest, bool literal, ParsedPath* out) {
  std::vector<std::u16string_view> names;
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find(u'\\', start);
    if (end == std::u16string_view::npos) end = rest.size();
    if (end > start) names.push_back(rest.substr(start, end - start));
    start = end + 1;
  }
  bool trailing = !rest.empty() && rest.back() == u'\\';
  for (size_t i = 0; i < names.size(); ++i) {
    std::u16string name(names[i]);
    if (name == u".") continue;
    if (name == u"..") {
      if (!out->parts.empty()) out->parts.pop_back();
      continue;
    }
    bool last = i + 1 == names.size() && !trailing;
    if (!literal && last) {
      while (!name.empty() && (name.back() == u'.' || name.back() == u' ')) name.pop_back();
      // A last name of only periods and blanks leaves its folder.
      if (name.empty()) trailing = true;
    } else if (!literal && name.size() >= 2 && name.back() == u'.' &&
               name[name.size() - 2] != u'.') {
      name.pop_back();
    }
    if (!name.empty()) out->parts.push_back(std::move(name));
  }
  out->trailing = trailing && !out->parts.empty();
}

ParsedPath ParsePath(std::u16string_view windowsPath, bool isCurrentFolder);

// The current folder as a full Windows path (drive C: when it cannot be told).
ParsedPath CurrentFolder() {
  char buffer[4096];
  if (!getcwd(buffer, sizeof(buffer)) || buffer[0] != '/') return ParsedPath();
  ParsedPath folder = ParsePath(FromNativePath(buffer), true);
  folder.trailing = false;
  return folder;
}

// The full form of a Windows path, as GetFullPathNameW makes it. Only the text up to the
// first NUL counts, as for every wide string the platform is given. The current folder's
// own path is absolute and its names are taken as they are.
ParsedPath ParsePath(std::u16string_view windowsPath, bool isCurrentFolder) {
  std::u16string text(windowsPath.substr(0, windowsPath.find(u'\0')));
  for (auto& c : text)
    if (c == u'/') c = u'\\';
  ParsedPath out;
  // "\\?\C:\x" is "C:\x", "\\?\UNC\s\x" is "\\s\x", "\\.\C:\x" is "C:\x".
  if (text.rfind(u"\\\\?\\UNC\\", 0) == 0) {
    text = u"\\\\" + text.substr(8);
    out.longPrefix = true;
  } else if (text.rfind(u"\\\\?\\", 0) == 0) {
    text = text.substr(4);
    out.longPrefix = text.size() >= 2 && text[1] == u':';
  } else if (text.rfind(u"\\\\.\\", 0) == 0) {
    text = text.substr(4);
  }
  std::u16string_view view(text);
  if (view.size() >= 2 && view[0] == u'\\' && view[1] == u'\\') {
    out.kind = ParsedPath::kUnc;
    size_t serverEnd = view.find(u'\\', 2);
    out.server = std::u16string(view.substr(
        2, serverEnd == std::u16string_view::npos ? std::u16string_view::npos : serverEnd - 2));
    if (serverEnd == std::u16string_view::npos) return out;
    size_t shareEnd = view.find(u'\\', serverEnd + 1);
    out.share = std::u16string(view.substr(serverEnd + 1, shareEnd == std::u16string_view::npos
                                                              ? std::u16string_view::npos
                                                              : shareEnd - serverEnd - 1));
    if (shareEnd != std::u16string_view::npos)
      FoldNames(view.substr(shareEnd), isCurrentFolder, &out);
    return out;
  }
  if (view.size() >= 2 && view[1] == u':' && IsDriveLetter(view[0])) {
    char16_t drive = static_cast<char16_t>(towupper(view[0]));
    std::u16string_view rest = view.substr(2);
    if (rest.empty() || rest[0] != u'\\') {
      // "D:x" is relative to the current folder when that is on D:, else to D:'s root.
      if (!isCurrentFolder) {
        ParsedPath folder = CurrentFolder();
        if (folder.kind == ParsedPath::kDrive && folder.drive == drive) out = folder;
      }
    }
    out.kind = ParsedPath::kDrive;
    out.drive = drive;
    FoldNames(rest, isCurrentFolder, &out);
    return out;
  }
  if (!isCurrentFolder) {
    out = CurrentFolder();
    // "\x" is at the root of the current folder's drive or share.
    if (!view.empty() && view[0] == u'\\') out.parts.clear();
  }
  FoldNames(view, isCurrentFolder, &out);
  return out;
}

std::u16string ToWindows(const ParsedPath& path) {
  std::u16string out;
  if (path.kind == ParsedPath::kUnc) {
    out = (path.longPrefix ? u"\\\\?\\UNC\\" : u"\\\\") + path.server;
    if (!path.share.empty()) out += u"\\" + path.share;
  } else {
    out = (path.longPrefix ? u"\\\\?\\" : u"") + std::u16string(1, path.drive) + u":";
  }
  for (const auto& part : path.parts) out += u"\\" + part;
  if (path.parts.empty() || path.trailing) out += u"\\";
  return out;
}

std::string ToNative(const ParsedPath& path) {
  std::string out;
  if (path.kind == ParsedPath::kUnc) {
    // A server or share the file system cannot name stands for the share folder itself,
    // so it never reaches above it; file operations refuse such a path before this.
    out = DataRoot() + "/unc";
    if (!IsUncName(path.server)) return out;
    out += '/';
    out += Utf16ToUtf8(LowerCase(path.server));
    if (path.share.empty()) return out;
    if (!IsUncName(path.share)) return out;
    out += '/';
    out += Utf16ToUtf8(path.share);
  } else if (path.drive != u'C') {
    out = DataRoot() + "/drives/" + static_cast<char>(path.drive);
  }
  for (const auto& part : path.parts) {
    out += '/';
    out += Utf16ToUtf8(part);
  }
  if (out.empty() || path.trailing) out += "/";
  return out;
}

bool Exists(const std::string& native) {
  struct stat st;
  return lstat(native.c_str(), &st) == 0;
}

// Holds the caller while a test keeps the server slow, as a server that does not answer
// would; the held caller is listed so that a test can see it waiting.
void WaitWhileSlow(const std::u16string& server) {
  std::unique_lock<std::mutex> lock(process::Lock());
  if (!process::Get().slowServers.count(server)) return;
  auto& held = process::Get().heldAtServers;
  const std::pair<std::u16string, DWORD> me(server, GetCurrentThreadId());
  held.push_back(me);
  process::Changed().notify_all();
  process::Changed().wait(lock, [&] { return !process::Get().slowServers.count(server); });
  auto& after = process::Get().heldAtServers;
  for (auto it = after.begin(); it != after.end(); ++it) {
    if (*it == me) {
      after.erase(it);
      break;
    }
  }
  process::Changed().notify_all();
}

}  // namespace

bool SameTextNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerCase(a[i]) != LowerCase(b[i])) return false;
  return true;
}

std::u16string UncServer(std::u16string_view windowsPath) {
  ParsedPath path = ParsePath(windowsPath, false);
  return path.kind == ParsedPath::kUnc ? LowerCase(path.server) : std::u16string();
}

std::u16string FullWindowsPath(std::u16string_view windowsPath) {
  return ToWindows(ParsePath(windowsPath, false));
}

std::string ToNativePath(std::u16string_view windowsPath) {
  return ToNative(ParsePath(windowsPath, false));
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
  if (windowsPath.empty() || windowsPath[0] == u'\0') {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
  }
  ParsedPath path = ParsePath(windowsPath, false);
  if (path.kind == ParsedPath::kUnc) {
    if (!IsUncName(path.server)) {
      SetLastError(ERROR_BAD_NETPATH);
      return false;
    }
    if (!path.share.empty() && !IsUncName(path.share)) {
      SetLastError(ERROR_BAD_NET_NAME);
      return false;
    }
    std::u16string server = LowerCase(path.server);
    WaitWhileSlow(server);
    std::lock_guard<std::mutex> lock(process::Lock());
    if (process::Get().unreachableServers.count(server)) {
      SetLastError(ERROR_BAD_NETPATH);
      return false;
    }
  }
  std::string native = ToNative(path);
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
    std::string best;
    matching = FindNameNoCase(out, Utf8ToUtf16(part), &best);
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
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBUSY: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    case ENAMETOOLONG: return ERROR_INVALID_NAME;
    case EBADF: return ERROR_INVALID_HANDLE;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    default: return ERROR_ACCESS_DENIED;
  }
}

}  // namespace pt
