#pragma once
// The library's shared picture manager. Pictures read from files are kept by path until
// asked to reload; pictures of a module's resources ("TKIMGRES") are handed out as
// ITKUIPicEx objects that draw themselves as frames.

#include <map>
#include <memory>
#include <string>

#include "win32/WinTypes.h"

namespace Skarn {

// A picture handed out by the manager; the caller gives it back with Release.
class ITKUIPicEx {
 public:
  // The picture's size in pixels; FALSE without an out parameter.
  virtual BOOL GetSize(SIZE* size) = 0;
  // Draws frame `frame` (0 for a still picture) into `dest`. A frame picture (kind 1 at
  // GetPic) is drawn around `inner`: its corners into the corner boxes between the two
  // rectangles, its edges along the bands between them (when bEdges), its middle into
  // `inner` (when bCentre). Without `inner` (or an empty one) it is a nine-grid of its own
  // corner sizes in `dest`; any other kind is the whole picture stretched into `dest`.
  // bAlpha blends with the picture's own alpha (else it is copied). Tiled and mirrored
  // drawing are not served (ERROR_NOT_SUPPORTED). FALSE, drawing nothing, for a frame
  // that does not exist, no DC or an empty `dest`.
  virtual BOOL Draw(int frame, HDC hdc, const RECT* dest, const RECT* inner, BOOL bEdges,
                    BOOL bCentre, BOOL bTile, BOOL bMirror, BOOL bAlpha) = 0;
  // Frames of an animated picture; 1 for a still one.
  virtual int GetFrameCount() = 0;
  virtual void Release() = 0;

 protected:
  virtual ~ITKUIPicEx() = default;
};

class CTKPictureMgr {
 public:
  CTKPictureMgr() = default;
  CTKPictureMgr(const CTKPictureMgr&) = delete;
  CTKPictureMgr& operator=(const CTKPictureMgr&) = delete;

  // The picture `name` of the "TKIMGRES" resources of `instance` (PNG, JPEG, BMP or SVG),
  // decoded once and shared by every picture of the same instance and name. `kind` 1 makes
  // it a frame picture with the corner sizes left, top, right and bottom (pixels of the
  // picture, kept within it); other kinds ignore them. Null, logged, when the resource is
  // missing or cannot be decoded.
  ITKUIPicEx* GetPic(HINSTANCE instance, LPCWSTR name, int kind, int left, int top, int right,
                     int bottom);
  // The picture file at the Windows path (PNG, JPEG, BMP or SVG) as GetPic hands out a
  // resource's, kept by path (without case) until ReloadPic asks for the file again. Null,
  // logged, when the file cannot be read or decoded.
  ITKUIPicEx* GetPicFromFile(LPCWSTR path, int kind, int left, int top, int right, int bottom);
  // Pictures handed out and not released yet.
  int GetLivePicCount() const { return m_nLivePics; }

  // Forgets what is kept for the picture file at this path (paths compare without case),
  // so the next request reads the file again: a buddy's new picture replaces the old one
  // under the same path. nFlag is reserved (0). FALSE for an empty path.
  BOOL ReloadPic(LPCWSTR path, int nFlag);
  // How often the picture at this path was reloaded.
  unsigned GetReloadCount(LPCWSTR path) const;

  struct Decoded;

 private:
  friend class CTKUIPic;
  static std::u16string Key(LPCWSTR path);
  ITKUIPicEx* MakePic(std::shared_ptr<Decoded> decoded, int kind, int left, int top, int right,
                      int bottom);

  // A picture file decoded after its path's count of reloads reached `reloads`.
  struct FilePicture {
    std::shared_ptr<Decoded> decoded;
    unsigned reloads = 0;
  };

  // Per path, how often it was reloaded; a kept picture older than this is stale.
  std::map<std::u16string, unsigned> m_mReloads;
  // Decoded resource pictures by instance and name; a picture keeps its own share.
  std::map<std::pair<HINSTANCE, std::u16string>, std::shared_ptr<Decoded>> m_mDecoded;
  // Decoded picture files by Key(path).
  std::map<std::u16string, FilePicture> m_mFilePics;
  int m_nLivePics = 0;
};

// The process-wide instance.
extern CTKPictureMgr _TKUIImgMgr;

}  // namespace Skarn
