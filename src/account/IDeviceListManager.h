#pragma once
// The device-list manager: the devices signed in to the user's account, bridged between
// the messenger and the conference process. Only the operations the module calls so far
// are declared here.

#include <vector>

#include "host/MessengerRecords.h"

class IDeviceListManager {
 public:
  virtual ~IDeviceListManager() = default;
  // Sends the messenger's whole device list to the conference process.
  virtual int SendDeviceList() = 0;
  // Sends the devices a messenger event reported; nothing for an empty list.
  virtual int SendDeviceInfos(const std::vector<ns_kavo_messager::DeviceInfo>& devices) = 0;
  // Sends the result of signing one device out; fromWeb is 1 for the server's answer.
  virtual int SendSignOutDeviceResult(int result, const ns_kavo_messager::DeviceInfo& device,
                                      int fromWeb) = 0;
  // A device of the account changed (two values of the app module's report, then 1).
  virtual void OnDeviceChange(WPARAM a, LPARAM b, int flag) = 0;
};
