#include "vadorar/Convert.h"

#include <cstdint>

#include "win32/Utf.h"

namespace Vrel {

CStringW A2W_UTF8(std::string_view utf8) { return CStringW(pt::Utf8ToUtf16(utf8)); }
CStringW A2W_UTF8(const char* utf8) { return A2W_UTF8(std::string_view(utf8 ? utf8 : "")); }
CStringW A2W_UTF8(const CStringA& utf8) { return A2W_UTF8(utf8.View()); }
CStringW A2W_UTF8(const std::string& utf8) { return A2W_UTF8(std::string_view(utf8)); }

CStringA W2A_UTF8(std::u16string_view wide) { return CStringA(pt::Utf16ToUtf8(wide)); }
CStringA W2A_UTF8(const WCHAR* wide) { return W2A_UTF8(pt::WideView(wide)); }
CStringA W2A_UTF8(const CStringW& wide) { return W2A_UTF8(wide.View()); }
CStringA W2A_UTF8(const std::u16string& wide) { return W2A_UTF8(std::u16string_view(wide)); }

CStringW Int64ToString(LONGLONG value) {
  // Built from the unsigned magnitude so the smallest value has no overflow on negation.
  uint64_t magnitude =
      value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::u16string digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) digits.insert(digits.begin(), u'-');
  return CStringW(digits);
}

bool StringToInt(const CStringW& text, int& value) {
  std::u16string_view digits = text.View();
  const bool negative = !digits.empty() && digits.front() == u'-';
  if (!digits.empty() && (digits.front() == u'-' || digits.front() == u'+'))
    digits.remove_prefix(1);
  if (digits.empty()) return false;
  const int64_t limit = negative ? int64_t{INT32_MAX} + 1 : int64_t{INT32_MAX};
  int64_t magnitude = 0;
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') return false;
    magnitude = magnitude * 10 + (c - u'0');
    if (magnitude > limit) return false;
  }
  value = static_cast<int>(negative ? -magnitude : magnitude);
  return true;
}

bool StringToBool(const CStringW& text, bool& value) {
  std::u16string lower(text.View());
  for (char16_t& c : lower)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  if (lower == u"true" || lower == u"false") {
    value = lower == u"true";
    return true;
  }
  int number = 0;
  if (!StringToInt(text, number)) return false;
  value = number != 0;
  return true;
}

CStringA A2URL(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 3);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '-' ||
        b == '_' || b == '.' || b == '*') {
      out += c;
    } else if (b == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    }
  }
  return CStringA(out.c_str());
}

}  // namespace Vrel

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string vrel_urldec(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
        HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

Vrel::CStringW vrel_str_convert(std::string_view utf8) { return Vrel::A2W_UTF8(utf8); }
