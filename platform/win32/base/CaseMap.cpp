// The full case map, taken from the character database the text engine already carries.
#include "win32/CaseMap.h"

#include <glib.h>

#include <cstdint>

#include "win32/Utf.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/WinUser.h"

namespace pt {

namespace {

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// A mapping that would leave the plane (none does today) keeps the unit as it is, so the
// map stays one unit to one unit.
char16_t InPlane(gunichar mapped, char16_t original) {
  return mapped <= 0xFFFF ? static_cast<char16_t>(mapped) : original;
}

}  // namespace

char16_t LowerCase(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
  if (IsSurrogate(c)) return c;
  return InPlane(g_unichar_tolower(c), c);
}

char16_t UpperCase(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
  if (IsSurrogate(c)) return c;
  return InPlane(g_unichar_toupper(c), c);
}

std::u16string LowerCase(std::u16string_view text) {
  std::u16string out(text);
  for (auto& c : out) c = LowerCase(c);
  return out;
}

int CompareNoCase(std::u16string_view a, std::u16string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    char16_t x = LowerCase(a[i]), y = LowerCase(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace pt

// ---- the Win32 functions over the map ---------------------------------------------------

namespace {

bool CarriesOneCharacter(LPWSTR text) { return (reinterpret_cast<uintptr_t>(text) >> 16) == 0; }

LPWSTR MapText(LPWSTR text, char16_t (*map)(char16_t)) {
  if (CarriesOneCharacter(text)) {
    auto c = static_cast<char16_t>(reinterpret_cast<uintptr_t>(text) & 0xFFFF);
    return reinterpret_cast<LPWSTR>(static_cast<uintptr_t>(map(c)));
  }
  for (WCHAR* p = text; *p; ++p) *p = map(*p);
  return text;
}

std::u16string_view CountedText(LPCWSTR text, int count) {
  if (count < 0) return pt::WideView(text);
  return std::u16string_view(text, static_cast<size_t>(count));
}

}  // namespace

LPWSTR CharLowerW(LPWSTR text) { return MapText(text, &pt::LowerCase); }
LPWSTR CharUpperW(LPWSTR text) { return MapText(text, &pt::UpperCase); }

int CompareStringW(LCID, DWORD flags, LPCWSTR a, int aCount, LPCWSTR b, int bCount) {
  if (!a || !b || (flags & ~static_cast<DWORD>(NORM_IGNORECASE))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::u16string_view x = CountedText(a, aCount), y = CountedText(b, bCount);
  // Letters first without regard to case; then, for texts equal but for case, the first
  // unit that differs decides, lower case before upper.
  int order = pt::CompareNoCase(x, y);
  if (order == 0 && !(flags & NORM_IGNORECASE)) {
    for (size_t i = 0; i < x.size() && order == 0; ++i) {
      if (x[i] == y[i]) continue;
      bool xLower = pt::LowerCase(x[i]) == x[i];
      order = xLower ? -1 : 1;
    }
  }
  return order < 0 ? CSTR_LESS_THAN : order > 0 ? CSTR_GREATER_THAN : CSTR_EQUAL;
}

int lstrcmpW(LPCWSTR a, LPCWSTR b) {
  return CompareStringW(LOCALE_USER_DEFAULT, 0, a ? a : u"", -1, b ? b : u"", -1) - CSTR_EQUAL;
}

int lstrcmpiW(LPCWSTR a, LPCWSTR b) {
  return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a ? a : u"", -1, b ? b : u"", -1) -
         CSTR_EQUAL;
}
