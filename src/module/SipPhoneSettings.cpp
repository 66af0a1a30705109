#include "module/SipPhoneSettings.h"

#include <json/json.h>

#include <exception>
#include <memory>
#include <utility>

#include "module/JsonText.h"

namespace {

struct KeyOfKind {
  std::string_view key;
  SipPhoneSetting::Kind kind;
  bool isText;  // else a boolean
};

constexpr KeyOfKind kKeys[] = {
    {"location_permission", SipPhoneSetting::kLocationPermission, false},
    {"supress_call", SipPhoneSetting::kSuppressCall, false},
    {"receive_slg", SipPhoneSetting::kReceiveSlg, false},
    {"manage_addr", SipPhoneSetting::kManageAddress, false},
    {"launch_url_cmd", SipPhoneSetting::kLaunchUrlCommand, false},
    {"saved_url_cmd", SipPhoneSetting::kSavedUrlCommand, true},
};

}  // namespace

bool ParseSipPhoneSettings(std::string_view utf8, SipPhoneSetting& out, std::string& error) {
  out = SipPhoneSetting();
  error.clear();
  Json::CharReaderBuilder builder;
  Json::CharReaderBuilder::strictMode(&builder.settings_);
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  bool parsed = false;
  // The reader throws when the nesting runs past its limit.
  try {
    parsed = reader->parse(utf8.data(), utf8.data() + utf8.size(), &root, &error);
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!parsed) return false;
  if (!root.isObject()) {
    error = "the settings are no JSON object";
    return false;
  }
  for (const KeyOfKind& entry : kKeys) {
    const Json::Value* value = root.find(entry.key.data(), entry.key.data() + entry.key.size());
    // A text holding a NUL counts as missing: the phone object takes it as a C string.
    std::u16string text;
    if (!value || (entry.isText ? !JsonTextWithoutNul(*value, text) : !value->isBool())) continue;
    out.kind = entry.kind;
    if (entry.isText) out.text = std::move(text);
    else out.flag = value->asBool();
    return true;
  }
  return true;
}
