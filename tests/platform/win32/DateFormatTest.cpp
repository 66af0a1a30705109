// Dates in the UI languages' long and short forms, the weekday from the date, and the
// buffer rules.

#include <gtest/gtest.h>

#include <string>

#include "win32/Win32.h"

namespace {

// Builds the date without checking it, so that the refusal test can also make days and months that
// do not exist.
SYSTEMTIME Day(WORD y, WORD m, WORD d) {
  SYSTEMTIME t = {};
  t.wYear = y;
  t.wMonth = m;
  t.wDay = d;
  t.wDayOfWeek = 6;  // wrong on purpose: the weekday comes from the date
  return t;
}

TEST(DateFormat, LongAndShortFormsByLanguage) {
  // The language is a numeric locale id: the rows for 1033 expect English, those for 2052, 3076
  // and 1028 Chinese. The Chinese long dates have no weekday, so only the English ones prove that
  // the wrong wDayOfWeek is ignored.
  struct Row {
    LCID language;
    DWORD flags;
    SYSTEMTIME date;
    const char16_t* want;
  } rows[] = {
      {1033, DATE_LONGDATE, Day(2026, 1, 5), u"Monday, January 5, 2026"},
      {1033, DATE_LONGDATE, Day(2024, 2, 29), u"Thursday, February 29, 2024"},
      {1033, DATE_LONGDATE, Day(2000, 12, 31), u"Sunday, December 31, 2000"},
      {1033, DATE_SHORTDATE, Day(2026, 1, 5), u"1/5/2026"},
      {2052, DATE_LONGDATE, Day(2026, 1, 5), u"2026年1月5日"},
      {3076, DATE_LONGDATE, Day(2026, 11, 25), u"2026年11月25日"},
      {2052, DATE_SHORTDATE, Day(2026, 1, 5), u"2026/1/5"},
      {1033, DATE_YEARMONTH, Day(2026, 12, 31), u"December 2026"},
      {1028, DATE_YEARMONTH, Day(2026, 1, 5), u"2026年1月"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.language));
    WCHAR buffer[128] = {};
    const int n = GetDateFormatW(row.language, row.flags, &row.date, nullptr, buffer, 128);
    EXPECT_EQ(std::u16string(buffer), row.want);
    // The result counts the closing null: "1/5/2026" has 8 characters and answers 9.
    EXPECT_EQ(n, int(std::u16string(row.want).size()) + 1);
  }
}

TEST(DateFormat, RefusesWhatItCannotWrite) {
  const SYSTEMTIME day = Day(2026, 1, 5);
  // "Monday, January 5, 2026" has 23 characters, and the null makes 24. The same text is then
  // refused for a buffer of 8.
  EXPECT_EQ(GetDateFormatW(1033, DATE_LONGDATE, &day, nullptr, nullptr, 0), 24)
      << "a count of 0 asks for the length";
  WCHAR small[8];
  EXPECT_EQ(GetDateFormatW(1033, DATE_LONGDATE, &day, nullptr, small, 8), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
  WCHAR buffer[64];
  // In turn: 29 February in a year that is no leap year, month 13, the 31st of a month with 30
  // days, and day 0.
  const SYSTEMTIME bad[] = {Day(2025, 2, 29), Day(2026, 13, 1), Day(2026, 4, 31), Day(2026, 1, 0)};
  for (const SYSTEMTIME& b : bad)
    EXPECT_EQ(GetDateFormatW(1033, DATE_LONGDATE, &b, nullptr, buffer, 64), 0);
  // A valid date is not enough: a language outside the supported ones is refused too.
  EXPECT_EQ(GetDateFormatW(1036, DATE_LONGDATE, &day, nullptr, buffer, 64), 0);
  // No date is today's.
  EXPECT_GT(GetDateFormatW(1033, DATE_LONGDATE, nullptr, nullptr, buffer, 64), 0);
  // The long and short forms exclude each other, so asking for both is an invalid parameter and
  // neither one wins.
  EXPECT_EQ(GetDateFormatW(1033, DATE_LONGDATE | DATE_SHORTDATE, &day, nullptr, buffer, 64), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  // The user default is the UI language.
  EXPECT_GT(GetDateFormatW(LOCALE_USER_DEFAULT, DATE_LONGDATE, &day, nullptr, buffer, 64), 0);
}

TEST(DateFormat, ShortestWeekdayNamesFromMonday) {
  // Item 1 is Monday and item 7 Sunday, unlike wDayOfWeek, where Sunday is 0.
  struct Row {
    LCID language;
    LCTYPE item;
    const char16_t* want;
  } rows[] = {
      {1033, LOCALE_SSHORTESTDAYNAME1, u"Mo"},
      {1033, LOCALE_SSHORTESTDAYNAME7, u"Su"},
      {2052, LOCALE_SSHORTESTDAYNAME1, u"一"},
      {3076, LOCALE_SSHORTESTDAYNAME7, u"日"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.language));
    WCHAR buffer[16] = {};
    EXPECT_EQ(GetLocaleInfoW(row.language, row.item, buffer, 16),
              int(std::u16string(row.want).size()) + 1);
    EXPECT_EQ(std::u16string(buffer), row.want);
  }
  WCHAR buffer[16];
  // "Mo" and its null need 3 places, so the buffer of 2 in the next call is one too short.
  EXPECT_EQ(GetLocaleInfoW(1033, LOCALE_SSHORTESTDAYNAME1, nullptr, 0), 3);
  EXPECT_EQ(GetLocaleInfoW(1033, LOCALE_SSHORTESTDAYNAME1, buffer, 2), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
  // One past Sunday's item is refused, so the range of day names ends there.
  EXPECT_EQ(GetLocaleInfoW(1033, LOCALE_SSHORTESTDAYNAME7 + 1, buffer, 16), 0);
  EXPECT_EQ(GetLocaleInfoW(1036, LOCALE_SSHORTESTDAYNAME1, buffer, 16), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

}  // namespace
