#pragma once
// The device-list manager; owned by the account manager. It keeps no state: each message
// is made from what the messenger and the app module answer at that moment.

#include "account/IPTUIDeviceListManager.h"

namespace Json {
class Value;
}

class CDeviceListManager : public IPTUIDeviceListManager {
 public:
  // Codes of the messages to the conference process.
  static constexpr int kConfAllowMultiDeviceLogin = 20014;
  static constexpr int kConfDeviceList = 20016;
  static constexpr int kConfSignOutDeviceResult = 20017;
  static constexpr int kConfSignOutAllResult = 20018;
  static constexpr int kConfDeviceInfos = 20019;

  CDeviceListManager() = default;
  ~CDeviceListManager() override = default;

  int SendAllowMultiDeviceLogin() override;
  int SendDeviceList() override;
  int SendDeviceInfos(const std::vector<ns_kavo_messager::kDeviceInfo>& devices) override;
  int SendSignOutDeviceResult(int result, const ns_kavo_messager::kDeviceInfo& device,
                              int fromWeb) override;
  int RequestDeviceList() override;
  int SignOutDevice(const char* json) override;
  int SignMeOutOfAllDevices() override;
  int SendSignOutAllResult(const WCHAR* text, int result, int fromWeb) override;

  // One device as the conference process reads it; stays null without the presence manager.
  static Json::Value DeviceInfoToJson(const ns_kavo_messager::kDeviceInfo& device);

  CDeviceListManager(const CDeviceListManager&) = delete;
  CDeviceListManager& operator=(const CDeviceListManager&) = delete;
};
