// Dates written out in the forms of the three UI languages, from tables of our own, so the
// text is the same on every machine.

#include <ctime>
#include <string>

#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/WinUser.h"

namespace {

constexpr const char16_t* kDfMonths[12] = {u"January",   u"February", u"March",    u"April",
                                           u"May",       u"June",     u"July",     u"August",
                                           u"September", u"October",  u"November", u"December"};
// Sunday comes first, to match the 0 to 6 that DfWeekday returns.
constexpr const char16_t* kDfDays[7] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                        u"Thursday", u"Friday", u"Saturday"};

// 2024 and 2000 are leap years; 1900 is not, as it divides by 100 but not by 400.
bool DfLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Checks the date fields before they are used as table indexes. wDayOfWeek is not looked at, since
// the long form works out the weekday from the date. 29 February passes in 2024 and fails in 2023.
bool DfValid(const SYSTEMTIME& d) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (d.wYear < 1601 || d.wYear > 30827 || d.wMonth < 1 || d.wMonth > 12 || d.wDay < 1)
    return false;
  return d.wDay <= kDays[d.wMonth - 1] + (d.wMonth == 2 && DfLeap(d.wYear) ? 1 : 0);
}

// 0 Sunday to 6 Saturday (days from the civil calendar's epoch).
int DfWeekday(int y, int m, int d) {
  // The year is counted from March, so a leap day falls at its end and month lengths follow one
  // formula. January and February therefore belong to the year before: 29 February 2024 is handled
  // as year 2023, era 5, year 23 of the era.
  y -= m <= 2;
  const int era = y / 400;
  const int yoe = y - era * 400;
  // Day of the March-based year, from 0. For 29 February it is (153 * 11 + 2) / 5 + 28 = 337 + 28
  // = 365.
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const long days = long(era) * 146097 + doe - 719468;  // 1970-01-01 was a Thursday
  // Day 0 is a Thursday, hence the 4. The 7 keeps the sum from going negative for dates before
  // 1970, whose remainder can be as low as -6. For 29 February 2024 days is 19782, which divides
  // by 7 exactly, so the result is 4, Thursday.
  return int(((days % 7) + 7 + 4) % 7);
}

// Copies the text with its terminator as the NLS calls do; 0 with the last error set when
// the buffer is short.
int DfCopy(const std::u16string& text, LPWSTR out, int cch) {
  const int needed = int(text.size()) + 1;
  // A size of 0 asks for the length and writes nothing, so a null buffer is fine here. "3/5/2024"
  // answers 9: eight characters and the terminator.
  if (cch == 0) return needed;
  if (cch < needed) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  for (size_t i = 0; i < text.size(); ++i) out[i] = WCHAR(text[i]);
  out[text.size()] = 0;
  return needed;
}

std::u16string DfNumber(int n) {
  std::u16string s;
  for (char c : std::to_string(n)) s += char16_t(c);
  return s;
}

}  // namespace

int GetDateFormatW(LCID Locale, DWORD dwFlags, const SYSTEMTIME* lpDate, LPCWSTR lpFormat,
                   LPWSTR lpDateStr, int cchDate) {
  if (Locale == LOCALE_USER_DEFAULT || Locale == 0) Locale = GetUserDefaultUILanguage();
  // A null date is today's, as the documentation says: the local date of the clock.
  SYSTEMTIME today = {};
  if (!lpDate) {
    // The clock gives milliseconds and localtime_r wants seconds. If the conversion fails, today
    // stays all zero and DfValid refuses it below.
    const time_t now = static_cast<time_t>(pt::ClockWallMs() / 1000);
    struct tm local = {};
    if (localtime_r(&now, &local)) {
      today.wYear = static_cast<WORD>(local.tm_year + 1900);
      today.wMonth = static_cast<WORD>(local.tm_mon + 1);
      today.wDay = static_cast<WORD>(local.tm_mday);
      today.wDayOfWeek = static_cast<WORD>(local.tm_wday);
    }
    lpDate = &today;
  }
  // The low 16 bits hold the language; the bits above them select a sort order, which does not
  // matter here.
  const LCID language = Locale & 0xFFFF;
  const bool english = language == 1033;
  const bool chinese = language == 2052 || language == 1028 || language == 3076;
  const bool longForm = dwFlags == DATE_LONGDATE;
  // Picture strings and flag combinations are refused, not approximated: dwFlags must equal one of
  // the three forms exactly. This test must come before the text is built, because wMonth - 1
  // indexes the month table.
  if (lpFormat || (!english && !chinese) ||
      (dwFlags != DATE_LONGDATE && dwFlags != DATE_SHORTDATE && dwFlags != DATE_YEARMONTH) ||
      !DfValid(*lpDate) || cchDate < 0 || (cchDate > 0 && !lpDateStr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::u16string y = DfNumber(lpDate->wYear), m = DfNumber(lpDate->wMonth),
                       d = DfNumber(lpDate->wDay);
  std::u16string text;
  // For 5 March 2024 English gives "March 2024", "Tuesday, March 5, 2024" or "3/5/2024", and
  // Chinese gives "2024年3月", "2024年3月5日" or "2024/3/5". Numbers are not padded with zeros.
  if (dwFlags == DATE_YEARMONTH)
    text =
        english ? std::u16string(kDfMonths[lpDate->wMonth - 1]) + u" " + y : y + u"年" + m + u"月";
  else if (english && longForm)
    text = std::u16string(kDfDays[DfWeekday(lpDate->wYear, lpDate->wMonth, lpDate->wDay)]) + u", " +
           kDfMonths[lpDate->wMonth - 1] + u" " + d + u", " + y;
  else if (english) text = m + u"/" + d + u"/" + y;
  else if (longForm) text = y + u"年" + m + u"月" + d + u"日";
  else text = y + u"/" + m + u"/" + d;
  return DfCopy(text, lpDateStr, cchDate);
}

int GetTimeFormatW(LCID Locale, DWORD dwFlags, const SYSTEMTIME* lpTime, LPCWSTR lpFormat,
                   LPWSTR lpTimeStr, int cchTime) {
  if (Locale == LOCALE_USER_DEFAULT || Locale == 0) Locale = GetUserDefaultUILanguage();
  SYSTEMTIME now = {};
  if (!lpTime) {
    const time_t seconds = static_cast<time_t>(pt::ClockWallMs() / 1000);
    struct tm local = {};
    if (localtime_r(&seconds, &local)) {
      now.wHour = static_cast<WORD>(local.tm_hour);
      now.wMinute = static_cast<WORD>(local.tm_min);
    }
    lpTime = &now;
  }
  const LCID language = Locale & 0xFFFF;
  // TIME_NOSECONDS is the one form supported, so wSecond is never read or checked.
  if (lpFormat || (language != 1033 && language != 2052 && language != 3076) ||
      dwFlags != TIME_NOSECONDS || lpTime->wHour > 23 || lpTime->wMinute > 59 || cchTime < 0 ||
      (cchTime > 0 && !lpTimeStr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const int hour = lpTime->wHour;
  // The twelve-hour clock has no 0: hours 0 and 12 both show as 12, and 13 shows as 1.
  const int twelve = hour % 12 == 0 ? 12 : hour % 12;
  std::u16string minute = DfNumber(lpTime->wMinute);
  if (minute.size() < 2) minute.insert(minute.begin(), u'0');
  std::u16string text;
  // Five past midnight is "12:05 AM", "0:05" or "上午 12:05", depending on the language; the middle
  // form uses the 24-hour clock.
  if (language == 1033) text = DfNumber(twelve) + u":" + minute + (hour < 12 ? u" AM" : u" PM");
  else if (language == 2052) text = DfNumber(hour) + u":" + minute;
  else text = std::u16string(hour < 12 ? u"上午 " : u"下午 ") + DfNumber(twelve) + u":" + minute;
  return DfCopy(text, lpTimeStr, cchTime);
}

int GetLocaleInfoW(LCID Locale, LCTYPE LCType, LPWSTR lpLCData, int cchData) {
  static constexpr const char16_t* kEnglish[7] = {u"Mo", u"Tu", u"We", u"Th", u"Fr", u"Sa", u"Su"};
  static constexpr const char16_t* kChinese[7] = {u"一", u"二", u"三", u"四", u"五", u"六", u"日"};
  if (Locale == LOCALE_USER_DEFAULT || Locale == 0) Locale = GetUserDefaultUILanguage();
  const LCID language = Locale & 0xFFFF;
  const bool english = language == 1033;
  const bool chinese = language == 2052 || language == 1028 || language == 3076;
  // Only the shortest day names are answered. The range test keeps the index below within 0 to 6,
  // where 0 is Monday, unlike kDfDays, which starts on Sunday.
  if ((!english && !chinese) || LCType < LOCALE_SSHORTESTDAYNAME1 ||
      LCType > LOCALE_SSHORTESTDAYNAME7 || cchData < 0 || (cchData > 0 && !lpLCData)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const int day = int(LCType - LOCALE_SSHORTESTDAYNAME1);
  return DfCopy(english ? kEnglish[day] : kChinese[day], lpLCData, cchData);
}
