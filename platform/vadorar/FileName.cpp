/*
 * Takes apart and joins Windows path text, and asks the system for folder paths. The text methods
 * look back from the end for the last separator and never touch the disk, while the folder lookups
 * call Windows and answer an empty string when that fails.
 */
#include "vadorar/FileName.h"

#include <algorithm>
#include <vector>

#include "win32/Win32.h"

namespace Vrel {

namespace {
bool IsSeparator(WCHAR c) { return c == u'\\' || c == u'/'; }
}  // namespace

void CFileName::MakeSlash(CStringW& path) {
  if (path.IsEmpty()) return;
  int end = path.GetLength();
  while (end > 0 && IsSeparator(path.GetAt(end - 1))) --end;
  path = path.Left(end) + u'\\';
}

CFileName& CFileName::MakeSlash() {
  MakeSlash(*this);
  return *this;
}

CStringW CFileName::GetExtName() const {
  int start = GetLength();
  while (start > 0 && !IsSeparator(GetAt(start - 1))) --start;
  const int dot = ReverseFind(u'.');
  // A missing dot gives -1 and ends here too. In "a.b\c" the dot is at 1 but the name starts at 4,
  // so a folder's dot does not count.
  if (dot <= start) return CStringW();
  return Mid(dot);
}

CStringW CFileName::GetName() const {
  int start = GetLength();
  while (start > 0 && !IsSeparator(GetAt(start - 1))) --start;
  return Mid(start);
}

CStringW CFileName::GetExt(bool withDot) const {
  const CStringW ext = GetExtName();
  return withDot || ext.IsEmpty() ? ext : ext.Mid(1);
}

}  // namespace Vrel

namespace Vrel {

CStringW CFileName::GetSpecialDirectory(int csidl, bool create) {
  WCHAR buf[MAX_PATH + 1] = {};
  int folder = csidl | (create ? CSIDL_FLAG_CREATE : 0);
  if (FAILED(SHGetFolderPathW(nullptr, folder, nullptr, 0, buf))) return CStringW();
  CStringW path(buf);
  path.TrimRight(u"\\/");
  return path;
}

CStringW CFileName::GetModuleFilePath(HMODULE module) {
  std::vector<WCHAR> buf(3000, 0);
  DWORD n = GetModuleFileNameW(module, buf.data(), DWORD(buf.size()));
  // When the buffer is too small the call fills it and returns its size, so that case is refused
  // rather than cutting a folder from half a path.
  if (n == 0 || n >= buf.size()) return CStringW();
  CStringW path(buf.data(), int(n));
  int cut = std::max(path.ReverseFind(u'\\'), path.ReverseFind(u'/'));
  return cut < 0 ? CStringW() : path.Left(cut);
}

}  // namespace Vrel
