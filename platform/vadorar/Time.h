#pragma once
// Time of the common library, all read from the one clock (real, or the manual clock of
// the tests): Vrel::Time counts microseconds since 1970, CTime whole seconds.

#include <cstdint>
#include <ctime>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace Vrel {

class Time {
 public:
  static constexpr int64_t kUnset = -1;
  static constexpr int64_t kOneDay = INT64_C(86400000000);

  static int64_t Now();    // microseconds since 1970
  static int64_t NowMs();  // milliseconds since 1970
  static int64_t FromMs(int64_t ms) { return ms * 1000; }
  static int64_t ToMs(int64_t us) { return us / 1000; }
  static int64_t ToTimeT(int64_t us) { return us / 1000000; }

  // The same clock as Now, under the names the chat services use.
  static int64_t MM_Now() { return Now(); }
  // The server's clock: the one clock plus the offset the host learnt from its server.
  static int64_t MM_Svr_Now();
  static void SetServerOffset(int64_t us);

  // A time broken into local fields and rebuilt from them (month 1-12, day 1-31).
  struct LocalFields {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
  };
  // False when the time cannot be represented.
  static bool ToLocalFields(int64_t us, LocalFields& fields);
  // The local time of the fields (daylight saving as the zone has it then); kUnset when the
  // fields name no time. A field past its range carries into the next larger one, as the C
  // library's mktime does (hour 25 is one o'clock of the next day).
  static int64_t FromLocalFields(const LocalFields& fields);
};

class CTime {
 public:
  CTime() = default;  // the empty value, 0
  explicit CTime(int64_t seconds) : m_seconds(seconds) {}

  static CTime GetCurrentTime();
  static DWORD GetTickCount();  // milliseconds of the one clock's tick count

  int64_t GetTime() const { return m_seconds; }
  bool IsEmpty() const { return m_seconds == 0; }
  // Local broken-down time; false when the value can't be represented.
  bool GetLocalTm(struct tm* out) const;
  // strftime-style in local time, "%#" flags included; at most 255 characters.
  CStringW Format(const WCHAR* fmt) const;

  friend auto operator<=>(const CTime&, const CTime&) = default;

 private:
  int64_t m_seconds = 0;
};

}  // namespace Vrel
