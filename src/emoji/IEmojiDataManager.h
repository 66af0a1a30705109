#pragma once
// The two emoji settings the chat data manager keeps for the emoji views: whether the user
// is reminded to download the emoji pack, and the download bar's flag (the bar offers its
// do-not-remind box while it is 0, once the user cancelled the bar).

#include "win32/WinTypes.h"

class IEmojiDataManager {
 public:
  virtual void SetEmojiBarFlag(UINT value) = 0;
  virtual UINT GetEmojiBarFlag() = 0;
  // Kept and written to the user's settings file at once.
  virtual void SetEmojiDownloadRemind(UINT remind) = 0;
  virtual UINT GetEmojiDownloadRemind() = 0;

 protected:
  ~IEmojiDataManager() = default;
};
