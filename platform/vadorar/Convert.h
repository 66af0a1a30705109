#pragma once
// UTF-8 <-> UTF-16 conversions of the common library, all over pt::Utf8ToUtf16 and
// pt::Utf16ToUtf8 (a malformed sequence or a lone surrogate becomes U+FFFD), and the
// reading of numbers and switches from text.

#include <string>
#include <string_view>

#include "vadorar/StringT.h"

namespace Vrel {

CStringW A2W_UTF8(std::string_view utf8);
CStringW A2W_UTF8(const char* utf8);
CStringW A2W_UTF8(const CStringA& utf8);
CStringW A2W_UTF8(const std::string& utf8);

CStringA W2A_UTF8(std::u16string_view wide);
CStringA W2A_UTF8(const WCHAR* wide);
CStringA W2A_UTF8(const CStringW& wide);
CStringA W2A_UTF8(const std::u16string& wide);

// The whole text as a decimal 32-bit integer: an optional sign, then digits only, within
// range. Anything else answers false and leaves `value` as it was.
bool StringToInt(const CStringW& text, int& value);
// "true" or "false" in any case, or a decimal integer (0 is false, any other true). Anything
// else answers false and leaves `value` as it was.
bool StringToBool(const CStringW& text, bool& value);
// The value in decimal, with a leading "-" when negative (all 64 bits).
CStringW Int64ToString(LONGLONG value);
// The bytes URL-encoded as a form value: letters, digits and "-", "_", ".", "*" stay, a
// space becomes "+", every other byte (control characters, "%", "+", bytes of multi-byte
// characters) becomes "%XX" with upper-case hex digits.
CStringA A2URL(std::string_view bytes);

}  // namespace Vrel

// Percent-decoding and the narrow-to-wide step of the common library's C face.
// "%XX" with two hex digits becomes that byte (also "%00"); any other "%" and every "+"
// stay as they are.
std::string vrel_urldec(std::string_view text);
// UTF-8 to UTF-16, embedded NULs kept.
Vrel::CStringW vrel_str_convert(std::string_view utf8);
