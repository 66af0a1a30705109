#pragma once
// The app module's option object: switches of the client as the account's settings give
// them.

#include "win32/WinTypes.h"

class IAppOptions {
 public:
  virtual ~IAppOptions() = default;
  // The app module's chat option (its meaning is the app module's).
  virtual BOOL GetChatOption() = 0;
};
