#include "module/OsVersion.h"

#include "win32/Win32.h"

namespace {

// Each part asked for compares as greater or equal.
bool IsVersionOrLater(DWORD major, DWORD minor, WORD servicePackMajor, DWORD parts) {
  OSVERSIONINFOEXW info = {};
  info.dwOSVersionInfoSize = sizeof(info);
  info.dwMajorVersion = major;
  info.dwMinorVersion = minor;
  info.wServicePackMajor = servicePackMajor;
  ULONGLONG mask = VerSetConditionMask(0, VER_MAJORVERSION, VER_GREATER_EQUAL);
  mask = VerSetConditionMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
  if (parts & VER_SERVICEPACKMAJOR)
    mask = VerSetConditionMask(mask, VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
  return VerifyVersionInfoW(&info, parts, mask) != FALSE;
}

}  // namespace

bool IsWindowsVersionOrLater(DWORD major, DWORD minor) {
  return IsVersionOrLater(major, minor, 0, VER_MAJORVERSION | VER_MINORVERSION);
}

bool IsWindows7OrLater() {
  return IsVersionOrLater(6, 1, 0, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR);
}
bool IsWindows10OrLater() { return IsWindowsVersionOrLater(10, 0); }
