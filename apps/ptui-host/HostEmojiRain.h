#pragma once
// The emoji rain of the chats that a script greeted: after each step the host tells when a
// chat's shower waits for the chat to open or falls over its messages.

#include <map>
#include <string>

#include "host/IVrelMessageQueueClient.h"
#include "sim/ScriptFile.h"

namespace host {

class EmojiRainWatch {
 public:
  // Before each step: reports the chats whose shower changed, then watches the chat a
  // birthday message of this step goes to.
  void BeforeStep(Vrel::IVrelMessageQueueClient* module, const sim::ScriptStep& step);

  // A script step that delivers a birthday message.
  static bool IsGreeting(const sim::ScriptStep& step);

 private:
  // Session id to what was last told of it ("" before anything).
  std::map<std::u16string, std::string> m_watched;
};

}  // namespace host
