#pragma once
// The system version checks of the SDK's version helpers, through VerifyVersionInfoW, so that
// they follow the version a test sets.

#include "win32/WinBase.h"

inline bool IsWindowsVersionOrGreater(WORD major, WORD minor, WORD servicePackMajor) {
  OSVERSIONINFOEXW info = {};
  info.dwOSVersionInfoSize = sizeof(info);
  info.dwMajorVersion = major;
  info.dwMinorVersion = minor;
  info.wServicePackMajor = servicePackMajor;
  ULONGLONG mask = VerSetConditionMask(0, VER_MAJORVERSION, VER_GREATER_EQUAL);
  mask = VerSetConditionMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
  mask = VerSetConditionMask(mask, VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
  return VerifyVersionInfoW(&info, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR,
                            mask) != FALSE;
}

inline bool IsWindows8OrGreater() { return IsWindowsVersionOrGreater(6, 2, 0); }
