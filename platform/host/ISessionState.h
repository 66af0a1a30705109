#pragma once
// Where the app module's session stands (role name: the session state): a sign-in in flight,
// or a user signed in.

#include "win32/WinTypes.h"

class ISessionState {
 public:
  // From an accepted sign-in request to its result.
  virtual BOOL IsSigningIn() = 0;
  virtual BOOL IsSignedIn() = 0;

 protected:
  ~ISessionState() = default;
};
