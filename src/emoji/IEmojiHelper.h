#pragma once
// The emoji catalogue's own face: its loaded state, its image cache, the emoji pack and the
// drawing of emoji pictures. The operations' order is part of the interface.

#include <map>

#include "vadorar/StringT.h"
#include "win32/WinStream.h"
#include "win32/WinTypes.h"

namespace Skarn {
class CTKImage;
}  // namespace Skarn

class IEmojiHelper {
 public:
  // Full file path -> a stream holding the whole file.
  using ImageCache = std::map<Vrel::CStringW, IStream*>;

  virtual ~IEmojiHelper() = default;
  // 1 once the whole catalogue was loaded.
  virtual int IsEmojiLoaded() = 0;
  // 1 once the emoji pictures were read into memory.
  virtual int IsImageCacheReady() = 0;
  virtual const ImageCache* GetImageCache() = 0;
  // Whether the emoji pack must be downloaded; `serverVersion` receives the version the
  // server announces.
  virtual int CheckEmojiPack(Vrel::CStringW& serverVersion) = 0;
  virtual int NeedEmojiPack() = 0;
  // Starts the download of that pack version; 0.
  virtual int DownloadEmojiPack(const Vrel::CStringW& version) = 0;
  // Unpacks the downloaded archive into the folder; true when the pack is installed.
  virtual bool UnpackEmojiPack(const Vrel::CStringW& zipPath, const Vrel::CStringW& folder) = 0;
  virtual int IsDownloadingEmojiPack() = 0;
  // 1 when no download runs; else the download manager's answer.
  virtual int CancelEmojiPackDownload() = 0;
  // Queues the catalogue load and the picture preload on the chat task queue.
  virtual void LoadEmojiAsync() = 0;
  // Draws the emoji picture file at path into image (at width x height when both are
  // given); non-zero on success.
  virtual int LoadEmojiImage(Skarn::CTKImage* image, const Vrel::CStringW& path, int width,
                             int height) = 0;
};
