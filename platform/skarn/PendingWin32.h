#pragma once
// TEMPORARY: standard Win32 declarations the Skarn library needs from the windows and
// monitors part until it is merged. Deleted at the merge.

#include "duilib/PendingWin32.h"
#include "win32/WinTypes.h"

#ifndef CCHDEVICENAME
#define CCHDEVICENAME 32
#endif
#define MONITOR_DEFAULTTONULL 0x00000000
#define MONITOR_DEFAULTTOPRIMARY 0x00000001
#define MONITOR_DEFAULTTONEAREST 0x00000002
#define MONITORINFOF_PRIMARY 0x00000001
#define HWND_NOTOPMOST ((HWND)(LONG_PTR)-2)

typedef struct tagMONITORINFO {
  DWORD cbSize;
  RECT rcMonitor;
  RECT rcWork;
  DWORD dwFlags;
} MONITORINFO, *LPMONITORINFO;
typedef struct tagMONITORINFOEXW : public tagMONITORINFO {
  WCHAR szDevice[CCHDEVICENAME];
} MONITORINFOEXW, *LPMONITORINFOEXW;
typedef BOOL(CALLBACK* MONITORENUMPROC)(HMONITOR, HDC, LPRECT, LPARAM);

HMONITOR MonitorFromWindow(HWND, DWORD);
HMONITOR MonitorFromPoint(POINT, DWORD);
BOOL GetMonitorInfoW(HMONITOR, LPMONITORINFO);
BOOL EnumDisplayMonitors(HDC, LPCRECT, MONITORENUMPROC, LPARAM);
BOOL SetForegroundWindow(HWND);
BOOL BringWindowToTop(HWND);
BOOL IsIconic(HWND);
UINT RegisterWindowMessageW(LPCWSTR);
