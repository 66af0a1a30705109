#include "skarn/TKPictureMgr.h"

namespace Skarn {

CTKPictureMgr _TKUIImgMgr;

std::u16string CTKPictureMgr::Key(LPCWSTR path) {
  std::u16string key(path);
  for (char16_t& c : key) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c == u'/') c = u'\\';
  }
  return key;
}

BOOL CTKPictureMgr::ReloadPic(LPCWSTR path, int nFlag) {
  (void)nFlag;
  if (!path || !*path) return FALSE;
  ++m_mReloads[Key(path)];
  return TRUE;
}

unsigned CTKPictureMgr::GetReloadCount(LPCWSTR path) const {
  if (!path) return 0;
  auto it = m_mReloads.find(Key(path));
  return it == m_mReloads.end() ? 0 : it->second;
}

}  // namespace Skarn
