#pragma once
// The library's shared picture manager. Pictures read from files are kept by path until
// asked to reload; the loading operations arrive with their first users.

#include <map>
#include <string>

#include "win32/WinTypes.h"

namespace Skarn {

class CTKPictureMgr {
 public:
  CTKPictureMgr() = default;
  CTKPictureMgr(const CTKPictureMgr&) = delete;
  CTKPictureMgr& operator=(const CTKPictureMgr&) = delete;

  // Forgets what is kept for the picture file at this path (paths compare without case),
  // so the next request reads the file again: a buddy's new picture replaces the old one
  // under the same path. nFlag is reserved (0). FALSE for an empty path.
  BOOL ReloadPic(LPCWSTR path, int nFlag);
  // How often the picture at this path was reloaded.
  unsigned GetReloadCount(LPCWSTR path) const;

 private:
  static std::u16string Key(LPCWSTR path);

  // Per path, how often it was reloaded; a kept picture older than this is stale.
  std::map<std::u16string, unsigned> m_mReloads;
};

// The process-wide instance.
extern CTKPictureMgr _TKUIImgMgr;

}  // namespace Skarn
