// TEMPORARY: failing stand-ins for the windows and drawing parts until they are merged.
#include "duilib/PendingWin32.h"

#include "win32/WinCore.h"

// Nearly all of these Win32 entry points fail in the way the API documents: they record
// ERROR_CALL_NOT_IMPLEMENTED as the last error and return zero or a null handle. Pointer arguments
// are never written, so after GetClientRect, BeginPaint or GetModuleFileNameW the caller's
// rectangle, paint structure or buffer holds what it held before. Callers must test the result
// before they use any output. A few functions return a plain value and leave the last error as it
// was, so an older error code can still be read after them.
ATOM RegisterClassExW(const WNDCLASSEXW*) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
HWND CreateWindowExW(DWORD, LPCWSTR, LPCWSTR, DWORD, int, int, int, int, HWND, HMENU, HINSTANCE, LPVOID) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return nullptr; }
LRESULT DefWindowProcW(HWND, UINT, WPARAM, LPARAM) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
BOOL DestroyWindow(HWND) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
BOOL ShowWindow(HWND, int) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
BOOL IsWindow(HWND) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
BOOL GetClientRect(HWND, LPRECT) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
BOOL GetWindowRect(HWND, LPRECT) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
BOOL InvalidateRect(HWND, const RECT*, BOOL) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
HDC BeginPaint(HWND, LPPAINTSTRUCT) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return nullptr; }
BOOL EndPaint(HWND, const PAINTSTRUCT*) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
// A result of 0 is the failure value of SetTimer, and the callback is never kept or called.
UINT_PTR SetTimer(HWND, UINT_PTR, UINT, TIMERPROC) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
BOOL KillTimer(HWND, UINT_PTR) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
BOOL PostMessageW(HWND, UINT, WPARAM, LPARAM) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
LRESULT SendMessageW(HWND, UINT, WPARAM, LPARAM) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
HWND SetCapture(HWND) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return nullptr; }
BOOL ReleaseCapture() { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
HWND GetCapture() { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return nullptr; }
SHORT GetKeyState(int) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
// Zero can also be a genuine previous value in Win32, so a caller tells the two apart through the
// last error, which is set here.
LONG_PTR SetWindowLongPtrW(HWND, int, LONG_PTR) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
LONG_PTR GetWindowLongPtrW(HWND, int) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
HWND SetFocus(HWND) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return nullptr; }
HWND GetFocus() { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return nullptr; }
HWND GetParent(HWND) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return nullptr; }
DWORD GetModuleFileNameW(HMODULE, LPWSTR, DWORD) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
// Zero is no usable DPI; a caller that divides by it or scales with it has to test for it first.
UINT GetDpiForWindow(HWND) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
// The clock stands still: the difference between two readings is 0, so a wait for elapsed time
// does not end through this function.
DWORD GetTickCount() { return 0; }
BOOL ScreenToClient(HWND, LPPOINT) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
BOOL SetWindowPos(HWND, HWND, int, int, int, int, UINT) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
// 96 is the Win32 DPI for 100 percent scaling, so sizes scaled by this value over 96 stay as they
// are.
UINT GetDpiForSystem() { return 96; }
HMONITOR MonitorFromRect(LPCRECT, DWORD) { return nullptr; }
// The failure is in the HRESULT, not in the last error, and neither DPI output is written.
HRESULT GetDpiForMonitor(HMONITOR, MONITOR_DPI_TYPE, UINT*, UINT*) { return E_NOTIMPL; }
// Zero means that no message is waiting, so a loop that drains the queue ends at its first test
// and must not read the MSG.
BOOL PeekMessageW(LPMSG, HWND, UINT, UINT, UINT) { return 0; }
BOOL TranslateMessage(const MSG*) { return 0; }
LRESULT DispatchMessageW(const MSG*) { return 0; }
BOOL UpdateWindow(HWND) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0; }
HWND FindWindowW(LPCWSTR, LPCWSTR) { SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return nullptr; }
