#pragma once
// The app module's client-state object with the two tests of the tray.

#include "win32/WinTypes.h"

class IAppClientState {
 public:
  virtual ~IAppClientState() = default;
  virtual BOOL IsSignedInState() = 0;  // first test: the tray shows the signed-in icon
  virtual BOOL IsSignInBusy() = 0;     // second test: the sign-in command is grayed

  // The main window's client settings.
  // Nonzero when closing the main window hides it; zero: closing minimises it.
  virtual BOOL IsCloseToHide() { return FALSE; }
  // The session-lock presence rule (role name): -1 switches the rule off; 0 otherwise.
  virtual int GetSessionLockRule() { return 0; }
};
