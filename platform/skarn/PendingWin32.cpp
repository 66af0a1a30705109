// TEMPORARY: failing stand-ins for the windows and monitors part until it is merged.
#include "skarn/PendingWin32.h"

#include "win32/WinCore.h"

HMONITOR MonitorFromWindow(HWND, DWORD) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return nullptr; }
HMONITOR MonitorFromPoint(POINT, DWORD) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return nullptr; }
BOOL GetMonitorInfoW(HMONITOR, LPMONITORINFO) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
BOOL EnumDisplayMonitors(HDC, LPCRECT, MONITORENUMPROC, LPARAM) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
BOOL SetForegroundWindow(HWND) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
BOOL BringWindowToTop(HWND) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
BOOL IsIconic(HWND) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
UINT RegisterWindowMessageW(LPCWSTR) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
