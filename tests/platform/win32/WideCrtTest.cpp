/*
 * Checks the 16-bit-character string, time and number functions of the C runtime, and the
 * platform's own comparison and case calls, against fixed answers. Larger groups of cases are
 * tables: a row holds the input and the expected answer, and the loop names it through
 * SCOPED_TRACE, so a failure tells which row broke. Where the two families must differ, as with
 * letters outside ASCII, the same row goes through both. Failures show in a returned error code,
 * in errno or in GetLastError, and the latter two are reset before the calls whose error they are
 * to show.
 */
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
  // tm counts years from 1900 and months and days of the year from zero: 1900 + 124 is 2024, 2 is
  // March, and 31 + 29 + 4 = 64 is 5 March in a leap year. The formatter reads the fields as they
  // stand, so the weekday and day of the year must be kept in step with the date by hand.
  time.tm_year = 124;  // 2024-03-05 07:08:09, a Tuesday
  time.tm_mon = 2;
  time.tm_mday = 5;
  time.tm_hour = 7;
  time.tm_min = 8;
  time.tm_sec = 9;
  time.tm_wday = 2;
  time.tm_yday = 64;
  // The # flag drops leading zeros from numbers (05 becomes 5) and turns %x into the long date; on
  // %a it changes nothing.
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
    // Narrowing each unit to char is enough for the trace because the formats are plain ASCII.
    SCOPED_TRACE(
        std::string(row.format, row.format + std::char_traits<char16_t>::length(row.format)));
    WCHAR buffer[64];
    // The result counts the units written without the terminator, so buffer[length] must be the
    // terminator. For the empty format 0 is a correct length, not a failure.
    size_t length = wcsftime(buffer, 64, row.format, &time);
    EXPECT_EQ(std::u16string(buffer, length), row.out);
    EXPECT_EQ(buffer[length], 0);
  }
  // "2024-03" needs seven units and a terminator; with room for four the call answers 0. The
  // buffer's content is not looked at afterwards.
  WCHAR small[4];
  EXPECT_EQ(wcsftime(small, 4, u"%Y-%m", &time), 0u);
}

TEST(WideCrt, ComparisonsSearchesAndCase) {
  EXPECT_EQ(wcslen(u"abc"), 3u);
  EXPECT_LT(wcscmp(u"abc", u"abd"), 0);
  EXPECT_EQ(wcsncmp(u"abcx", u"abcy", 3), 0);
  EXPECT_NE(_wcsicmp(u"abc", u"abd"), 0);
  // Six units take in the space, so "HELLO " equals "hello " and the differing w and t are never
  // reached.
  EXPECT_EQ(_wcsnicmp(u"HELLO world", u"hello there", 6), 0);
  const WCHAR* text = u"a.b.c";
  EXPECT_EQ(wcschr(text, u'.'), text + 1);
  EXPECT_EQ(wcsrchr(text, u'.'), text + 3);
  EXPECT_EQ(wcsstr(text, u"b.c"), text + 2);
  EXPECT_EQ(wcsstr(text, u"x"), nullptr);
}

// Both spellings must have the same number of units, since the conversions below work in place.
struct CaseRow {
  const char* name;
  const WCHAR* upper;
  const WCHAR* lower;
  bool runtimeFolds;  // the C runtime's default locale knows ASCII letters only
};

TEST(WideCrt, RuntimeFoldsAsciiOnlyThePlatformEveryLetter) {
  // No single offset joins the cases: the distance is 0x20 in Greek, 0x30 in Armenian, 0x50 from
  // U+0401 to U+0451, 1 in Vietnamese and 2 from U+01C4 to U+01C6.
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
    // Comparing two bools makes this work both ways: ASCII must match, and the other rows must
    // not.
    EXPECT_EQ(_wcsicmp(row.upper, row.lower) == 0, row.runtimeFolds);
    EXPECT_EQ(_wcsnicmp(row.upper, row.lower, 64) == 0, row.runtimeFolds);
    std::u16string lowered(row.upper);
    // The size passed includes the terminator, hence the + 1. Success is expected even for rows
    // whose letters stay as they were.
    EXPECT_EQ(_wcslwr_s(lowered.data(), lowered.size() + 1), 0);
    EXPECT_EQ(lowered == row.lower, row.runtimeFolds);
    std::u16string unitByUnit(row.upper);
    for (auto& c : unitByUnit) c = towlower(c);
    EXPECT_EQ(unitByUnit == row.lower, row.runtimeFolds);

    EXPECT_EQ(lstrcmpiW(row.upper, row.lower), 0);
    EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, row.upper, -1, row.lower, -1),
              CSTR_EQUAL);
    // Without NORM_IGNORECASE the same pair must differ, which shows that the flag made it equal.
    EXPECT_NE(CompareStringW(LOCALE_USER_DEFAULT, 0, row.upper, -1, row.lower, -1), CSTR_EQUAL);
    // Both calls convert in place and return their argument. The order matters: CharUpperW starts
    // from the lowered text and has to restore the original.
    std::u16string mapped(row.upper);
    EXPECT_EQ(CharLowerW(mapped.data()), mapped.data());
    EXPECT_EQ(mapped, row.lower);
    EXPECT_EQ(CharUpperW(mapped.data()), mapped.data());
    EXPECT_EQ(mapped, row.upper);
    // A pointer whose upper bits are all zero is taken as a single character, and the converted
    // one comes back the same way: 0x0416 goes in and 0x0436 comes out.
    auto packed = reinterpret_cast<LPWSTR>(static_cast<uintptr_t>(row.upper[0]));
    auto one = reinterpret_cast<uintptr_t>(CharLowerW(packed));
    EXPECT_EQ(one, static_cast<uintptr_t>(row.lower[0])) << "one character in the low word";
  }
}

// The expected values are the CSTR_ constants, which are all nonzero, because CompareStringW keeps
// 0 for failure.
struct OrderRow {
  const char* name;
  const WCHAR* a;
  const WCHAR* b;
  int flags;
  int expected;
};

// By code unit "B" (0x42) would come before "a" (0x61); here the letters decide, and case only
// breaks a tie.
TEST(WideCrt, CompareStringOrdersLettersBeforeCase) {
  const OrderRow rows[] = {
      {.name = "equal", .a = u"abc", .b = u"abc", .flags = 0, .expected = CSTR_EQUAL},
      {.name = "letters decide before case",
       .a = u"a",
       .b = u"B",
       .flags = 0,
       .expected = CSTR_LESS_THAN},
      {.name = "without case",
       .a = u"B",
       .b = u"a",
       .flags = NORM_IGNORECASE,
       .expected = CSTR_GREATER_THAN},
      {.name = "lower case first when only case differs",
       .a = u"abc",
       .b = u"aBc",
       .flags = 0,
       .expected = CSTR_LESS_THAN},
      {.name = "upper case after",
       .a = u"ABC",
       .b = u"abc",
       .flags = 0,
       .expected = CSTR_GREATER_THAN},
      {.name = "a prefix first",
       .a = u"ab",
       .b = u"abc",
       .flags = NORM_IGNORECASE,
       .expected = CSTR_LESS_THAN},
      {.name = "non-ASCII letters without case",
       .a = u"\u00C4rger",
       .b = u"\u00E4RGER",
       .flags = NORM_IGNORECASE,
       .expected = CSTR_EQUAL},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto flags = static_cast<DWORD>(row.flags);
    // A length of -1 means that the text runs to its terminator.
    EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, flags, row.a, -1, row.b, -1), row.expected);
  }
  // With a count of 3 the trailing X and y stay out of the comparison.
  EXPECT_EQ(CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, u"abcX", 3, u"ABCy", 3), CSTR_EQUAL)
      << "counted";
  EXPECT_LT(lstrcmpW(u"abc", u"abd"), 0);
  EXPECT_GT(lstrcmpiW(u"abd", u"ABC"), 0);
  // The last error is cleared first, so the code read below can only come from the failed call.
  SetLastError(0);
  EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, 0, nullptr, -1, u"a", -1), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(WideCrt, BoundedCopiesReportInsteadOfOverrunning) {
  // Later steps build on what earlier ones leave here. Four units hold "abc" and its terminator
  // exactly; "abcd" needs five, so the copy reports ERANGE and empties the buffer.
  WCHAR buffer[4];
  EXPECT_EQ(wcscpy_s(buffer, u"abc"), 0);
  EXPECT_EQ(wcscpy_s(buffer, u"abcd"), ERANGE);
  EXPECT_EQ(buffer[0], 0);
  // _TRUNCATE copies the three units that fit, terminates them and reports the cut. A count of 2
  // that fits is a plain success.
  EXPECT_EQ(wcsncpy_s(buffer, u"abcdef", _TRUNCATE), STRUNCATE);
  EXPECT_EQ(std::u16string(buffer), u"abc");
  EXPECT_EQ(wcsncpy_s(buffer, u"abcdef", 2), 0);
  EXPECT_EQ(std::u16string(buffer), u"ab");
  // Appends to the "ab" left above and fills the buffer, so the next append has no room.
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
  // Parsing stops at the semicolon, four digits in.
  EXPECT_EQ(wcstoul(hex, &end, 16), 0xff0Aul);
  EXPECT_EQ(end, hex + 4);
  EXPECT_EQ(wcstoul(u"0x1F", nullptr, 16), 0x1Ful);
  // Base 0 takes the base from the prefix: 0x means 16, and 1 * 16 + 15 is 31.
  EXPECT_EQ(wcstol(u"0x1F", nullptr, 0), 31);
  const WCHAR* none = u"zz";
  // Without digits the end goes back to the start, which tells "no number" from a real zero.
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
    // Read only by the wcstol and wcstoul rows; the _wto functions take no base.
    int base;
    long long want;  // wcstoul's answer as its 32-bit value
    bool range;
  };
  // Rows sit on both sides of each limit. 2^64 + 1 would wrap to 1 in a 64-bit sum, so overflow
  // must be noticed while digits are read. wcstoul negates modulo 2^32, so -4294967295 gives 1
  // without an error, while 4294967296 is already too large before its sign counts.
  const Row rows[] = {
      {.name = "_wtoi maximum",
       .fn = kWtoi,
       .text = u"2147483647",
       .base = 10,
       .want = INT32_MAX,
       .range = false},
      {.name = "_wtoi maximum and one",
       .fn = kWtoi,
       .text = u"2147483648",
       .base = 10,
       .want = INT32_MAX,
       .range = true},
      {.name = "_wtoi minimum",
       .fn = kWtoi,
       .text = u"-2147483648",
       .base = 10,
       .want = INT32_MIN,
       .range = false},
      {.name = "_wtoi minimum less one",
       .fn = kWtoi,
       .text = u"-2147483649",
       .base = 10,
       .want = INT32_MIN,
       .range = true},
      {.name = "_wtoi 2^64 and one",
       .fn = kWtoi,
       .text = u"18446744073709551617",
       .base = 10,
       .want = INT32_MAX,
       .range = true},
      {.name = "_wtoi minus 2^64 and one",
       .fn = kWtoi,
       .text = u"-18446744073709551617",
       .base = 10,
       .want = INT32_MIN,
       .range = true},
      {.name = "_wtol maximum and one",
       .fn = kWtol,
       .text = u"2147483648",
       .base = 10,
       .want = INT32_MAX,
       .range = true},
      {.name = "_wtol minimum less one",
       .fn = kWtol,
       .text = u"-2147483649",
       .base = 10,
       .want = INT32_MIN,
       .range = true},
      {.name = "_wtoi64 maximum",
       .fn = kWtoi64,
       .text = u"9223372036854775807",
       .base = 10,
       .want = INT64_MAX,
       .range = false},
      {.name = "_wtoi64 maximum and one",
       .fn = kWtoi64,
       .text = u"9223372036854775808",
       .base = 10,
       .want = INT64_MAX,
       .range = true},
      {.name = "_wtoi64 minimum",
       .fn = kWtoi64,
       .text = u"-9223372036854775808",
       .base = 10,
       .want = INT64_MIN,
       .range = false},
      {.name = "_wtoi64 minimum less one",
       .fn = kWtoi64,
       .text = u"-9223372036854775809",
       .base = 10,
       .want = INT64_MIN,
       .range = true},
      {.name = "_wtoi64 2^64 and one",
       .fn = kWtoi64,
       .text = u"18446744073709551617",
       .base = 10,
       .want = INT64_MAX,
       .range = true},
      {.name = "wcstol maximum",
       .fn = kWcstol,
       .text = u"2147483647",
       .base = 10,
       .want = INT32_MAX,
       .range = false},
      {.name = "wcstol maximum and one",
       .fn = kWcstol,
       .text = u"2147483648",
       .base = 10,
       .want = INT32_MAX,
       .range = true},
      {.name = "wcstol minimum less one",
       .fn = kWcstol,
       .text = u"-2147483649",
       .base = 10,
       .want = INT32_MIN,
       .range = true},
      {.name = "wcstol twenty nines",
       .fn = kWcstol,
       .text = u"99999999999999999999",
       .base = 10,
       .want = INT32_MAX,
       .range = true},
      {.name = "wcstol hex past 32 bits",
       .fn = kWcstol,
       .text = u"0x80000000",
       .base = 16,
       .want = INT32_MAX,
       .range = true},
      {.name = "wcstoul maximum",
       .fn = kWcstoul,
       .text = u"4294967295",
       .base = 10,
       .want = 0xFFFFFFFFll,
       .range = false},
      {.name = "wcstoul maximum and one",
       .fn = kWcstoul,
       .text = u"4294967296",
       .base = 10,
       .want = 0xFFFFFFFFll,
       .range = true},
      {.name = "wcstoul hex maximum",
       .fn = kWcstoul,
       .text = u"ffffffff",
       .base = 16,
       .want = 0xFFFFFFFFll,
       .range = false},
      {.name = "wcstoul hex past 32 bits",
       .fn = kWcstoul,
       .text = u"100000000",
       .base = 16,
       .want = 0xFFFFFFFFll,
       .range = true},
      {.name = "wcstoul 2^64 and one",
       .fn = kWcstoul,
       .text = u"18446744073709551617",
       .base = 10,
       .want = 0xFFFFFFFFll,
       .range = true},
      {.name = "wcstoul minus one wraps as C says",
       .fn = kWcstoul,
       .text = u"-1",
       .base = 10,
       .want = 0xFFFFFFFFll,
       .range = false},
      {.name = "wcstoul minus 2^32 less one",
       .fn = kWcstoul,
       .text = u"-4294967295",
       .base = 10,
       .want = 1,
       .range = false},
      {.name = "wcstoul minus 2^32",
       .fn = kWcstoul,
       .text = u"-4294967296",
       .base = 10,
       .want = 0xFFFFFFFFll,
       .range = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A successful parse leaves errno alone, so an ERANGE from the row before would otherwise show
    // up here.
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
    // Stays null for the _wto functions, which report no end.
    if (end) {
      EXPECT_EQ(end, row.text + std::char_traits<char16_t>::length(row.text));
    }
  }
}

}  // namespace
