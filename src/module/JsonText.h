#pragma once
// Reading outside JSON text without letting the library's exceptions escape.

#include <json/json.h>

#include <string>
#include <string_view>

// Parses utf8 into root; false for anything that is not JSON, and for nesting past the
// library's limit (where its reader throws).
bool ParseJsonText(std::string_view utf8, Json::Value& root, bool collectComments);

// A JSON string as UTF-16 in out. False, with out empty, for a value that is no string and for
// a string holding a NUL (JSON can carry one escaped): an id or a text handed on as a C string
// would end there and name something the text did not.
bool JsonTextWithoutNul(const Json::Value& value, std::u16string& out);
