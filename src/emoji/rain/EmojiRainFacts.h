#pragma once
// What the emoji rain of a chat does, for a reader outside the module (a host's report): the
// object the host holds answers it. Only virtual calls, so the reader needs no symbol of the
// module.

#include <string>

class IEmojiRainFacts {
 public:
  struct Rain {
    // A shower waits for the chat to be shown.
    bool pending = false;
    // The chat's overlay runs, with this many emoji in the air.
    bool running = false;
    int falling = 0;
  };
  virtual Rain GetEmojiRain(const std::u16string& sessionId) = 0;

 protected:
  ~IEmojiRainFacts() = default;
};
