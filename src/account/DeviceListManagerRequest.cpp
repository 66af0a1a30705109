#include "account/DeviceListManagerRequest.h"

#include <exception>

#include <json/reader.h>
#include <json/value.h>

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
  bool parsed = false;
  // The reader throws when the nesting runs past its limit.
  try {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::Reader reader;
    parsed = reader.parse(utf8.data(), utf8.data() + utf8.size(), root, false);
#pragma GCC diagnostic pop
  } catch (const std::exception&) {
    parsed = false;
  }
  if (!parsed) return false;
  deviceId = StringMember(root, "device_id");
  resource = StringMember(root, "resource");
  return true;
}
