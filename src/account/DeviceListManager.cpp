#include "account/DeviceListManager.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <json/value.h>
#include <json/writer.h>

#include "account/DeviceListManagerRequest.h"
#include "host/IKavoMessenger.h"
#include "host/IYLPTAppAPI.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "skarn/PresenceImage.h"
#include "vadorar/Convert.h"

using ns_kavo_messager::kDeviceInfo;

namespace {

// Presence states the conference process draws differently for some kinds of device.
constexpr int kStateAway = 1;
constexpr int kStateAvailable = 4;
constexpr int kStateMobileAvailable = 6;
constexpr int kStateRoomAvailable = 7;
constexpr int kStateRoomAway = 8;
constexpr int kResTypeMobileA = 2;
constexpr int kResTypeMobileB = 3;
constexpr int kResTypeRoom = 4;

std::string Utf8(const std::u16string& text) { return Vrel::W2A_UTF8(text).GetString(); }

// The compact writer's text, line feed included, sent without a terminating zero.
int SendJson(IYLPTAppAPI* app, int code, const Json::Value& value) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  Json::FastWriter writer;
  const std::string text = writer.write(value);
#pragma GCC diagnostic pop
  return app->SendConfMessage(code, text.data(), static_cast<int>(text.size()));
}

int SendInt(IYLPTAppAPI* app, int code, int value) {
  return app->SendConfMessage(code, &value, sizeof(value));
}

// Runs a reply on the UI thread once the request's handler has returned. The manager is
// looked up again when it runs, so a reply still queued when the module ends finds none.
class CDeferredReply : public IMethodInvoke {
 public:
  template <class F>
  explicit CDeferredReply(F reply) : m_reply(std::move(reply)) {}
  void Invoke() override {
    if (IPTUIDeviceListManager* devices = GetDeviceListManager()) m_reply(devices);
  }

 private:
  std::function<void(IPTUIDeviceListManager*)> m_reply;
};

template <class F>
void PostReply(F reply) {
  CMethodInvokeManager::GetInstance()->PostInvoke(new CDeferredReply(std::move(reply)));
}

}  // namespace

Json::Value CDeviceListManager::DeviceInfoToJson(const kDeviceInfo& device) {
  IPTUIIMPresenceManager* presence = GetIMPresenceUIManager();
  if (!presence) return Json::Value();
  Json::Value object(Json::objectValue);
  object["device_name"] = Utf8(device.deviceName);
  object["device_id"] = Utf8(device.deviceId);
  object["resource"] = Utf8(device.resource);
  object["res_type"] = device.resType;
  object["is_current_session"] = device.isCurrentSession;
  object["is_supported_sign_out"] = device.isSupportedSignOut;
  int state = presence->MapPresenceCodes(device.presenceStatus, device.presenceSubStatus);
  if (state == kStateAvailable &&
      (device.resType == kResTypeMobileA || device.resType == kResTypeMobileB))
    state = kStateMobileAvailable;
  if (device.resType == kResTypeRoom) {
    if (state == kStateAvailable) state = kStateRoomAvailable;
    else if (state == kStateAway) state = kStateRoomAway;
  }
  Vrel::CStringW image;
  Skarn::GetPresenceImageByPresence(state, image, 0, 0, 0);
  object["presence_image"] = Vrel::W2A_UTF8(image).GetString();
  Vrel::CStringW text;
  presence->GetPresenceText(state, text);
  object["presence_text"] = Vrel::W2A_UTF8(text).GetString();
  return object;
}

int CDeviceListManager::SendAllowMultiDeviceLogin() {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return 0;
  return SendInt(app, kConfAllowMultiDeviceLogin, app->GetAllowMultiDeviceLogin());
}

int CDeviceListManager::SendDeviceList() {
  IYLPTAppAPI* app = GetPTAppAPI();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!app || !messenger) return 0;
  std::vector<kDeviceInfo> devices;
  messenger->GetDeviceList(devices);
  // Appending to a null value makes it an array, so an empty list goes out as null.
  Json::Value list;
  for (const kDeviceInfo& device : devices) list.append(DeviceInfoToJson(device));
  return SendJson(app, kConfDeviceList, list);
}

int CDeviceListManager::SendDeviceInfos(const std::vector<kDeviceInfo>& devices) {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app || devices.empty()) return 0;
  Json::Value list(Json::arrayValue);
  for (const kDeviceInfo& device : devices) list.append(DeviceInfoToJson(device));
  return SendJson(app, kConfDeviceInfos, list);
}

int CDeviceListManager::SendSignOutDeviceResult(int result, const kDeviceInfo& device,
                                                int fromWeb) {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return 0;
  Json::Value object(Json::objectValue);
  object["device_id"] = Utf8(device.deviceId);
  object["resource"] = Utf8(device.resource);
  object["sign_out_result"] = result;
  object["from_web"] = fromWeb;
  return SendJson(app, kConfSignOutDeviceResult, object);
}

int CDeviceListManager::RequestDeviceList() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  return messenger ? messenger->RequestDeviceList() : 0;
}

int CDeviceListManager::SignOutDevice(const char* json) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || !json) return 0;
  kDeviceInfo device;
  if (!ParseSignOutDeviceRequest(json, device.deviceId, device.resource)) return 0;
  // An id that is missing, not a text or holds a NUL names no device: the request is refused
  // here, with the same reply a refusal of the backend gets, and the messenger never sees
  // it (it takes the id as a C string, which would name the part before a NUL).
  const int result = device.deviceId.empty() ? 0
                                             : messenger->SignOutDevice(device.deviceId.c_str(),
                                                                        device.resource.c_str());
  PostReply([result, device](IPTUIDeviceListManager* devices) {
    devices->SendSignOutDeviceResult(result, device, 0);
  });
  return result;
}

int CDeviceListManager::SignMeOutOfAllDevices() {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return 0;
  const int answer = app->SignMeOutOfAllDevices();
  const int code = answer != 0 ? 0 : -1;
  PostReply(
      [code](IPTUIDeviceListManager* devices) { devices->SendSignOutAllResult(u"", code, 0); });
  return answer;
}

int CDeviceListManager::SendSignOutAllResult(const WCHAR*, int result, int fromWeb) {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return 0;
  Json::Value object(Json::objectValue);
  object["sign_out_result"] = result == 0 ? 1 : 0;
  object["from_web"] = fromWeb;
  return SendJson(app, kConfSignOutAllResult, object);
}
