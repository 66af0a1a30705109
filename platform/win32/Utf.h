#pragma once
// The one place where text changes encoding. Wide text is UTF-16 everywhere; narrow text
// is UTF-8. Positions and lengths are UTF-16 units. A lone surrogate or a malformed UTF-8
// sequence becomes U+FFFD instead of being dropped, so lengths stay predictable.

#include <string>
#include <string_view>

#include "win32/WinTypes.h"

namespace pt {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
// The bytes Utf16ToUtf8 makes of the text, and the same written at out (which must hold
// that many); answers the end of what was written.
size_t Utf8Length(std::u16string_view utf16);
char* Utf16ToUtf8(std::u16string_view utf16, char* out);

// Length of a NUL-terminated wide text (null counts as empty).
size_t WideLength(const WCHAR* text);
inline std::u16string_view WideView(const WCHAR* text) {
  return text ? std::u16string_view(text, WideLength(text)) : std::u16string_view();
}
// A copy of a NUL-terminated wide text (null counts as empty).
inline std::u16string WideString(const WCHAR* text) { return std::u16string(WideView(text)); }

}  // namespace pt
