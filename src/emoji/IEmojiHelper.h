#pragma once
// The emoji catalogue's own face. Its later operations (the image cache, the emoji pack and
// the catalogue load) follow in this order when they are built.

#include "win32/WinTypes.h"

class IEmojiHelper {
 public:
  virtual ~IEmojiHelper() = default;
  // 1 once the whole catalogue was loaded.
  virtual int IsEmojiLoaded() = 0;
};
