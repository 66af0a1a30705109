#pragma once
// The account manager.

class IDeviceListManager;

class IPTUIAccountManager {
 public:
  virtual ~IPTUIAccountManager() = default;
  // Null while there is no device-list manager.
  virtual IDeviceListManager* GetDeviceListManager() = 0;
};
