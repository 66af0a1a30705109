#include "win32/WideCrt.h"

#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/WinUser.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

TEST(WideCrt, WcsftimeTranslatesTheHashFlag) {
  struct tm time = {};
  time.tm_year = 124;  // 2024-03-05 07:08:09, a Tuesday
  time.tm_mon = 2;
  time.tm_mday = 5;
  time.tm_hour = 7;
  time.tm_min = 8;
  time.tm_sec = 9;
  time.tm_wday = 2;
  time.tm_yday = 64;
  struct Row {
    const char16_t* format;
    std::u16string out;
  } rows[] = {
      {u"%d", u"05"},
      {u"%#d", u"5"},
      {u"%#H:%#M:%#S", u"7:8:9"},
      {u"%#m/%#d/%#y", u"3/5/24"},
      {u"%#I %p", u"7 AM"},
      {u"%Y-%m-%d %H:%M", u"2024-03-05 07:08"},
      {u"%#x", u"Tuesday, March 5, 2024"},
      {u"%x", u"03/05/24"},
      {u"%% %#a", u"% Tue"},
      {u"", u""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(
        std::string(row.format, row.format + std::char_traits<char16_t>::length(row.format)));
    WCHAR buffer[64];
    size_t length = wcsftime(buffer, 64, row.format, &time);
    EXPECT_EQ(std::u16string(buffer, length), row.out);
    EXPECT_EQ(buffer[length], 0);
  }
  WCHAR small[4];
  EXPECT_EQ(wcsftime(small, 4, u"%Y-%m", &time), 0u);
}

TEST(WideCrt, ComparisonsSearchesAndCase) {
  EXPECT_EQ(wcslen(u"abc"), 3u);
  EXPECT_LT(wcscmp(u"abc", u"abd"), 0);
  EXPECT_EQ(wcsncmp(u"abcx", u"abcy", 3), 0);
  EXPECT_NE(_wcsicmp(u"abc", u"abd"), 0);
  EXPECT_EQ(_wcsnicmp(u"HELLO world", u"hello there", 6), 0);
  const WCHAR* text = u"a.b.c";
  EXPECT_EQ(wcschr(text, u'.'), text + 1);
  EXPECT_EQ(wcsrchr(text, u'.'), text + 3);
  EXPECT_EQ(wcsstr(text, u"b.c"), text + 2);
  EXPECT_EQ(wcsstr(text, u"x"), nullptr);
}

struct CaseRow {
  const char* name;
  const WCHAR* upper;
  const WCHAR* lower;
  bool runtimeFolds;  // the C runtime's default locale knows ASCII letters only
};

TEST(WideCrt, RuntimeFoldsAsciiOnlyThePlatformEveryLetter) {
  const CaseRow rows[] = {
      {"ASCII", u"NOTIFICATIONWND", u"notificationwnd", true},
      {"Latin-1", u"M\u00DCLLER \u00C9", u"m\u00FCller \u00E9", false},
      {"Latin Extended-A", u"\u0160\u0100", u"\u0161\u0101", false},
      {"Latin Extended-B", u"\u01C4\u0187", u"\u01C6\u0188", false},
      {"Vietnamese", u"\u1EA0\u1EF8", u"\u1EA1\u1EF9", false},
      {"Greek", u"\u0391\u03A9", u"\u03B1\u03C9", false},
      {"Cyrillic", u"\u0416\u0401\u0490", u"\u0436\u0451\u0491", false},
      {"Armenian", u"\u0531\u0556", u"\u0561\u0586", false},
      {"full-width Latin", u"\uFF21\uFF3A", u"\uFF41\uFF5A", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(_wcsicmp(row.upper, row.lower) == 0, row.runtimeFolds);
    EXPECT_EQ(_wcsnicmp(row.upper, row.lower, 64) == 0, row.runtimeFolds);
    std::u16string lowered(row.upper);
    EXPECT_EQ(_wcslwr_s(lowered.data(), lowered.size() + 1), 0);
    EXPECT_EQ(lowered == row.lower, row.runtimeFolds);
    std::u16string unitByUnit(row.upper);
    for (auto& c : unitByUnit) c = towlower(c);
    EXPECT_EQ(unitByUnit == row.lower, row.runtimeFolds);

    EXPECT_EQ(lstrcmpiW(row.upper, row.lower), 0);
    EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, row.upper, -1, row.lower, -1),
              CSTR_EQUAL);
    EXPECT_NE(CompareStringW(LOCALE_USER_DEFAULT, 0, row.upper, -1, row.lower, -1), CSTR_EQUAL);
    std::u16string mapped(row.upper);
    EXPECT_EQ(CharLowerW(mapped.data()), mapped.data());
    EXPECT_EQ(mapped, row.lower);
    EXPECT_EQ(CharUpperW(mapped.data()), mapped.data());
    EXPECT_EQ(mapped, row.upper);
    auto packed = reinterpret_cast<LPWSTR>(static_cast<uintptr_t>(row.upper[0]));
    auto one = reinterpret_cast<uintptr_t>(CharLowerW(packed));
    EXPECT_EQ(one, static_cast<uintptr_t>(row.lower[0])) << "one character in the low word";
  }
}

struct OrderRow {
  const char* name;
  const WCHAR* a;
  const WCHAR* b;
  int flags;
  int expected;
};

TEST(WideCrt, CompareStringOrdersLettersBeforeCase) {
  const OrderRow rows[] = {
      {"equal", u"abc", u"abc", 0, CSTR_EQUAL},
      {"letters decide before case", u"a", u"B", 0, CSTR_LESS_THAN},
      {"without case", u"B", u"a", NORM_IGNORECASE, CSTR_GREATER_THAN},
      {"lower case first when only case differs", u"abc", u"aBc", 0, CSTR_LESS_THAN},
      {"upper case after", u"ABC", u"abc", 0, CSTR_GREATER_THAN},
      {"a prefix first", u"ab", u"abc", NORM_IGNORECASE, CSTR_LESS_THAN},
      {"non-ASCII letters without case", u"\u00C4rger", u"\u00E4RGER", NORM_IGNORECASE, CSTR_EQUAL},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto flags = static_cast<DWORD>(row.flags);
    EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, flags, row.a, -1, row.b, -1), row.expected);
  }
  EXPECT_EQ(CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, u"abcX", 3, u"ABCy", 3), CSTR_EQUAL)
      << "counted";
  EXPECT_LT(lstrcmpW(u"abc", u"abd"), 0);
  EXPECT_GT(lstrcmpiW(u"abd", u"ABC"), 0);
  SetLastError(0);
  EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, 0, nullptr, -1, u"a", -1), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(WideCrt, BoundedCopiesReportInsteadOfOverrunning) {
  WCHAR buffer[4];
  EXPECT_EQ(wcscpy_s(buffer, u"abc"), 0);
  EXPECT_EQ(wcscpy_s(buffer, u"abcd"), ERANGE);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(wcsncpy_s(buffer, u"abcdef", _TRUNCATE), STRUNCATE);
  EXPECT_EQ(std::u16string(buffer), u"abc");
  EXPECT_EQ(wcsncpy_s(buffer, u"abcdef", 2), 0);
  EXPECT_EQ(std::u16string(buffer), u"ab");
  EXPECT_EQ(wcscat_s(buffer, u"c"), 0);
  EXPECT_EQ(std::u16string(buffer), u"abc");
  EXPECT_EQ(wcscat_s(buffer, u"d"), ERANGE);
}

TEST(WideCrt, NumbersParseAsTheCRuntimeDoes) {
  EXPECT_EQ(_wtoi(u"  -42x"), -42);
  EXPECT_EQ(_wtoi(u"abc"), 0);
  EXPECT_EQ(_wtoi64(u"9000000000"), 9000000000LL);
  WCHAR* end = nullptr;
  const WCHAR* hex = u"ff0A;";
  EXPECT_EQ(wcstoul(hex, &end, 16), 0xff0Aul);
  EXPECT_EQ(end, hex + 4);
  EXPECT_EQ(wcstoul(u"0x1F", nullptr, 16), 0x1Ful);
  EXPECT_EQ(wcstol(u"0x1F", nullptr, 0), 31);
  const WCHAR* none = u"zz";
  EXPECT_EQ(wcstol(none, &end, 10), 0);
  EXPECT_EQ(end, none);
}

// The platform's long is 32 bits, so _wtol, wcstol and wcstoul end where _wtoi does; a
// value out of range saturates at the limit of the type with ERANGE, and the end still
// points after every digit.
TEST(WideCrt, NumbersOutOfRangeSaturate) {
  enum Fn { kWtoi, kWtol, kWtoi64, kWcstol, kWcstoul };
  struct Row {
    const char* name;
    Fn fn;
    const char16_t* text;
    int base;
    long long want;  // wcstoul's answer as its 32-bit value
    bool range;
  };
  const Row rows[] = {
      {"_wtoi maximum", kWtoi, u"2147483647", 10, INT32_MAX, false},
      {"_wtoi maximum and one", kWtoi, u"2147483648", 10, INT32_MAX, true},
      {"_wtoi minimum", kWtoi, u"-2147483648", 10, INT32_MIN, false},
      {"_wtoi minimum less one", kWtoi, u"-2147483649", 10, INT32_MIN, true},
      {"_wtoi 2^64 and one", kWtoi, u"18446744073709551617", 10, INT32_MAX, true},
      {"_wtoi minus 2^64 and one", kWtoi, u"-18446744073709551617", 10, INT32_MIN, true},
      {"_wtol maximum and one", kWtol, u"2147483648", 10, INT32_MAX, true},
      {"_wtol minimum less one", kWtol, u"-2147483649", 10, INT32_MIN, true},
      {"_wtoi64 maximum", kWtoi64, u"9223372036854775807", 10, INT64_MAX, false},
      {"_wtoi64 maximum and one", kWtoi64, u"9223372036854775808", 10, INT64_MAX, true},
      {"_wtoi64 minimum", kWtoi64, u"-9223372036854775808", 10, INT64_MIN, false},
      {"_wtoi64 minimum less one", kWtoi64, u"-9223372036854775809", 10, INT64_MIN, true},
      {"_wtoi64 2^64 and one", kWtoi64, u"18446744073709551617", 10, INT64_MAX, true},
      {"wcstol maximum", kWcstol, u"2147483647", 10, INT32_MAX, false},
      {"wcstol maximum and one", kWcstol, u"2147483648", 10, INT32_MAX, true},
      {"wcstol minimum less one", kWcstol, u"-2147483649", 10, INT32_MIN, true},
      {"wcstol twenty nines", kWcstol, u"99999999999999999999", 10, INT32_MAX, true},
      {"wcstol hex past 32 bits", kWcstol, u"0x80000000", 16, INT32_MAX, true},
      {"wcstoul maximum", kWcstoul, u"4294967295", 10, 0xFFFFFFFFll, false},
      {"wcstoul maximum and one", kWcstoul, u"4294967296", 10, 0xFFFFFFFFll, true},
      {"wcstoul hex maximum", kWcstoul, u"ffffffff", 16, 0xFFFFFFFFll, false},
      {"wcstoul hex past 32 bits", kWcstoul, u"100000000", 16, 0xFFFFFFFFll, true},
      {"wcstoul 2^64 and one", kWcstoul, u"18446744073709551617", 10, 0xFFFFFFFFll, true},
      {"wcstoul minus one wraps as C says", kWcstoul, u"-1", 10, 0xFFFFFFFFll, false},
      {"wcstoul minus 2^32 less one", kWcstoul, u"-4294967295", 10, 1, false},
      {"wcstoul minus 2^32", kWcstoul, u"-4294967296", 10, 0xFFFFFFFFll, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    errno = 0;
    WCHAR* end = nullptr;
    long long got = 0;
    switch (row.fn) {
      case kWtoi: got = _wtoi(row.text); break;
      case kWtol: got = _wtol(row.text); break;
      case kWtoi64: got = _wtoi64(row.text); break;
      case kWcstol: got = wcstol(row.text, &end, row.base); break;
      case kWcstoul: got = static_cast<long long>(wcstoul(row.text, &end, row.base)); break;
    }
    EXPECT_EQ(got, row.want);
    EXPECT_EQ(errno, row.range ? ERANGE : 0);
    if (end) {
      EXPECT_EQ(end, row.text + std::char_traits<char16_t>::length(row.text));
    }
  }
}

}  // namespace
