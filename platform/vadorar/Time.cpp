#include "vadorar/Time.h"

#include <atomic>

#include "win32/Win32.h"

namespace Vrel {

int64_t Time::Now() { return pt::ClockWallMs() * 1000; }
int64_t Time::NowMs() { return pt::ClockWallMs(); }

namespace {
std::atomic<int64_t> g_serverOffset{0};
}  // namespace

int64_t Time::MM_Svr_Now() { return Now() + g_serverOffset.load(); }
void Time::SetServerOffset(int64_t us) { g_serverOffset.store(us); }

bool Time::ToLocalFields(int64_t us, LocalFields& fields) {
  int64_t seconds = us / 1000000;
  int64_t rest = us % 1000000;
  if (rest < 0) {
    rest += 1000000;
    --seconds;
  }
  time_t t = static_cast<time_t>(seconds);
  struct tm tmv {};
  if (!localtime_r(&t, &tmv)) return false;
  fields.year = tmv.tm_year + 1900;
  fields.month = tmv.tm_mon + 1;
  fields.day = tmv.tm_mday;
  fields.hour = tmv.tm_hour;
  fields.minute = tmv.tm_min;
  fields.second = tmv.tm_sec;
  fields.millisecond = static_cast<int>(rest / 1000);
  return true;
}

int64_t Time::FromLocalFields(const LocalFields& fields) {
  struct tm tmv {};
  tmv.tm_year = fields.year - 1900;
  tmv.tm_mon = fields.month - 1;
  tmv.tm_mday = fields.day;
  tmv.tm_hour = fields.hour;
  tmv.tm_min = fields.minute;
  tmv.tm_sec = fields.second;
  tmv.tm_isdst = -1;
  const time_t t = mktime(&tmv);
  if (t == static_cast<time_t>(-1)) return kUnset;
  return static_cast<int64_t>(t) * 1000000 + static_cast<int64_t>(fields.millisecond) * 1000;
}

CTime CTime::GetCurrentTime() { return CTime(pt::ClockWallMs() / 1000); }
DWORD CTime::GetTickCount() { return ::GetTickCount(); }

bool CTime::GetLocalTm(struct tm* out) const {
  if (!out) return false;
  time_t t = static_cast<time_t>(m_seconds);
  return localtime_r(&t, out) != nullptr;
}

CStringW CTime::Format(const WCHAR* fmt) const {
  struct tm tmv {};
  if (!fmt || !GetLocalTm(&tmv)) return CStringW();
  WCHAR buf[256] = {};
  size_t n = wcsftime(buf, 256, fmt, &tmv);
  return CStringW(buf, int(n));
}

}  // namespace Vrel
