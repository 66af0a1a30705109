#pragma once
// The account manager: short sequences over the app module, the messenger, the window
// container and the hub for the signed-in account. Each operation does nothing (answers 0
// or false) without the app module unless it says otherwise.

#include "win32/WinTypes.h"

class IPTUIDeviceListManager;

class IPTUIAccountManager {
 public:
  virtual ~IPTUIAccountManager() = default;
  // The owned device-list manager.
  virtual IPTUIDeviceListManager* GetDeviceListManager() = 0;
  // Tells the conference process the user's own presence state (-1 when it can't be read);
  // answers the app module's result of the send, 0 without the app module.
  virtual int SyncMyPresenceToConf() = 0;
  // Shows the update window with the app module's release note.
  virtual void ShowUpdateWindow() = 0;
  // The update check the menus offer: a notice when updates come only from the web.
  virtual void CheckForUpdates() = 0;
  // Signs the user out and shows the sign-in window, with `reason` on its notice line when
  // it is not empty; answers 1.
  virtual int SignOut(const WCHAR* reason) = 0;
  // Raises the sign-in window and hides the main window; 0 when there is no sign-in window.
  virtual int BringSignInWindowForward() = 0;
  // Signs out and forgets the account; true when the app module exists.
  virtual bool SignOutCompletely() = 0;
  // The app module's signed-in test; false without the app module.
  virtual BOOL IsLoggedIn() = 0;
  // While nobody is signed in: hides the main window and brings the sign-in window back on
  // its e-mail page; answers 1. Answers 0 when someone is signed in, or without the app
  // module or the main frame controller.
  virtual int ShowSignInIfLoggedOut() = 0;
  // Carries out a sign-out the server asked for and tells the user why; 0 without the app
  // module or the messenger, else 1.
  virtual int CheckMessengerSignOut() = 0;
  // Open the main menu's and the help web pages; true exactly when the app module answers 0.
  virtual bool OpenMainMenuWebPage() = 0;
  virtual bool OpenHelpWebPage() = 0;
  virtual int GetAccountLevel() = 0;
  virtual int GetAccountSubLevel() = 0;
  // False while chat is only partly available (messenger mode 2) or without a messenger.
  virtual bool IsFullMessengerMode() = 0;
  virtual bool UseAlternateProductTitle() = 0;
  // The app module's badge flag of the account; 0 without the app module.
  virtual int GetAccountBadgeFlag() = 0;
};
