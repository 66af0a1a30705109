/*
 * Reads whole files, removes folder trees and starts folder listings, all for callers that pass
 * Windows paths. Reading and removing first turn the path into a native one and then work through
 * the standard library, with errors taken as codes and answered as 0. Listing stays with the
 * Windows find calls, so its handle works with them.
 */
#include "vadorar/FileSystem.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"

int vrel_fs_read(const WCHAR* path, Vrel::CStringA& bytes) {
  bytes.Empty();
  if (!path || !*path) return 0;
  std::string native;
  if (!pt::ResolvePath(pt::WideView(path), &native)) return 0;
  std::error_code failed;
  if (!std::filesystem::is_regular_file(native, failed)) return 0;
  std::ifstream in(native, std::ios::binary);
  if (!in) return 0;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return 0;
  bytes = Vrel::CStringA(std::move(content));
  return 1;
}

namespace {

// A drive ("C:\") or a share ("\\server\share\"): the top of a mapped tree.
bool IsRootWindowsPath(std::u16string full) {
  while (!full.empty() && (full.back() == u'\\' || full.back() == u'/')) full.pop_back();
  // With the end separators gone, "C:\" is "C:" and stops here. In "\\server\share" the separator
  // after the server is at 8 and none follows, so it is a root; "\\server\share\x" has another at
  // 14 and is not.
  if (full.size() <= 2) return true;
  if (full.rfind(u"\\\\", 0) != 0) return false;
  const size_t share = full.find(u'\\', 2);
  return share == std::u16string::npos || full.find(u'\\', share + 1) == std::u16string::npos;
}

}  // namespace

int vrel_fs_rmdirs(const WCHAR* path) {
  if (!path || !*path) return 0;
  // This comes before any removal, because remove_all would otherwise empty the whole tree mapped
  // there.
  if (IsRootWindowsPath(pt::FullWindowsPath(pt::WideView(path)))) return 0;
  std::string native;
  if (!pt::ResolvePath(pt::WideView(path), &native)) return 0;
  std::error_code failed;
  // The folder itself, not what a link of that name points to.
  const std::filesystem::file_status status = std::filesystem::symlink_status(native, failed);
  if (failed || !std::filesystem::is_directory(status)) return 0;
  std::filesystem::remove_all(native, failed);
  return failed ? 0 : 1;
}

HANDLE vrel_fs_find_first(const WCHAR* folder, WIN32_FIND_DATAW* data) {
  if (!folder || !*folder || !data) return INVALID_HANDLE_VALUE;
  std::u16string pattern(folder);
  // "C:\a" and "C:\a\" both become "C:\a\*".
  if (pattern.back() != u'\\' && pattern.back() != u'/') pattern += u'\\';
  pattern += u'*';
  HANDLE find = ::FindFirstFileW(pattern.c_str(), data);
  if (find == INVALID_HANDLE_VALUE) return find;
  // A folder's own two names are no entries of it.
  while (std::u16string_view(data->cFileName) == u"." ||
         std::u16string_view(data->cFileName) == u"..") {
    // The caller gets no handle in this case and so could not close it; it is closed here.
    if (!::FindNextFileW(find, data)) {
      ::FindClose(find);
      return INVALID_HANDLE_VALUE;
    }
  }
  return find;
}
