// The stored form of a shortcut and the chat font scale's setting text: what the store
// holds, apart from the windows and hot keys the manager installs.

#include <json/json.h>

#include <cstdint>
#include <exception>

#include "module/JsonText.h"
#include "module/ShortcutMgr.h"
#include "vadorar/Convert.h"
#include "vadorar/Policy.h"

namespace {

// The member `key` of an object, or null when `object` is no object or lacks it.
const Json::Value* Member(const Json::Value& object, const char* key) {
  if (!object.isObject()) return nullptr;
  return object.find(key, key + std::char_traits<char>::length(key));
}

// An integer written as one (a number with a fraction or an exponent is not a key code)
// within [low, high].
bool WholeNumberIn(const Json::Value* value, Json::LargestInt low, Json::LargestInt high,
                   Json::LargestInt& out) {
  if (!value) return false;
  if (value->type() == Json::uintValue) {
    if (value->asLargestUInt() > static_cast<Json::LargestUInt>(high)) return false;
    out = static_cast<Json::LargestInt>(value->asLargestUInt());
  } else if (value->type() == Json::intValue) {
    out = value->asLargestInt();
  } else {
    return false;
  }
  return out >= low && out <= high;
}

constexpr BYTE kKnownFVirtBits =
    kShortcutVirtKey | kShortcutShift | kShortcutControl | kShortcutAlt;

// Where the user setting reaches the store; the writer is not told of its own write.
BOOL StoreShortcutDocument(WORD id, const Vrel::CStringW& text,
                           kpref::IPolicyUpdateObserver* observer) {
  return Vrel::UpdateUserSettingAsString(id, text.GetString(), 1, observer);
}

}  // namespace

int ChatFontScaleFromText(Vrel::CStringW text) {
  text.Trim();
  const std::u16string_view digits = text.View();
  if (digits.empty() || digits.size() > 3) return 0;
  int value = 0;
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') return 0;
    value = value * 10 + (c - u'0');
  }
  for (int scale : {80, 100, 120, 150, 180, 200})
    if (value == scale) return value;
  return 0;
}

std::string MakeShortcutSettingDocument(const ShortcutEntry& entry, bool registerResult) {
  Json::Value accel(Json::objectValue);
  accel["fVirt"] = Json::Value(static_cast<int>(entry.fVirt()));
  accel["key"] = Json::Value(static_cast<int>(entry.key));
  accel["cmd"] = Json::Value(static_cast<int>(entry.cmd));
  Json::Value shortcuts(Json::objectValue);
  shortcuts["global"] = Json::Value(entry.global);
  shortcuts["can_edit"] = Json::Value(entry.can_edit);
  shortcuts["can_global"] = Json::Value(entry.can_global);
  shortcuts["accel"] = accel;
  Json::Value root(Json::objectValue);
  root["group_name"] = Json::Value(Vrel::W2A_UTF8(entry.group).GetString());
  root["register_result"] = Json::Value(registerResult);
  root["shortcuts"] = shortcuts;
  // The stored form is the compact writer's, which the settings pages read back as it is.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  Json::FastWriter writer;
  return writer.write(root);
#pragma GCC diagnostic pop
}

bool ApplyShortcutSettingDocument(WORD id, std::string_view utf8, ShortcutEntry& entry,
                                  bool* registerResult) {
  if (!FindShortcutDefault(id) || IsFixedFontShortcut(id)) return false;

  Json::Value root;
  if (!ParseJsonText(utf8, root, true) || !root.isObject()) return false;

  const Json::Value* result = Member(root, "register_result");
  const Json::Value* shortcuts = Member(root, "shortcuts");
  const Json::Value* global = shortcuts ? Member(*shortcuts, "global") : nullptr;
  const Json::Value* accel = shortcuts ? Member(*shortcuts, "accel") : nullptr;
  const Json::Value* fVirt = accel ? Member(*accel, "fVirt") : nullptr;
  const Json::Value* key = accel ? Member(*accel, "key") : nullptr;
  // Out-of-range values reject the document rather than being cut to the field's width,
  // which would turn them into some other key.
  Json::LargestInt flags = 0;
  Json::LargestInt code = 0;
  if (!result || !result->isBool() || !global || !global->isBool() ||
      !WholeNumberIn(fVirt, 0, 0xFF, flags) || !WholeNumberIn(key, 1, 254, code) ||
      (flags & ~static_cast<Json::LargestInt>(kKnownFVirtBits)) != 0)
    return false;

  if (registerResult) *registerResult = result->asBool();
  // The keys and the scope are the document's whatever the default allows: "can_edit" and
  // "can_global" tell the settings pages what they may offer, and the keys the user chose
  // there are the ones that read back.
  entry.SetFVirt(static_cast<BYTE>(flags));
  entry.key = static_cast<WORD>(code);
  entry.global = global->asBool();
  return true;
}

bool CShortcutMgr::WriteShortcutSetting(const ShortcutEntry& entry, bool registerResult,
                                        kpref::IPolicyUpdateObserver* observer) {
  if (IsFixedFontShortcut(entry.id) || !FindShortcutDefault(entry.id)) return false;
  const Vrel::CStringW text = Vrel::A2W_UTF8(MakeShortcutSettingDocument(entry, registerResult));
  return StoreShortcutDocument(entry.id, text, observer) != FALSE;
}

bool CShortcutMgr::ReadShortcutSetting(WORD id, ShortcutEntry& entry,
                                       const kpref::IPolicyItem* item, bool* registerResult) {
  Vrel::CStringW text;
  if (item) {
    if (const kpref::IPolicyValue* value = item->GetValue())
      text = Vrel::A2W_UTF8(value->GetStringValue());
  } else if (!QueryStringPolicyValueFromMemory(id, text, nullptr, nullptr)) {
    return false;
  }
  return ApplyShortcutSettingDocument(id, Vrel::W2A_UTF8(text).View(), entry, registerResult);
}
