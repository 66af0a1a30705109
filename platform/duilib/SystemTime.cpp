#include "duilib/SystemTime.h"

#include <ctime>

#include "win32/WinUser.h"

namespace DuiLib {

CSystemTime::CSystemTime() : SYSTEMTIME{} {}

CSystemTime::CSystemTime(const SYSTEMTIME& time) : SYSTEMTIME(time) {}

void CSystemTime::SetToday() {
  const int64_t ms = pt::ClockWallMs();
  const time_t seconds = static_cast<time_t>(ms / 1000);
  struct tm local {};
  if (!localtime_r(&seconds, &local)) return;
  wYear = static_cast<WORD>(local.tm_year + 1900);
  wMonth = static_cast<WORD>(local.tm_mon + 1);
  wDayOfWeek = static_cast<WORD>(local.tm_wday);
  wDay = static_cast<WORD>(local.tm_mday);
  wHour = static_cast<WORD>(local.tm_hour);
  wMinute = static_cast<WORD>(local.tm_min);
  wSecond = static_cast<WORD>(local.tm_sec);
  wMilliseconds = static_cast<WORD>(ms % 1000);
}

}  // namespace DuiLib
