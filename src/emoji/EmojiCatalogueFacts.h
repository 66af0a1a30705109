#pragma once
// What the emoji catalogue holds, for a reader outside the module (a host's report): the
// object the host holds answers it. Only virtual calls, so the reader needs no symbol of
// the module.

#include <string>
#include <vector>

class IEmojiCatalogueFacts {
 public:
  struct Catalogue {
    // Whether the chat manager and its catalogue exist.
    bool present = false;
    int loaded = 0;
    int packNeeded = 1;
    int downloading = 0;
    int failure = 0;
    // The installed pack version as "emoji.version" holds it ("0" when absent).
    std::u16string packVersion;
    int emoji = 0;
    int categories = 0;
    int cachedImages = 0;
    // Short names, the most recent first.
    std::vector<std::u16string> recent;
    std::u16string skinTone;
  };
  virtual Catalogue GetEmojiCatalogue() = 0;

 protected:
  ~IEmojiCatalogueFacts() = default;
};
