// The shell's file operation, as far as deleting goes: each path with everything under it,
// as far as open handles let it go.

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "win32/Path.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/WinShell.h"
#include "win32/base/FileObject.h"

namespace {

// "C:", "\\server\share" and everything shorter: deleting one would empty a whole drive.
bool IsRootOrLess(const std::u16string& full) {
  std::u16string path = full;
  while (!path.empty() && (path.back() == u'\\' || path.back() == u'/')) path.pop_back();
  if (path.size() >= 2 && path[0] == u'\\' && path[1] == u'\\') {
    size_t parts = 0;
    bool inPart = false;
    for (size_t i = 2; i < path.size(); ++i) {
      const bool sep = path[i] == u'\\' || path[i] == u'/';
      if (!sep && !inPart) ++parts;
      inPart = !sep;
    }
    return parts <= 2;
  }
  return path.find_first_of(u"\\/") == std::u16string::npos;
}

bool IsSep(WCHAR c) { return c == u'\\' || c == u'/'; }

// Only a full path ("X:\...", "\\server\share\...") names what it deletes by itself: a
// relative or drive-relative one ("C:", "C:x", "x") resolves against the current folder,
// which a delete of a whole tree must never take by accident.
bool IsFullPath(const std::u16string& path) {
  const bool drive =
      path.size() >= 3 &&
      ((path[0] >= u'A' && path[0] <= u'Z') || (path[0] >= u'a' && path[0] <= u'z')) &&
      path[1] == u':' && IsSep(path[2]);
  const bool unc = path.size() >= 3 && IsSep(path[0]) && IsSep(path[1]) && !IsSep(path[2]);
  return drive || unc;
}

bool HasWildcards(const std::u16string& path) {
  return path.find_first_of(u"*?") != std::u16string::npos;
}

// Deletes native and everything under it, depth first. A file or folder that an open handle
// keeps from being deleted stays, with the folders above it, and the rest goes; the answer is
// the first failure.
int DeleteNative(const std::string& native) {
  struct stat st;
  if (lstat(native.c_str(), &st) != 0) return static_cast<int>(pt::ErrorFromErrno(errno));
  int result = 0;
  if (S_ISDIR(st.st_mode)) {
    std::error_code error;
    std::vector<std::string> children;
    for (std::filesystem::directory_iterator it(native, error), end; !error && it != end;
         it.increment(error))
      children.push_back(it->path().string());
    if (error) return static_cast<int>(pt::ErrorFromErrno(error.value()));
    for (const std::string& child : children) {
      const int failed = DeleteNative(child);
      if (result == 0) result = failed;
    }
  }
  pt::FileUse remove;
  remove.remove = true;
  if (!pt::SharingAllows(st, remove)) return result ? result : ERROR_SHARING_VIOLATION;
  if (result != 0) return result;
  const int gone = S_ISDIR(st.st_mode) ? rmdir(native.c_str()) : unlink(native.c_str());
  return gone == 0 ? 0 : static_cast<int>(pt::ErrorFromErrno(errno));
}

int DeleteTree(const std::u16string& path) {
  if (!IsFullPath(path) || HasWildcards(path)) return ERROR_INVALID_PARAMETER;
  const std::u16string full = pt::FullWindowsPath(path);
  if (full.empty() || IsRootOrLess(full)) return ERROR_INVALID_PARAMETER;
  std::string native;
  if (!pt::ResolvePath(full, &native)) return static_cast<int>(GetLastError());
  struct stat st;
  if (lstat(native.c_str(), &st) != 0) return ERROR_FILE_NOT_FOUND;
  return DeleteNative(native);
}

}  // namespace

int SHFileOperationW(LPSHFILEOPSTRUCTW lpFileOp) {
  if (!lpFileOp || !lpFileOp->pFrom || !*lpFileOp->pFrom) return ERROR_INVALID_PARAMETER;
  if (lpFileOp->wFunc != FO_DELETE) {
    OutputDebugStringA("SHFileOperationW: only FO_DELETE is served by this desktop");
    return ERROR_NOT_SUPPORTED;
  }
  lpFileOp->fAnyOperationsAborted = FALSE;
  // Every path is checked before any is deleted, so a bad entry deletes nothing.
  for (LPCWSTR p = lpFileOp->pFrom; *p; p += std::char_traits<WCHAR>::length(p) + 1) {
    const std::u16string path(p);
    if (!IsFullPath(path) || HasWildcards(path) || IsRootOrLess(pt::FullWindowsPath(path)))
      return ERROR_INVALID_PARAMETER;
  }
  for (LPCWSTR p = lpFileOp->pFrom; *p; p += std::char_traits<WCHAR>::length(p) + 1) {
    const int result = DeleteTree(p);
    if (result != 0) return result;
  }
  return 0;
}
