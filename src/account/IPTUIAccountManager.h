#pragma once
// The account manager.

#include "win32/WinTypes.h"

class IDeviceListManager;

class IPTUIAccountManager {
 public:
  virtual ~IPTUIAccountManager() = default;
  // Null while there is no device-list manager.
  virtual IDeviceListManager* GetDeviceListManager() = 0;
  // Tells the conference process the user's own presence state (-1 when it can't be read);
  // answers the app module's result of the send, 0 without the app module.
  virtual int SyncMyPresenceToConf() = 0;
  // Signs the user out and shows the sign-in window, with `reason` on its notice line when
  // it is not empty; answers 1.
  virtual int SignOut(const WCHAR* reason) = 0;
  // The app module's signed-in test; false without the app module.
  virtual BOOL IsLoggedIn() = 0;
  // While nobody is signed in: hides the main window and brings the sign-in window back on
  // its e-mail page; answers 1. Answers 0 when someone is signed in, or without the app
  // module or the main frame controller.
  virtual int ShowSignInIfLoggedOut() = 0;
};
