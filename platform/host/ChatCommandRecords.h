#pragma once
// Records of the messenger's session commands, contact-request answers, slash commands and
// share replays, as the chat services hand them over and read them back.

#include <string>

#include "win32/WinTypes.h"

namespace ns_kavo_messager {

// One slash command a command-carrying buddy (a bot or an app) offers; `word` is what the
// user types after the "/".
struct tagSlashCommand {
  std::u16string first;
  std::u16string word;
  std::u16string third;
};

// The names that go with the answer to a contact request: the peer's screen name and its
// second name field.
struct tagContactRequestNames {
  std::u16string name;
  std::u16string secondName;
};

// The five values a message's record update carries, in the caller's order.
struct tagMessageUpdateValues {
  int values[5] = {};
};

// A shared message replayed once its final form is there (the chat data manager's pending
// share record, field for field).
struct tagShareReplayRecord {
  std::u16string reserved;
  std::u16string sourceText;
  std::u16string messageId;
  std::u16string displayName;
  std::u16string sourceTextB;
  std::u16string sourceTextC;
  UINT state = 0;
  LONGLONG createdMs = 0;
  std::u16string sessionId;
  std::u16string chatType;
  double value = 0.0;
};

}  // namespace ns_kavo_messager
