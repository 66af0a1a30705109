#include "meetings/Iso8601Time.h"

#include <cstdio>
#include <string>

namespace {

// Days from 1970-01-01 to the date; a day past the month's end runs on into the next
// month, as the C library's time conversion does.
long long IsoDaysFromCivil(long long year, unsigned month, unsigned day) {
  year -= month <= 2;
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(year - era * 400);
  const unsigned doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

constexpr int kIsoMaxOffsetMinutes = 14 * 60;

}  // namespace

bool ParseIso8601Time(const WCHAR* text, LONGLONG& seconds) {
  if (!text) return false;
  // The calendar's texts are ASCII; anything else cannot match the digits anyway.
  std::string narrow;
  for (const WCHAR* p = text; *p; ++p) narrow.push_back(*p < 0x80 ? static_cast<char>(*p) : '?');

  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int offsetHours = 0, offsetMinutes = 0;
  char sign = 0;
  std::sscanf(narrow.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%2d:%2d", &year, &month, &day, &hour,
              &minute, &second, &sign, &offsetHours, &offsetMinutes);

  if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1970) return false;
  // A time of day or offset out of range would move the instant by hours or days.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
  long long offset = 0;
  if (sign == '+' || sign == '-') {
    if (offsetHours < 0 || offsetMinutes < 0 || offsetMinutes > 59) return false;
    const int total = offsetHours * 60 + offsetMinutes;
    if (total > kIsoMaxOffsetMinutes) return false;
    offset = (sign == '+' ? -1LL : 1LL) * total * 60;
  }

  const long long days =
      IsoDaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  seconds = days * 86400 + hour * 3600LL + minute * 60LL + second + offset;
  return true;
}
