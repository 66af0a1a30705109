#pragma once
// The account manager; owned by the manager registry. It keeps no state of its own: each
// operation asks the app module, the messenger and the windows at the moment it runs. It
// owns the device-list manager.

#include <memory>

#include "account/IPTUIAccountManager.h"

class CDeviceListManager;

class CAccountUIManager : public IPTUIAccountManager {
 public:
  // Code of the message that carries the user's presence to the conference process.
  static constexpr int kConfMessagePresence = 20015;
  // The reason the app module is given for a sign-out the user asked for.
  static constexpr int kSignOutReasonUser = 102;
  // Kinds of the sign-out notice the user is shown after a sign-out the server asked for.
  static constexpr int kNoticeFullSignOut = 0;
  static constexpr int kNoticeSignOut = 1;
  static constexpr int kNoticeSessionExpired = 2;

  CAccountUIManager();
  ~CAccountUIManager() override;

  IPTUIDeviceListManager* GetDeviceListManager() override;
  int SyncMyPresenceToConf() override;
  void ShowUpdateWindow() override;
  void CheckForUpdates() override;
  int SignOut(const WCHAR* reason) override;
  int BringSignInWindowForward() override;
  bool SignOutCompletely() override;
  BOOL IsLoggedIn() override;
  int ShowSignInIfLoggedOut() override;
  int CheckMessengerSignOut() override;
  bool OpenMainMenuWebPage() override;
  bool OpenHelpWebPage() override;
  int GetAccountLevel() override;
  int GetAccountSubLevel() override;
  bool IsFullMessengerMode() override;
  bool UseAlternateProductTitle() override;
  int GetAccountBadgeFlag() override;

  CAccountUIManager(const CAccountUIManager&) = delete;
  CAccountUIManager& operator=(const CAccountUIManager&) = delete;

 private:
  std::unique_ptr<CDeviceListManager> m_pDeviceListManager;
};

// The hub's announcements of a sign-in result and of the sign-out cleanup, each sent as
// three notifications with the value as first parameter.
void NotifyLoginResult(int value);
void NotifyLogout(LPARAM value);
