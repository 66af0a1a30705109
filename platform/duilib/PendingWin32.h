/*
 * Declares the window, message, painting, timer and DPI part of the Win32 interface on top of the
 * basic types from WinTypes.h. Names, parameter types and structure layouts follow the platform's,
 * so code written for Win32 compiles against them without change. A window class carries the
 * WNDPROC that receives a window's messages, and CREATESTRUCTW carries the creation arguments to
 * that procedure.
 */
#pragma once
// TEMPORARY: standard Win32 declarations the DirectUI library needs from the windows and
// drawing parts until they are merged. Deleted at the merge.

#include "win32/WinTypes.h"

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef VOID(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);
typedef struct tagWNDCLASSEXW {
  // Win32 callers set this to sizeof(WNDCLASSEXW) before they register the class.
  UINT cbSize;
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCWSTR lpszMenuName;
  LPCWSTR lpszClassName;
  HICON hIconSm;
} WNDCLASSEXW;
typedef struct tagCREATESTRUCTW {
  // In Win32 this is the last argument of CreateWindowExW, commonly used to pass an object pointer
  // to the window procedure during creation.
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  // Height comes before width and y before x, as in Win32; an initialiser written by position must
  // keep that order.
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCWSTR lpszName;
  LPCWSTR lpszClass;
  DWORD dwExStyle;
} CREATESTRUCTW, *LPCREATESTRUCTW;
typedef struct tagPAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  // In Win32 this is the part of the client area that needs painting, in client coordinates.
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
} PAINTSTRUCT, *LPPAINTSTRUCT;
ATOM RegisterClassExW(const WNDCLASSEXW* wc);
HWND CreateWindowExW(DWORD exStyle, LPCWSTR cls, LPCWSTR name, DWORD style, int x, int y, int w, int h, HWND parent,
                     HMENU menu, HINSTANCE inst, LPVOID param);
LRESULT DefWindowProcW(HWND, UINT, WPARAM, LPARAM);
BOOL DestroyWindow(HWND);
BOOL ShowWindow(HWND, int);
BOOL IsWindow(HWND);
BOOL GetClientRect(HWND, LPRECT);
BOOL GetWindowRect(HWND, LPRECT);
BOOL InvalidateRect(HWND, const RECT*, BOOL);
HDC BeginPaint(HWND, LPPAINTSTRUCT);
BOOL EndPaint(HWND, const PAINTSTRUCT*);
UINT_PTR SetTimer(HWND, UINT_PTR, UINT, TIMERPROC);
BOOL KillTimer(HWND, UINT_PTR);
BOOL PostMessageW(HWND, UINT, WPARAM, LPARAM);
LRESULT SendMessageW(HWND, UINT, WPARAM, LPARAM);
HWND SetCapture(HWND);
BOOL ReleaseCapture();
HWND GetCapture();
SHORT GetKeyState(int);
LONG_PTR SetWindowLongPtrW(HWND, int, LONG_PTR);
LONG_PTR GetWindowLongPtrW(HWND, int);
HWND SetFocus(HWND);
HWND GetFocus();
HWND GetParent(HWND);
DWORD GetModuleFileNameW(HMODULE, LPWSTR, DWORD);
UINT GetDpiForWindow(HWND);

DWORD GetTickCount();
BOOL ScreenToClient(HWND, LPPOINT);
BOOL SetWindowPos(HWND, HWND, int, int, int, int, UINT);
UINT GetDpiForSystem();
HMONITOR MonitorFromRect(LPCRECT, DWORD);
// MDT_DEFAULT shares the value 0 with MDT_EFFECTIVE_DPI, so the two can't both be case labels in
// one switch.
typedef enum MONITOR_DPI_TYPE { MDT_EFFECTIVE_DPI = 0, MDT_ANGULAR_DPI = 1, MDT_RAW_DPI = 2, MDT_DEFAULT = 0 } MONITOR_DPI_TYPE;
HRESULT GetDpiForMonitor(HMONITOR, MONITOR_DPI_TYPE, UINT*, UINT*);
#define MONITOR_DEFAULTTONEAREST 0x00000002
BOOL PeekMessageW(LPMSG, HWND, UINT, UINT, UINT);
BOOL TranslateMessage(const MSG*);
LRESULT DispatchMessageW(const MSG*);
BOOL UpdateWindow(HWND);
HWND FindWindowW(LPCWSTR, LPCWSTR);
