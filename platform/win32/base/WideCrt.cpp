// The wide C-runtime subset over WCHAR.
#include "win32/WideCrt.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <limits>
#include <type_traits>
#include <string>

#include "win32/Utf.h"

// The C runtime's default locale knows only ASCII letters: every other unit is its own case.
// Names that must match without regard to case in every script go through the platform's
// full case map (win32/CaseMap.h) instead.
WCHAR towlower(WCHAR c) { return (c >= u'A' && c <= u'Z') ? WCHAR(c + 32) : c; }

WCHAR towupper(WCHAR c) { return (c >= u'a' && c <= u'z') ? WCHAR(c - 32) : c; }

size_t wcslen(const WCHAR* s) { return pt::WideLength(s); }

int wcscmp(const WCHAR* a, const WCHAR* b) { return wcsncmp(a, b, SIZE_MAX); }

int wcsncmp(const WCHAR* a, const WCHAR* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    if (a[i] == 0) return 0;
  }
  return 0;
}

int _wcsicmp(const WCHAR* a, const WCHAR* b) { return _wcsnicmp(a, b, SIZE_MAX); }

namespace {

// The process keeps the "C" locale, where only A to Z have other cases among the ASCII
// characters; those need no call, which makes the common comparisons cheap.
WCHAR FoldCase(WCHAR c) {
  if (c < 0x80) return c >= u'A' && c <= u'Z' ? static_cast<WCHAR>(c + (u'a' - u'A')) : c;
  return static_cast<WCHAR>(towlower(c));
}

}  // namespace

int _wcsnicmp(const WCHAR* a, const WCHAR* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    WCHAR x = FoldCase(a[i]), y = FoldCase(b[i]);
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
  return 0;
}

WCHAR* wcschr(WCHAR* s, WCHAR c) {
  return const_cast<WCHAR*>(wcschr(static_cast<const WCHAR*>(s), c));
}
const WCHAR* wcschr(const WCHAR* s, WCHAR c) {
  for (;; ++s) {
    if (*s == c) return s;
    if (*s == 0) return nullptr;
  }
}

WCHAR* wcsrchr(WCHAR* s, WCHAR c) {
  return const_cast<WCHAR*>(wcsrchr(static_cast<const WCHAR*>(s), c));
}
const WCHAR* wcsrchr(const WCHAR* s, WCHAR c) {
  const WCHAR* found = nullptr;
  for (;; ++s) {
    if (*s == c) found = s;
    if (*s == 0) return found;
  }
}

WCHAR* wcsstr(WCHAR* s, const WCHAR* find) {
  return const_cast<WCHAR*>(wcsstr(static_cast<const WCHAR*>(s), find));
}
const WCHAR* wcsstr(const WCHAR* s, const WCHAR* find) {
  auto hay = pt::WideView(s);
  size_t at = hay.find(pt::WideView(find));
  return at == std::u16string_view::npos ? nullptr : s + at;
}

errno_t wcscpy_s(WCHAR* dest, size_t destSize, const WCHAR* src) {
  if (!dest || destSize == 0) return EINVAL;
  if (!src) {
    dest[0] = 0;
    return EINVAL;
  }
  size_t length = wcslen(src);
  if (length >= destSize) {
    dest[0] = 0;
    return ERANGE;
  }
  std::memmove(dest, src, (length + 1) * sizeof(WCHAR));
  return 0;
}

errno_t wcsncpy_s(WCHAR* dest, size_t destSize, const WCHAR* src, size_t count) {
  if (!dest || destSize == 0) return (!dest && destSize == 0 && count == 0) ? 0 : EINVAL;
  if (!src) {
    dest[0] = 0;
    return count == 0 ? 0 : EINVAL;
  }
  size_t length = 0;
  while (length < count && src[length]) ++length;
  if (length >= destSize) {
    if (count != _TRUNCATE) {
      dest[0] = 0;
      return ERANGE;
    }
    std::memmove(dest, src, (destSize - 1) * sizeof(WCHAR));
    dest[destSize - 1] = 0;
    return STRUNCATE;
  }
  std::memmove(dest, src, length * sizeof(WCHAR));
  dest[length] = 0;
  return 0;
}

errno_t wcscat_s(WCHAR* dest, size_t destSize, const WCHAR* src) {
  if (!dest || destSize == 0) return EINVAL;
  size_t have = 0;
  while (have < destSize && dest[have]) ++have;
  if (have == destSize) {  // not terminated within its size
    dest[0] = 0;
    return EINVAL;
  }
  if (!src) {
    dest[0] = 0;
    return EINVAL;
  }
  size_t length = wcslen(src);
  if (have + length >= destSize) {
    dest[0] = 0;
    return ERANGE;
  }
  std::memmove(dest + have, src, (length + 1) * sizeof(WCHAR));
  return 0;
}

namespace {

bool IsSpace(WCHAR c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// The digits of a number in the given base (2..36, or 0 for C prefixes), saturating like
// the C library; end points after the last digit used, or at the start when none was.
template <class Result>
Result ParseInteger(const WCHAR* s, WCHAR** end, int base, bool isUnsigned) {
  const WCHAR* p = s;
  if (end) *end = const_cast<WCHAR*>(s);
  if (!s || base < 0 || base == 1 || base > 36) {
    errno = EINVAL;
    return 0;
  }
  while (IsSpace(*p)) ++p;
  bool negative = false;
  if (*p == u'+' || *p == u'-') negative = *p++ == u'-';
  auto digit = [](WCHAR c) -> int {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'z') return c - u'a' + 10;
    if (c >= u'A' && c <= u'Z') return c - u'A' + 10;
    return 99;
  };
  if ((base == 0 || base == 16) && p[0] == u'0' && (p[1] == u'x' || p[1] == u'X') &&
      digit(p[2]) < 16) {
    p += 2;
    base = 16;
  } else if (base == 0) {
    base = p[0] == u'0' ? 8 : 10;
  }
  unsigned long long value = 0;
  bool overflow = false, any = false;
  const unsigned long long limit =
      isUnsigned ? ULLONG_MAX : static_cast<unsigned long long>(LLONG_MAX) + 1;
  for (; digit(*p) < base; ++p) {
    any = true;
    unsigned long long next = value * base + digit(*p);
    if (value > (limit - digit(*p)) / base || next > limit) overflow = true;
    if (!overflow) value = next;
  }
  if (!any) return 0;
  if (end) *end = const_cast<WCHAR*>(p);
  using Limits = std::numeric_limits<Result>;
  if constexpr (std::is_signed_v<Result>) {
    if (overflow || (!negative && value > static_cast<unsigned long long>(Limits::max())) ||
        (negative && value > static_cast<unsigned long long>(Limits::max()) + 1)) {
      errno = ERANGE;
      return negative ? Limits::min() : Limits::max();
    }
    return negative ? static_cast<Result>(0 - value) : static_cast<Result>(value);
  } else {
    if (overflow || value > Limits::max()) {
      errno = ERANGE;
      return Limits::max();
    }
    return negative ? static_cast<Result>(0 - value) : static_cast<Result>(value);
  }
}

}  // namespace

int _wtoi(const WCHAR* s) { return s ? ParseInteger<int>(s, nullptr, 10, false) : 0; }
LONG _wtol(const WCHAR* s) { return s ? ParseInteger<LONG>(s, nullptr, 10, false) : 0; }
int64_t _wtoi64(const WCHAR* s) { return s ? ParseInteger<int64_t>(s, nullptr, 10, false) : 0; }
LONG wcstol(const WCHAR* s, WCHAR** end, int base) {
  return ParseInteger<LONG>(s, end, base, false);
}
ULONG wcstoul(const WCHAR* s, WCHAR** end, int base) {
  return ParseInteger<ULONG>(s, end, base, true);
}

static errno_t MapCase(WCHAR* s, size_t size, WCHAR (*map)(WCHAR)) {
  if (!s || size == 0) return EINVAL;
  size_t length = 0;
  while (length < size && s[length]) ++length;
  if (length == size) {
    s[0] = 0;
    return EINVAL;
  }
  for (size_t i = 0; i < length; ++i) s[i] = map(s[i]);
  return 0;
}

errno_t _wcslwr_s(WCHAR* s, size_t size) { return MapCase(s, size, towlower); }
errno_t _wcsupr_s(WCHAR* s, size_t size) { return MapCase(s, size, towupper); }

size_t wcsftime(WCHAR* buffer, size_t size, const WCHAR* format, const struct tm* time) {
  if (!buffer || size == 0 || !format || !time) return 0;
  buffer[0] = 0;
  // Translate to the C library's spelling: "%#d" has no padding ("%-d"); "%x" is the short
  // date, "%#c" and "%#x" the long forms.
  std::u16string converted;
  for (const WCHAR* p = format; *p; ++p) {
    if (p[0] != u'%' || p[1] == 0) {
      converted += *p;
      continue;
    }
    if (p[1] == u'%') {
      converted += u"%%";
      ++p;
      continue;
    }
    // The short date of the C runtime's own locale, whatever the C library's locale is.
    if (p[1] == u'x') {
      converted += u"%m/%d/%y";
      ++p;
      continue;
    }
    if (p[1] != u'#') {
      converted += p[0];
      converted += p[1];
      ++p;
      continue;
    }
    WCHAR spec = p[2];
    if (spec == 0) break;
    switch (spec) {
      case u'd':
      case u'H':
      case u'I':
      case u'j':
      case u'm':
      case u'M':
      case u'S':
      case u'U':
      case u'w':
      case u'W':
      case u'y':
      case u'Y':
        converted += u"%-";
        converted += spec;
        break;
      case u'c': converted += u"%A, %B %-d, %Y %H:%M:%S"; break;
      case u'x': converted += u"%A, %B %-d, %Y"; break;
      default:
        converted += u'%';
        converted += spec;
        break;
    }
    p += 2;
  }
  // A trailing mark tells an empty result from a failure.
  std::string narrow = pt::Utf16ToUtf8(converted) + "|";
  std::string out(narrow.size() * 8 + 256, '\0');
  size_t written = strftime(out.data(), out.size(), narrow.c_str(), time);
  if (written == 0) return 0;
  out.resize(written - 1);
  std::u16string wide = pt::Utf8ToUtf16(out);
  if (wide.size() + 1 > size) return 0;
  std::memcpy(buffer, wide.data(), wide.size() * sizeof(WCHAR));
  buffer[wide.size()] = 0;
  return wide.size();
}
