#pragma once
// Reading outside JSON text without letting the library's exceptions escape.

#include <json/json.h>

#include <string_view>

// Parses utf8 into root; false for anything that is not JSON, and for nesting past the
// library's limit (where its reader throws).
bool ParseJsonText(std::string_view utf8, Json::Value& root, bool collectComments);
