// TEMPORARY: failing stand-in until the files part is merged.
#include "duilib/PendingWin32.h"

#include "win32/WinCore.h"

DWORD GetModuleFileNameW(HMODULE, LPWSTR, DWORD) {
  SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
  return 0;
}
