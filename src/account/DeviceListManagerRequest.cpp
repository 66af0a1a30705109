#include "account/DeviceListManagerRequest.h"

#include <json/value.h>

#include "module/JsonText.h"

namespace {

// A member holding a NUL reads as missing: the messenger takes the id as a C string, which
// would name only the part before the NUL.
std::u16string StringMember(const Json::Value& root, const char* key) {
  std::u16string text;
  if (root.isObject()) JsonTextWithoutNul(root[key], text);
  return text;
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
