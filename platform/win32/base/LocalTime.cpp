// The local date and time of the one clock, as a SYSTEMTIME.

#include <ctime>

#include "win32/WinBase.h"
#include "win32/WinUser.h"

void GetLocalTime(LPSYSTEMTIME lpSystemTime) {
  if (!lpSystemTime) return;
  const int64_t ms = pt::ClockWallMs();
  const time_t seconds = static_cast<time_t>(ms / 1000);
  struct tm local {};
  *lpSystemTime = SYSTEMTIME{};
  if (!localtime_r(&seconds, &local)) return;
  lpSystemTime->wYear = static_cast<WORD>(local.tm_year + 1900);
  lpSystemTime->wMonth = static_cast<WORD>(local.tm_mon + 1);
  lpSystemTime->wDayOfWeek = static_cast<WORD>(local.tm_wday);
  lpSystemTime->wDay = static_cast<WORD>(local.tm_mday);
  lpSystemTime->wHour = static_cast<WORD>(local.tm_hour);
  lpSystemTime->wMinute = static_cast<WORD>(local.tm_min);
  lpSystemTime->wSecond = static_cast<WORD>(local.tm_sec);
  lpSystemTime->wMilliseconds = static_cast<WORD>(ms % 1000);
}
