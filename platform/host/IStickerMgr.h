#pragma once
// The app module's custom-emoji service: the user's own stickers.

#include "win32/WinTypes.h"

class IStickerMgr {
 public:
  // Adds a file of the file-content store by its emoji key; true when the add started.
  virtual bool AddCustomEmoji(const WCHAR* emojiKey) = 0;
  // Adds an image file on disk; true when the add started.
  virtual bool AddCustomEmojiFile(const WCHAR* path) = 0;

 protected:
  ~IStickerMgr() = default;
};
