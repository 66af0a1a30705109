#pragma once
// The device-list manager: the devices signed in to the user's account.

class IDeviceListManager {
 public:
  virtual ~IDeviceListManager() = default;
};
