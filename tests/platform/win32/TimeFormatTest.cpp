// Times without seconds in the UI languages' forms, noon and midnight on the twelve-hour
// clock, and the buffer rules.

#include <gtest/gtest.h>

#include <string>

#include "win32/Win32.h"

namespace {

// Formats times with GetTimeFormatW and compares both the text and the returned length, then tries
// buffers and arguments the call must refuse. The rows get their times from this helper, which
// fixes the date and leaves hour and minute unchecked, so a row can also hold an invalid time. The
// second is nonzero so that a leaked seconds field would show in the text.
SYSTEMTIME At(WORD hour, WORD minute) {
  SYSTEMTIME t = {};
  t.wYear = 2026;
  t.wMonth = 3;
  t.wDay = 9;
  t.wHour = hour;
  t.wMinute = minute;
  t.wSecond = 42;  // never shown
  return t;
}

TEST(TimeFormat, NoSecondsByLanguage) {
  struct Row {
    const char* name;
    LCID language;
    SYSTEMTIME time;
    const char16_t* want;
  } rows[] = {
      {"en afternoon", 1033, At(15, 7), u"3:07 PM"},
      {"en midnight", 1033, At(0, 0), u"12:00 AM"},
      {"en noon", 1033, At(12, 30), u"12:30 PM"},
      {"zh-CN 24h", 2052, At(15, 7), u"15:07"},
      {"zh-CN midnight", 2052, At(0, 5), u"0:05"},
      {"zh-HK morning", 3076, At(9, 45), u"上午 9:45"},
      {"zh-HK afternoon", 3076, At(23, 59), u"下午 11:59"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WCHAR buffer[64] = {};
    const int n = GetTimeFormatW(row.language, TIME_NOSECONDS, &row.time, nullptr, buffer, 64);
    EXPECT_EQ(std::u16string(buffer), row.want);
    // The count includes the terminating zero: "3:07 PM" is 7 units, so the call returns 8.
    EXPECT_EQ(n, int(std::u16string(row.want).size()) + 1);
  }
}

TEST(TimeFormat, BufferAndParameterRules) {
  const SYSTEMTIME t = At(15, 7);
  // A null buffer of size 0 only measures.
  EXPECT_EQ(GetTimeFormatW(1033, TIME_NOSECONDS, &t, nullptr, nullptr, 0), 8);
  // Seven units hold the text but not its zero, so the call must fail instead of cutting.
  WCHAR small[7] = {};
  SetLastError(0);
  EXPECT_EQ(GetTimeFormatW(1033, TIME_NOSECONDS, &t, nullptr, small, 7), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
  struct Bad {
    const char* name;
    LCID language;
    DWORD flags;
    SYSTEMTIME time;
  } bad[] = {
      {"other language", 1031, TIME_NOSECONDS, t},
      {"with seconds", 1033, 0, t},
      {"hour 24", 1033, TIME_NOSECONDS, At(24, 0)},
      {"minute 60", 2052, TIME_NOSECONDS, At(10, 60)},
  };
  for (const Bad& row : bad) {
    SCOPED_TRACE(row.name);
    WCHAR buffer[64] = {};
    // Cleared so that an earlier failure's code cannot pass the check below.
    SetLastError(0);
    EXPECT_EQ(GetTimeFormatW(row.language, row.flags, &row.time, nullptr, buffer, 64), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  }
}

}  // namespace
