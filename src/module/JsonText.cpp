#include "module/JsonText.h"

#include <exception>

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
