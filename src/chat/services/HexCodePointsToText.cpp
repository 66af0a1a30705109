#include "chat/services/HexCodePointsToText.h"

#include <cstdint>
#include <string>

namespace {

constexpr size_t kMaxHexDigits = 6;
constexpr uint32_t kCodePointEnd = 0x110000;

int HexDigitOfCodeText(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

}  // namespace

Vrel::CStringW HexCodePointsToText(std::u16string_view code) {
  std::u16string text;
  size_t at = 0;
  while (at < code.size()) {
    uint32_t value = 0;
    size_t digits = 0;
    for (int digit; at < code.size() && (digit = HexDigitOfCodeText(code[at])) >= 0; ++at) {
      if (++digits > kMaxHexDigits) return Vrel::CStringW();
      value = value * 16 + uint32_t(digit);
    }
    if (digits == 0 || value >= kCodePointEnd || (value >= 0xD800 && value <= 0xDFFF))
      return Vrel::CStringW();
    if (value >= 0x10000) {
      text += char16_t(0xD800 + ((value - 0x10000) >> 10));
      text += char16_t(0xDC00 + ((value - 0x10000) & 0x3FF));
    } else {
      text += char16_t(value);
    }
    ++at;  // the one separator after the number
  }
  return Vrel::CStringW(std::move(text));
}
