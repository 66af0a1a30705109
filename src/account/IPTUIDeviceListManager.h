#pragma once
// The device-list manager: the devices signed in to the user's account, bridged between the
// messenger, the app module and the conference process, which shows the list. Every answer
// to the conference process is a numbered message with a JSON or 4-byte integer payload.

#include <vector>

#include "host/MessengerRecords.h"
#include "win32/WinTypes.h"

class IPTUIDeviceListManager {
 public:
  virtual ~IPTUIDeviceListManager() = default;
  // Sends whether the account may be signed in on several devices; 0 without the app module.
  virtual int SendAllowMultiDeviceLogin() = 0;
  // Sends the messenger's whole device list; 0 without the app module or the messenger.
  virtual int SendDeviceList() = 0;
  // Sends the devices a messenger event reported; nothing (0) for an empty list.
  virtual int SendDeviceInfos(const std::vector<ns_kavo_messager::kDeviceInfo>& devices) = 0;
  // Sends the result of signing one device out; fromWeb is 1 for the server's answer.
  virtual int SendSignOutDeviceResult(int result, const ns_kavo_messager::kDeviceInfo& device,
                                      int fromWeb) = 0;
  // Asks the messenger for a fresh list, which comes back through its device-list event.
  virtual int RequestDeviceList() = 0;
  // Signs out the device a UTF-8 JSON request names ("device_id", "resource"); answers the
  // messenger's result, 0 when nothing was done. The immediate reply follows once the
  // caller has returned.
  virtual int SignOutDevice(const char* json) = 0;
  // Asks the app module to sign out every other device; answers its result, 0 without it.
  virtual int SignMeOutOfAllDevices() = 0;
  // Sends the result of signing out of all devices; the text is not used.
  virtual int SendSignOutAllResult(const WCHAR* text, int result, int fromWeb) = 0;
};
