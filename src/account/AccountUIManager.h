#pragma once
// The account manager; owned by the manager registry. It keeps no state of its own: each
// operation asks the app module, the messenger and the windows at the moment it runs.

#include "account/IPTUIAccountManager.h"

class CAccountUIManager : public IPTUIAccountManager {
 public:
  // Code of the message that carries the user's presence to the conference process.
  static constexpr int kConfMessagePresence = 20015;
  // The reason the app module is given for a sign-out the user asked for.
  static constexpr int kSignOutReasonUser = 102;

  CAccountUIManager();
  ~CAccountUIManager() override;

  IDeviceListManager* GetDeviceListManager() override;
  int SyncMyPresenceToConf() override;
  int SignOut(const WCHAR* reason) override;
  BOOL IsLoggedIn() override;
  int ShowSignInIfLoggedOut() override;

  CAccountUIManager(const CAccountUIManager&) = delete;
  CAccountUIManager& operator=(const CAccountUIManager&) = delete;
};
