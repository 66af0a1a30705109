// Conversions between the packed archive date and time, local and universal file times.
#include <ctime>

#include "win32/WinBase.h"
#include "win32/WinCore.h"

namespace {

// Both conversions end in StoreTicks, which splits a count of 100 ns ticks since 1601 into two
// halves. A packed date and time is split into fields, checked, counted in days from 1970 and
// shifted to 1601, with no time zone applied. A local file time is broken into calendar fields,
// which mktime reads in the process's zone. Bad input sets the last error and leaves the output
// untouched.
constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kEpochSeconds = 11644473600;  // 1601-01-01 to 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years run from March here, so January and February count with the year before and a leap day
  // comes last.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // March is month 0: 1 April gives (153 * 1 + 2) / 5 = 31 days.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01 the era is 4 and doe is 135080: 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void StoreTicks(int64_t ticks, LPFILETIME out) {
  out->dwLowDateTime = static_cast<DWORD>(static_cast<uint64_t>(ticks) & 0xFFFFFFFFu);
  out->dwHighDateTime = static_cast<DWORD>(static_cast<uint64_t>(ticks) >> 32);
}

}  // namespace

BOOL DosDateTimeToFileTime(WORD wFatDate, WORD wFatTime, LPFILETIME lpFileTime) {
  unsigned day = wFatDate & 0x1F, month = (wFatDate >> 5) & 0x0F;
  unsigned year = 1980 + (wFatDate >> 9);
  // Seconds are packed in steps of two, so the five bits can reach 62 and need the range check
  // below.
  unsigned second = (wFatTime & 0x1F) * 2, minute = (wFatTime >> 5) & 0x3F;
  unsigned hour = wFatTime >> 11;
  if (!lpFileTime || day == 0 || month == 0 || month > 12 || hour > 23 || minute > 59 ||
      second > 59) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // A day past the month's end (31 February) is invalid as well.
  int64_t days = DaysFromCivil(year, month, day);
  unsigned nextMonth = month == 12 ? 1 : month + 1;
  // DaysFromCivil runs on past the month's end: 31 February 2023 counts as 3 March, which is not
  // before 1 March.
  if (days >= DaysFromCivil(month == 12 ? year + 1 : year, nextMonth, 1)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second + kEpochSeconds;
  StoreTicks(seconds * kTicksPerSecond, lpFileTime);
  return TRUE;
}

BOOL LocalFileTimeToFileTime(const FILETIME* lpLocalFileTime, LPFILETIME lpFileTime) {
  if (!lpLocalFileTime || !lpFileTime) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  int64_t ticks =
      static_cast<int64_t>((static_cast<uint64_t>(lpLocalFileTime->dwHighDateTime) << 32) |
                           lpLocalFileTime->dwLowDateTime);
  int64_t seconds = ticks / kTicksPerSecond - kEpochSeconds;
  // time_t holds whole seconds, so the fraction is set aside and added back after the zone shift.
  int64_t rest = ticks % kTicksPerSecond;
  time_t local = static_cast<time_t>(seconds);
  struct tm fields;
  // gmtime_r applies no zone, so the fields keep the wall-clock reading.
  if (!gmtime_r(&local, &fields)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The fields read as a wall-clock time of the process's zone give the universal instant.
  fields.tm_isdst = -1;
  time_t universal = mktime(&fields);
  if (universal == static_cast<time_t>(-1) && seconds != -1) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  StoreTicks((static_cast<int64_t>(universal) + kEpochSeconds) * kTicksPerSecond + rest,
             lpFileTime);
  return TRUE;
}
