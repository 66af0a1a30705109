// The C runtime's named locales of the stand-in and time formatting in them.
#include <gtest/gtest.h>

#include <string>

#include "win32/WideCrt.h"

namespace {

// Tuesday 3 March 2026, 09:05 and 21:05.
struct tm Time(int hour) {
  // The braces zero every field, so seconds, day of the year and daylight flag are 0. tm_year
  // counts from 1900 and tm_mon from 0, so 126 and 2 mean March 2026. The weekday is set by hand
  // because formatting reads it as given.
  struct tm t = {};
  t.tm_year = 126;
  t.tm_mon = 2;
  t.tm_mday = 3;
  t.tm_wday = 2;
  t.tm_hour = hour;
  t.tm_min = 5;
  return t;
}

// A null name formats with a null locale handle. A name that _create_locale refuses gives the same
// null, so it would read as plain formatting and not as an error.
std::u16string Format(const char* locale, const char16_t* format, int hour = 9) {
  _locale_t l = locale ? _create_locale(LC_ALL, locale) : nullptr;
  WCHAR buffer[128] = {u'#', 0};
  const struct tm t = Time(hour);
  const size_t n = _wcsftime_l(buffer, 128, format, &t, l);
  if (l) _free_locale(l);
  // A result of 0 means the text did not fit, and the buffer then holds nothing to rely on, so a
  // fixed word stands for it.
  return n ? std::u16string(buffer) : std::u16string(u"(nothing)");
}

TEST(CrtLocale, KnowsOnlyTheNineNames) {
  // The last name repeats one in capitals: case does not matter.
  for (const char* name : {"english", "chinese-simplified", "chinese-traditional", "italian",
                           "french", "german", "spanish", "polish", "french-canadian", "GERMAN"}) {
    SCOPED_TRACE(name);
    _locale_t l = _create_locale(LC_ALL, name);
    EXPECT_NE(l, nullptr);
    _free_locale(l);
  }
  for (const char* name : {"japanese", "", "english-us", "C"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(_create_locale(LC_ALL, name), nullptr);
  }
  EXPECT_EQ(_create_locale(LC_ALL, nullptr), nullptr);
}

TEST(CrtLocale, FormatsWithTheLocaleNames) {
  // TooSmallIsNothing needs 20 times "wtorek" and 19 spaces, 139 characters, which cannot fit the
  // 128 of Format.
  struct Row {
    const char* name;
    const char* locale;
    const char16_t* format;
    int hour;
    const char16_t* expected;
  } rows[] = {
      {"FullNames", "german", u"%A %B", 9, u"Dienstag März"},
      {"Abbreviations", "french", u"%a %b %h", 9, u"mar mar mar"},
      {"ChineseAbbreviationsAreFull", "chinese-simplified", u"%a %b", 9, u"星期二 三月"},
      {"ChineseMorning", "chinese-traditional", u"%I:%M %p", 9, u"09:05 上午"},
      {"ChineseAfternoon", "chinese-simplified", u"%#I:%M %p", 21, u"9:05 下午"},
      {"OthersKeepTheLibraryMark", "english", u"%I:%M %p", 21, u"09:05 PM"},
      {"LongDate", "spanish", u"%#x", 9, u"martes, marzo 3, 2026"},
      {"LongDateAndTime", "italian", u"%#c", 9, u"martedì, marzo 3, 2026 09:05:00"},
      {"PercentStays", "polish", u"%% %A %%B", 9, u"% wtorek %B"},
      {"NullLocaleIsPlain", nullptr, u"%A %B", 9, u"Tuesday March"},
      {"TooSmallIsNothing", "polish",
       u"%A %A %A %A %A %A %A %A %A %A %A %A %A %A %A %A %A %A %A %A", 9, u"(nothing)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Format(row.locale, row.format, row.hour), row.expected);
  }
}

TEST(CrtLocale, LocalTimeRefusesWhatItCannotRead) {
  struct tm out = {};
  EXPECT_NE(_localtime64_s(&out, nullptr), 0);
  const __time64_t negative = -1;
  EXPECT_NE(_localtime64_s(&out, &negative), 0);
  // Noon UTC on 15 July 2026. The middle of the year keeps tm_year at 126 in any time zone.
  const __time64_t noon = 1784116800;
  EXPECT_EQ(_localtime64_s(&out, &noon), 0);
  EXPECT_EQ(out.tm_year, 126);
}

}  // namespace
