#include "account/DeviceListManagerRequest.h"

#include <json/value.h>

#include "module/JsonText.h"
#include "win32/Utf.h"

namespace {

std::u16string StringMember(const Json::Value& root, const char* key) {
  if (!root.isObject()) return {};
  const Json::Value& member = root[key];
  return member.isString() ? pt::Utf8ToUtf16(member.asString()) : std::u16string();
}

}  // namespace

bool ParseSignOutDeviceRequest(std::string_view utf8, std::u16string& deviceId,
                               std::u16string& resource) {
  deviceId.clear();
  resource.clear();
  if (utf8.empty()) return false;
  Json::Value root;
  if (!ParseJsonText(utf8, root, false)) return false;
  deviceId = StringMember(root, "device_id");
  resource = StringMember(root, "resource");
  return true;
}
