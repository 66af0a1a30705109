#pragma once
// The app module's custom-emoji service: the user's own stickers.

#include <string>
#include <vector>

#include "host/PrivateSticker.h"
#include "win32/WinTypes.h"

class IStickerMgr {
 public:
  // Adds a file of the file-content store by its emoji key; true when the add started.
  virtual bool AddCustomEmoji(const WCHAR* emojiKey) = 0;
  // Adds an image file on disk; true when the add started.
  virtual bool AddCustomEmojiFile(const WCHAR* path) = 0;

  // The callback that hears of the stickers (null: none).
  virtual void SetCallback(ns_kavo_messager::PrivateStickerUICallBack* callback) = 0;
  virtual bool GetStickers(std::vector<PrivateStickerInfo>& stickers) = 0;
  // Uploads a picture file as a new sticker; 1 when started, the request's text in `answer`.
  // The end is OnUploadStickerResult.
  virtual int UploadSticker(const WCHAR* path, std::u16string& answer) = 0;
  // The end is OnStickersChanged.
  virtual bool DeleteSticker(const PrivateStickerInfo& sticker) = 0;
  // Downloads the sticker's file to the local path; true with the request's id when started.
  // The end is OnStickerDownloaded.
  virtual bool DownloadSticker(const PrivateStickerInfo& sticker, const WCHAR* localPath,
                               std::u16string& requestId) = 0;
  // Asks the service to bring the list up to date with the server; the answer, when the
  // list changed, is OnStickersChanged.
  virtual void SyncStickers() = 0;
  // Sends a sticker of the store into a session, or into the thread of that message when the
  // thread id is not empty; true when it went. The message arrives as OnStickerMessageAdded,
  // its outcome as OnStickerMessageSent.
  virtual bool SendSticker(const PrivateStickerInfo& sticker, const WCHAR* sessionId,
                           const WCHAR* threadId) = 0;

 protected:
  ~IStickerMgr() = default;
};
