// The C runtime's named locales, as far as time formatting needs them: each of the nine
// names has its own month and day names, written here, so results are the same on every
// machine whatever locales the system has installed.

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "win32/WideCrt.h"

// One row of the locale table and also the object behind a _locale_t. _create_locale finds a row
// by name and hands out a heap copy, _wcsftime_l reads the names from it, and _free_locale deletes
// it. The strings are literals that outlive each copy, so copying the pointers is enough. The
// months are indexed by tm_mon and the days by tm_wday.
struct CrtLocale {
  const char* name;
  std::array<const char16_t*, 12> months;
  std::array<const char16_t*, 7> days;  // Sunday first
  const char16_t* am;                   // null: the C library's own mark
  const char16_t* pm;
  bool shortIsFull;  // abbreviations are the full names (Chinese)
};

namespace {

using Months = std::array<const char16_t*, 12>;
using Days = std::array<const char16_t*, 7>;

// Names two locales share.
constexpr Months kChineseMonths = {u"一月", u"二月", u"三月", u"四月", u"五月",   u"六月",
                                   u"七月", u"八月", u"九月", u"十月", u"十一月", u"十二月"};
constexpr Days kChineseDays = {u"星期日", u"星期一", u"星期二", u"星期三",
                               u"星期四", u"星期五", u"星期六"};
constexpr Months kFrenchMonths = {u"janvier",   u"février", u"mars",     u"avril",
                                  u"mai",       u"juin",    u"juillet",  u"août",
                                  u"septembre", u"octobre", u"novembre", u"décembre"};
constexpr Days kFrenchDays = {u"dimanche", u"lundi",    u"mardi", u"mercredi",
                              u"jeudi",    u"vendredi", u"samedi"};

// The names must be written in lower case, because EqualNoCase folds its first argument and
// compares it with these as they stand. The two marks of a row are either both set or both null;
// _wcsftime_l tests am alone before it uses either.
const CrtLocale kCrtLocales[] = {
    {"english",
     {u"January", u"February", u"March", u"April", u"May", u"June", u"July", u"August",
      u"September", u"October", u"November", u"December"},
     {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"},
     nullptr,
     nullptr,
     false},
    {"chinese-simplified", kChineseMonths, kChineseDays, u"上午", u"下午", true},
    {"chinese-traditional", kChineseMonths, kChineseDays, u"上午", u"下午", true},
    {"italian",
     {u"gennaio", u"febbraio", u"marzo", u"aprile", u"maggio", u"giugno", u"luglio", u"agosto",
      u"settembre", u"ottobre", u"novembre", u"dicembre"},
     {u"domenica", u"lunedì", u"martedì", u"mercoledì", u"giovedì", u"venerdì", u"sabato"},
     nullptr,
     nullptr,
     false},
    {"french", kFrenchMonths, kFrenchDays, nullptr, nullptr, false},
    {"german",
     {u"Januar", u"Februar", u"März", u"April", u"Mai", u"Juni", u"Juli", u"August", u"September",
      u"Oktober", u"November", u"Dezember"},
     {u"Sonntag", u"Montag", u"Dienstag", u"Mittwoch", u"Donnerstag", u"Freitag", u"Samstag"},
     nullptr,
     nullptr,
     false},
    {"spanish",
     {u"enero", u"febrero", u"marzo", u"abril", u"mayo", u"junio", u"julio", u"agosto",
      u"septiembre", u"octubre", u"noviembre", u"diciembre"},
     {u"domingo", u"lunes", u"martes", u"miércoles", u"jueves", u"viernes", u"sábado"},
     nullptr,
     nullptr,
     false},
    {"polish",
     {u"styczeń", u"luty", u"marzec", u"kwiecień", u"maj", u"czerwiec", u"lipiec", u"sierpień",
      u"wrzesień", u"październik", u"listopad", u"grudzień"},
     {u"niedziela", u"poniedziałek", u"wtorek", u"środa", u"czwartek", u"piątek", u"sobota"},
     nullptr,
     nullptr,
     false},
    {"french-canadian", kFrenchMonths, kFrenchDays, nullptr, nullptr, false},
};

// Compares without regard to case for ASCII letters, folding "a" alone: "French" matches "french",
// but an upper-case letter in "b" would match nothing.
bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

// The name as the format writes it: a "%" in it is doubled so that wcsftime keeps it.
std::u16string Literal(std::u16string_view text) {
  std::u16string out;
  for (char16_t c : text) {
    out += c;
    if (c == u'%') out += u'%';
  }
  return out;
}

// The cut comes before the doubling in Literal, so a doubled "%" can never be split. It counts
// UTF-16 units: "février" becomes "fév", while the Chinese names are kept whole.
std::u16string Short(const CrtLocale& locale, const char16_t* full) {
  std::u16string_view name(full);
  return Literal(locale.shortIsFull ? name : name.substr(0, 3));
}

}  // namespace

_locale_t _create_locale(int, const char* name) {
  // The category argument is ignored. A null or unknown name gives null, and _wcsftime_l answers a
  // null locale with plain wcsftime.
  if (!name) return nullptr;
  for (const CrtLocale& locale : kCrtLocales) {
    // The caller gets its own copy, so _free_locale can delete it without touching the constant
    // table.
    if (EqualNoCase(name, locale.name)) return new CrtLocale(locale);
  }
  return nullptr;
}

void _free_locale(_locale_t locale) { delete locale; }

size_t _wcsftime_l(WCHAR* buffer, size_t size, const WCHAR* format, const struct tm* time,
                   _locale_t locale) {
  if (!locale || !format || !time) return wcsftime(buffer, size, format, time);
  // The two fields index arrays of 12 and 7 entries, so they are tested first. One out of range
  // yields an empty name and the rest of the format is still written.
  const bool monthValid = time->tm_mon >= 0 && time->tm_mon < 12;
  const bool dayValid = time->tm_wday >= 0 && time->tm_wday < 7;
  // The names are written into the format before the C library sees it; every other
  // conversion is left to wcsftime.
  std::u16string converted;
  for (const WCHAR* p = format; *p; ++p) {
    // Ordinary characters are copied, and so is a "%" that ends the format, since no conversion
    // letter follows it.
    if (p[0] != u'%' || p[1] == 0) {
      converted += *p;
      continue;
    }
    const WCHAR* spec = p + 1;
    const char16_t* month = monthValid ? locale->months[time->tm_mon] : u"";
    const char16_t* day = dayValid ? locale->days[time->tm_wday] : u"";
    std::u16string prefix = u"%";
    if (*spec == u'#') {
      // The day number, year and clock time stay as conversions for wcsftime. For Sunday 3 March
      // in English, "%#x" becomes "Sunday, March %#d, %Y", and "%#c" adds the time after that.
      if (spec[1] == u'x' || spec[1] == u'c') {
        // The long date, with this locale's names.
        converted += Literal(day) + u", " + Literal(month) + u" %#d, %Y";
        if (spec[1] == u'c') converted += u" %H:%M:%S";
        // p is left on the last character used, because the loop's own ++p steps past it.
        p = spec + 1;
        continue;
      }
      prefix = u"%#";
      ++spec;
      // A format that ends in "%#" has no letter to convert, so the loop stops and the two
      // characters are dropped.
      if (*spec == 0) break;
    }
    switch (*spec) {
      case u'A': converted += Literal(day); break;
      // The name is shortened only when the weekday is valid; otherwise the conversion adds
      // nothing.
      case u'a': converted += dayValid ? Short(*locale, day) : u""; break;
      case u'B': converted += Literal(month); break;
      case u'b':
      case u'h': converted += monthValid ? Short(*locale, month) : u""; break;
      case u'p':
        // Hours 0 to 11 take the first mark and 12 to 23 the second. With no marks of its own the
        // locale passes "%p" on, with its "#" if it had one.
        if (locale->am) {
          converted += Literal(time->tm_hour < 12 ? locale->am : locale->pm);
        } else {
          converted += prefix + u'p';
        }
        break;
      default:
        // The pair is copied whole, which also keeps "%%" together: in "%%A" both signs are taken
        // here, and the "A" that follows is ordinary text, not a weekday.
        converted += prefix;
        converted += *spec;
        break;
    }
    p = spec;
  }
  // Size, terminator and the result for a short buffer are left to wcsftime, which sees the names
  // as literal text.
  return wcsftime(buffer, size, converted.c_str(), time);
}

errno_t _localtime64_s(struct tm* out, const __time64_t* time) {
  // Times before 1970 are negative and are refused with EINVAL before out is touched.
  if (!out || !time || *time < 0) return EINVAL;
  const time_t seconds = static_cast<time_t>(*time);
  if (!localtime_r(&seconds, out)) return EINVAL;
  return 0;
}

__time64_t _mktime64(struct tm* time) {
  if (!time) return -1;
  // mktime normalizes the fields it is given, turning 32 January into 1 February. It works on a
  // copy, so the caller's struct changes only when the call succeeds.
  struct tm fields = *time;
  const time_t seconds = mktime(&fields);
  // A result of -1 is mktime's failure mark, and other times before 1970 are refused as well, in
  // line with _localtime64_s.
  if (seconds == static_cast<time_t>(-1) || seconds < 0) return -1;
  *time = fields;
  return static_cast<__time64_t>(seconds);
}
