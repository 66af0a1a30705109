#pragma once
// The user's own stickers as the app module's sticker service keeps them, and the callback
// through which it reports on them. Every event arrives on the UI thread.

#include <string>

#include "win32/WinTypes.h"

// One sticker of the service's list.
struct PrivateStickerInfo {
  // 1: a local file known by its path; any other value: a file of the file-content store.
  int kind = 0;
  // The id under which the file-content store knows the file.
  std::u16string fileId;
  // The local file of a kind-1 sticker.
  std::u16string path;
};

namespace ns_kavo_messager {

class PrivateStickerUICallBack {
 public:
  virtual ~PrivateStickerUICallBack() = default;
  virtual void OnStickerAdded(const PrivateStickerInfo& sticker) = 0;
  // 0 when the upload went through; the sticker is the one the file became (an existing one
  // when the same picture was uploaded before).
  virtual void OnUploadStickerResult(int result, const PrivateStickerInfo& sticker) = 0;
  // A report the panel has no use for.
  virtual void OnStickerNotice(int /*value*/) {}
  virtual void OnStickerMessageSent(int result, const WCHAR* sessionId, const WCHAR* messageId) = 0;
  virtual void OnStickersChanged() = 0;
  virtual void OnStickerDownloaded(const WCHAR* requestId, int result) = 0;
  virtual void OnStickerMessageAdded(const WCHAR* sessionId, const WCHAR* messageId) = 0;
};

}  // namespace ns_kavo_messager
