#pragma once
// The app module's incoming-request object, handed to the module with data event 4: a
// contact request between two accounts, one of which is the user's. Valid during the call
// only.

#include "win32/WinTypes.h"

class IAppIncomingRequest {
 public:
  virtual ~IAppIncomingRequest() = default;
  // The contact id of the request's first account; never null.
  virtual const WCHAR* GetFirstName() = 0;
  // The contact id of the request's second account; never null.
  virtual const WCHAR* GetSecondName() = 0;
  // The text the request came with; never null.
  virtual const WCHAR* GetRequestText() = 0;
  // Moves the request to a state of the app module's (1: the user has been told of it).
  virtual void SetState(int state) = 0;
};
