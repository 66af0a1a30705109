#include "module/OsVersion.h"

#include "win32/Win32.h"

bool IsWindowsVersionOrLater(DWORD major, DWORD minor) {
  OSVERSIONINFOEXW info = {};
  info.dwOSVersionInfoSize = sizeof(info);
  info.dwMajorVersion = major;
  info.dwMinorVersion = minor;
  ULONGLONG mask = VerSetConditionMask(0, VER_MAJORVERSION, VER_GREATER_EQUAL);
  mask = VerSetConditionMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
  return VerifyVersionInfoW(&info, VER_MAJORVERSION | VER_MINORVERSION, mask) != FALSE;
}

bool IsWindows7OrLater() { return IsWindowsVersionOrLater(6, 1); }
bool IsWindows10OrLater() { return IsWindowsVersionOrLater(10, 0); }
