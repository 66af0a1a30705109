#pragma once
// The platform's one full case map: the simple (one unit to one unit) lower and upper case of
// every letter of the Basic Multilingual Plane, as the window manager, the file system, the
// resource reader, INI files and CharLowerW/CompareStringW/lstrcmpiW fold names. The C
// runtime's wide functions (_wcsicmp, towlower, ...) fold ASCII letters only, as the
// platform's C runtime does in its default locale; code that must match non-ASCII names
// without regard to case uses these.

#include <string>
#include <string_view>

namespace pt {

char16_t LowerCase(char16_t c);
char16_t UpperCase(char16_t c);
std::u16string LowerCase(std::u16string_view text);

// -1, 0 or 1: the texts compared unit by unit after folding each to lower case.
int CompareNoCase(std::u16string_view a, std::u16string_view b);

}  // namespace pt
