#include "vadorar/FileName.h"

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

}  // namespace Vrel
