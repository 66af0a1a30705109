#pragma once
// The bridge between the messenger's device events and the conference process's device
// list. Only the operations the module frame calls so far are declared here.

#include <vector>

#include "host/MessengerRecords.h"

class IPTUIDeviceListManager {
 public:
  virtual ~IPTUIDeviceListManager() = default;
  // Sends the messenger's whole device list to the conference process.
  virtual int SendDeviceList() = 0;
  // Sends the devices a messenger event reported; nothing for an empty list.
  virtual int SendDeviceInfos(const std::vector<ns_kavo_messager::DeviceInfo>& devices) = 0;
  // Sends the result of signing one device out; fromWeb is 1 for the server's answer.
  virtual int SendSignOutDeviceResult(int result, const ns_kavo_messager::DeviceInfo& device, int fromWeb) = 0;
};
