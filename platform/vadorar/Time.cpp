#include "vadorar/Time.h"

#include "win32/Win32.h"

namespace Vrel {

int64_t Time::Now() { return pt::ClockWallMs() * 1000; }
int64_t Time::NowMs() { return pt::ClockWallMs(); }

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
