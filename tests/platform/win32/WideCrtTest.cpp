#include "win32/WideCrt.h"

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
      {u"%% %#a", u"% Tue"},
      {u"", u""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.format, row.format + std::char_traits<char16_t>::length(row.format)));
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
  EXPECT_EQ(_wcsicmp(u"\u00C4BC \u0416", u"\u00E4bc \u0436"), 0);
  EXPECT_NE(_wcsicmp(u"abc", u"abd"), 0);
  EXPECT_EQ(_wcsnicmp(u"HELLO world", u"hello there", 6), 0);
  const WCHAR* text = u"a.b.c";
  EXPECT_EQ(wcschr(text, u'.'), text + 1);
  EXPECT_EQ(wcsrchr(text, u'.'), text + 3);
  EXPECT_EQ(wcsstr(text, u"b.c"), text + 2);
  EXPECT_EQ(wcsstr(text, u"x"), nullptr);
  EXPECT_EQ(towupper(u'\u03B1'), u'\u0391');
  EXPECT_EQ(towlower(u'\u0100'), u'\u0101');
  WCHAR mixed[] = u"MiXeD \u00C9";
  EXPECT_EQ(_wcslwr_s(mixed), 0);
  EXPECT_EQ(std::u16string(mixed), u"mixed \u00E9");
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
  errno = 0;
  EXPECT_EQ(wcstol(u"99999999999999999999", nullptr, 10), LONG_MAX);
  EXPECT_EQ(errno, ERANGE);
  const WCHAR* none = u"zz";
  EXPECT_EQ(wcstol(none, &end, 10), 0);
  EXPECT_EQ(end, none);
}

}  // namespace
