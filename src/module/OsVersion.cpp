#include "module/OsVersion.h"

#include "win32/VersionHelpers.h"
#include "win32/Win32.h"

// A service pack of 0 asked for is met by any, so these ask the SDK's version helper alone.
bool IsWindowsVersionOrLater(DWORD major, DWORD minor) {
  return IsWindowsVersionOrGreater(static_cast<WORD>(major), static_cast<WORD>(minor), 0);
}

bool IsWindows7OrLater() { return IsWindowsVersionOrLater(6, 1); }
bool IsWindows10OrLater() { return IsWindowsVersionOrLater(10, 0); }
