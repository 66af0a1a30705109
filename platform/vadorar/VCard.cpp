#include "vadorar/VCard.h"

#include "vadorar/FileName.h"
#include "win32/Win32.h"

namespace Vrel {

namespace {

constexpr int kVCardDataFolder = 5;

bool VCardNameUnit(WCHAR c) {
  switch (c) {
    case u'\\':
    case u'/':
    case u':':
    case u'*':
    case u'?':
    case u'"':
    case u'<':
    case u'>':
    case u'|': return false;
    default: return c >= 0x20;
  }
}

}  // namespace

CStringW GetVCardFileName(int signInType, const WCHAR* jid) {
  if (!jid || !*jid) return {};
  const CStringW folder = CFileName::GetSpecialDirectory(kVCardDataFolder, false);
  if (folder.IsEmpty()) return {};
  CStringW name(jid);
  name.MakeLower();
  for (int i = 0; i < name.GetLength(); ++i)
    if (!VCardNameUnit(name[i])) name.SetAt(i, u'_');
  CStringW path;
  path.Format(u"%s\\vcard\\%d\\%s.png", folder.GetString(), signInType, name.GetString());
  const DWORD attributes = ::GetFileAttributesW(path.GetString());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return {};
  return path;
}

}  // namespace Vrel
