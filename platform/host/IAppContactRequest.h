#pragma once
// The app module's contact-request object: the contact requests the user answers.

#include "win32/WinTypes.h"

class IAppContactRequest {
 public:
  virtual ~IAppContactRequest() = default;
  // Takes the request the user confirmed, named by its text.
  virtual void HandleRequest(const WCHAR* text) = 0;
};
