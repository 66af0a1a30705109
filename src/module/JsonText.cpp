#include "module/JsonText.h"

#include <exception>

#include "win32/Utf.h"

bool ParseJsonText(std::string_view utf8, Json::Value& root, bool collectComments) {
  try {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::Reader reader;
    return reader.parse(utf8.data(), utf8.data() + utf8.size(), root, collectComments);
#pragma GCC diagnostic pop
  } catch (const std::exception&) {
    return false;
  }
}

bool JsonTextWithoutNul(const Json::Value& value, std::u16string& out) {
  out.clear();
  if (!value.isString()) return false;
  const std::string text = value.asString();
  if (text.find('\0') != std::string::npos) return false;
  out = pt::Utf8ToUtf16(text);
  return true;
}
