// Folder listings with wildcards: FindFirstFileW / FindNextFileW / FindClose.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "win32/CaseMap.h"
#include "win32/Path.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/WideCrt.h"
#include "win32/Utf.h"
#include "win32/base/FileObject.h"

namespace {

// A search is a snapshot: FindFirstFileW reads the whole folder, keeps the names that match, sorts
// them and stores one filled record for each in a kernel object. It hands out the first record
// along with the handle, and FindNextFileW copies the later ones from memory, so files created or
// deleted meanwhile do not change a running search. FindClose gives the handle back.
class CFindObject : public pt::CKernelObject {
 public:
  std::vector<WIN32_FIND_DATAW> entries;
  // Index of the record to hand out next; it is already 1 when the caller receives the handle.
  size_t next = 0;
};

// '*' any run, '?' one unit, letters without case. "*.*" matches every name, as "*" does.
bool MatchesPattern(std::u16string_view pattern, std::u16string_view name) {
  if (pattern == u"*.*") pattern = u"*";
  size_t p = 0, n = 0, star = std::u16string_view::npos, mark = 0;
  while (n < name.size()) {
    bool same = p < pattern.size() &&
                (pattern[p] == u'?' || pt::LowerCase(pattern[p]) == pt::LowerCase(name[n]));
    if (same) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == u'*') {
      star = p++;
      mark = n;
    } else if (star != std::u16string_view::npos) {
      // On a mismatch the latest '*' takes one more unit and matching resumes behind it. With "*b"
      // and "abb", the first b matches too early, so the star grows to "ab" and the last b ends
      // the match.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

bool FillFindData(const std::string& native, const std::u16string& name, WIN32_FIND_DATAW* data) {
  if (name.size() >= MAX_PATH) return false;  // not representable in the record
  struct stat st;
  // stat follows symbolic links, so a link whose target is gone gets no record.
  if (stat(native.c_str(), &st) != 0) return false;
  std::memset(data, 0, sizeof(*data));
  data->dwFileAttributes = pt::AttributesOf(native, st);
  data->ftCreationTime = pt::ToFileTime(st.st_ctim);
  data->ftLastAccessTime = pt::ToFileTime(st.st_atim);
  data->ftLastWriteTime = pt::ToFileTime(st.st_mtim);
  uint64_t size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
  data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
  data->nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFF);
  // The extra unit is the terminating zero, which is why a name of MAX_PATH units was refused
  // above.
  std::memcpy(data->cFileName, name.c_str(), (name.size() + 1) * sizeof(WCHAR));
  return true;
}

}  // namespace

HANDLE FindFirstFileW(LPCWSTR lpFileName, LPWIN32_FIND_DATAW lpFindFileData) {
  if (!lpFileName || !lpFindFileData) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::u16string text(pt::WideView(lpFileName));
  size_t cut = text.find_last_of(u"\\/");
  // The separator stays with the folder: "dir\*.txt" splits into "dir\" and "*.txt". A bare
  // pattern searches the current folder.
  std::u16string folder = cut == std::u16string::npos ? u"." : text.substr(0, cut + 1);
  std::u16string pattern = cut == std::u16string::npos ? text : text.substr(cut + 1);
  if (folder.size() == 2 && folder[1] == u':') folder += u'\\';
  std::string native;
  if (!pt::ResolvePath(folder, &native)) return INVALID_HANDLE_VALUE;
  // A path that ends in a separator names no entry, so it finds nothing.
  if (pattern.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  DIR* dir = opendir(native.c_str());
  if (!dir) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  auto find = std::make_shared<CFindObject>();
  bool isRoot = native == "/";
  std::vector<std::pair<std::u16string, std::string>> names;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (isRoot && (name == "." || name == "..")) continue;
    std::u16string wide = pt::Utf8ToUtf16(name);
    if (MatchesPattern(pattern, wide)) names.emplace_back(wide, name);
  }
  closedir(dir);
  // readdir promises no order; sorting by UTF-16 units makes the listing repeatable.
  std::sort(names.begin(), names.end());
  std::string base = native.back() == '/' ? native : native + "/";
  for (auto& [wide, name] : names) {
    WIN32_FIND_DATAW data;
    // An entry that vanished since readdir, or whose name is too long, is skipped without failing
    // the search.
    if (FillFindData(base + name, wide, &data)) find->entries.push_back(data);
  }
  if (find->entries.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  *lpFindFileData = find->entries[find->next++];
  SetLastError(ERROR_SUCCESS);
  return pt::AddHandle(find);
}

BOOL FindNextFileW(HANDLE hFindFile, LPWIN32_FIND_DATAW lpFindFileData) {
  auto find = pt::FindHandleAs<CFindObject>(hFindFile);
  if (!find || !lpFindFileData) {
    SetLastError(find ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // The index stays at the end, so further calls keep giving ERROR_NO_MORE_FILES.
  if (find->next >= find->entries.size()) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  *lpFindFileData = find->entries[find->next++];
  return TRUE;
}

BOOL FindClose(HANDLE hFindFile) {
  // The lookup comes first so that a handle with no search object behind it never reaches
  // CloseHandle.
  if (!pt::FindHandleAs<CFindObject>(hFindFile)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return CloseHandle(hFindFile);
}
