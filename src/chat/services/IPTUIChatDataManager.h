#pragma once
// The chat data manager: chat settings and the chat-wide sets and records several views
// share. Only the operations the module frame calls so far are declared here.

#include "win32/WinTypes.h"

class IPTUIChatDataManager {
 public:
  virtual ~IPTUIChatDataManager() = default;
  // Adds the pending-work mark (kind, id); the place that finishes the work acts only while
  // the mark exists.
  virtual void MarkPending(const WCHAR* id, int kind) = 0;
  // Asks the chat views to reload their data the next time they are shown.
  virtual void SetReloadFlag(int reload) = 0;
};
