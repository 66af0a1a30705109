#pragma once
// The chat session service: sessions, buddies and messages over the messenger. Only the
// operations the module frame calls so far are declared here.

#include "win32/WinTypes.h"

namespace ns_kavo_messager {
class IMessengerSession;
}

class ISessionService {
 public:
  virtual ~ISessionService() = default;
  // Gives the flagged entry of the messenger the localised text of string id 12669.
  virtual void UpdateFlaggedEntryText() = 0;
  // The session with this id; null when the messenger does not know it.
  virtual ns_kavo_messager::IMessengerSession* GetSession(const WCHAR* sessionId, int flag) = 0;
};
