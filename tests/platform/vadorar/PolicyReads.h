#pragma once
// What the from-memory queries answer for an id, as text: "absent" or the value found.

#include <string>

#include "vadorar/Policy.h"
#include "win32/Utf.h"

namespace pt::test {

inline std::string QueriedBoolean(int id) {
  bool value = false;
  if (!QueryBooleanPolicyValueFromMemory(id, value)) return "absent";
  return value ? "true" : "false";
}

inline std::string QueriedText(int id) {
  Vrel::CStringW text(u"untouched");
  if (!QueryStringPolicyValueFromMemory(id, text, nullptr, nullptr)) return "absent";
  return pt::Utf16ToUtf8(text.GetString());
}

inline std::string QueriedInt32(int id) {
  int value = -7;
  if (!QueryInt32PolicyValueFromMemory(id, value, 0, 0)) return "absent";
  return std::to_string(value);
}

}  // namespace pt::test
