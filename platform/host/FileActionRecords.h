#pragma once
// The records of a message's file actions and status: the status record a message fills,
// the actions the messenger offers for a file, the request that runs one of them, and the
// pending request the messenger keeps for a link.

#include <string>
#include <vector>

#include "win32/WinTypes.h"

namespace ns_kavo_messager {

// A message's status record (role names beyond the first value): a file message whose
// status is 1 or 3 is held back from the message actions.
struct MessageStatusRecord {
  int status = 0;
  int valueB = 0;
  int valueC = 0;
  int valueD = 0;
  int valueE = 0;
};

// One action the messenger offers for files: its kind, the value that names its handler,
// and the name the menus show.
struct FileActionEntry {
  int kind = 0;
  std::u16string handlerValue;
  std::u16string name;
};
using FileActionList = std::vector<FileActionEntry>;

// What IKavoMessenger::RunFileAction runs: the action's kind, the message it acts on and
// the handler the message's entry names; the three values stay 0.
struct FileActionRequest {
  int actionKind = 0;
  std::u16string sessionId;
  std::u16string messageId;
  std::u16string handlerValue;
  int valueA = 0;
  int valueB = 0;
  int valueC = 0;
};

// The messenger's pending request for a link (or a GIF id): the text it started from and
// the one it leads to once run.
struct PendingRequestRecord {
  std::u16string earlierText;
  std::u16string laterText;
};

}  // namespace ns_kavo_messager
