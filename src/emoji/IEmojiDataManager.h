#pragma once
// The two emoji settings the chat data manager keeps for the emoji views: whether the user
// is reminded to download the full emoji set, and a second value of theirs.

#include "win32/WinTypes.h"

class IEmojiDataManager {
 public:
  virtual void SetEmojiValueB(UINT value) = 0;
  virtual UINT GetEmojiValueB() = 0;
  // Kept and written to the user's settings file at once.
  virtual void SetEmojiDownloadRemind(UINT remind) = 0;
  virtual UINT GetEmojiDownloadRemind() = 0;

 protected:
  ~IEmojiDataManager() = default;
};
