#pragma once
// How failures show the common library's wide string: its text as UTF-8 in quotes, with
// control characters (embedded NULs among them) and the quote and backslash escaped, so two
// strings that differ in a character nobody sees still print differently. Include it
// wherever a test compares such strings, so every test of a binary prints them alike.

#include <cstdio>
#include <ostream>
#include <string>

#include "vadorar/StringT.h"
#include "win32/Utf.h"

namespace Vrel {

inline void PrintTo(const CStringW& text, std::ostream* os) {
  const std::string utf8 = pt::Utf16ToUtf8(text.View());
  *os << "u\"";
  for (const char c : utf8) {
    const unsigned char unit = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      *os << '\\' << c;
    } else if (unit < 0x20 || unit == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", unit);
      *os << escaped;
    } else {
      *os << c;
    }
  }
  *os << '"';
}

}  // namespace Vrel
