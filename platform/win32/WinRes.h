#pragma once
// Resources of a loaded module: lookup by type and id or name, raw bytes, strings and icons.
// Types and names are compared case-insensitively; MAKEINTRESOURCE values are numbers.

#include "win32/WinTypes.h"

#define RT_CURSOR MAKEINTRESOURCEW(1)
#define RT_BITMAP MAKEINTRESOURCEW(2)
#define RT_ICON MAKEINTRESOURCEW(3)
#define RT_MENU MAKEINTRESOURCEW(4)
#define RT_DIALOG MAKEINTRESOURCEW(5)
#define RT_STRING MAKEINTRESOURCEW(6)
#define RT_RCDATA MAKEINTRESOURCEW(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCEW(12)
#define RT_GROUP_ICON MAKEINTRESOURCEW(14)
#define RT_VERSION MAKEINTRESOURCEW(16)

#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2

#define LR_DEFAULTCOLOR 0x00000000
#define LR_LOADFROMFILE 0x00000010
#define LR_DEFAULTSIZE 0x00000040
#define LR_SHARED 0x00008000

// Null with ERROR_RESOURCE_TYPE_NOT_FOUND when the module has no resource of that type,
// ERROR_RESOURCE_NAME_NOT_FOUND when it has the type but not that id or name, and
// ERROR_INVALID_HANDLE when the module serves no resources.
HRSRC FindResourceW(HMODULE hModule, LPCWSTR lpName, LPCWSTR lpType);
HGLOBAL LoadResource(HMODULE hModule, HRSRC hResInfo);
DWORD SizeofResource(HMODULE hModule, HRSRC hResInfo);
// The bytes stay valid while the module is loaded.
LPVOID LockResource(HGLOBAL hResData);
BOOL FreeResource(HGLOBAL hResData);

// English text of the module's string table. cchBufferMax 0: *lpBuffer receives a
// read-only pointer to the text and the answer is its length.
int LoadStringW(HINSTANCE hInstance, UINT uID, LPWSTR lpBuffer, int cchBufferMax);

#define ERROR_INVALID_CURSOR_HANDLE 1402L

typedef struct _ICONINFO {
  BOOL fIcon;
  DWORD xHotspot;
  DWORD yHotspot;
  HBITMAP hbmMask;
  HBITMAP hbmColor;
} ICONINFO, *PICONINFO;

// Icons are pictures decoded from the module's icon resources. LoadIconW's are shared and of
// the system's icon size: the same module and id answer the same handle. LoadImageW makes a new
// icon of the asked size (scaled when the resource has another), shared only with LR_SHARED.
// With no module the standard icons (IDI_*) answer, one shared handle each for the process;
// any other id then answers null with ERROR_RESOURCE_NAME_NOT_FOUND.
HICON LoadIconW(HINSTANCE hInstance, LPCWSTR lpIconName);
#define IDI_APPLICATION MAKEINTRESOURCEW(32512)
#define IDI_ERROR MAKEINTRESOURCEW(32513)
#define IDI_QUESTION MAKEINTRESOURCEW(32514)
#define IDI_WARNING MAKEINTRESOURCEW(32515)
#define IDI_INFORMATION MAKEINTRESOURCEW(32516)
#define IDI_WINLOGO MAKEINTRESOURCEW(32517)
#define IDI_SHIELD MAKEINTRESOURCEW(32518)
HANDLE LoadImageW(HINSTANCE hInst, LPCWSTR name, UINT type, int cx, int cy, UINT fuLoad);
// The caller deletes the two bitmaps; the colour bitmap's size is the icon's.
BOOL GetIconInfo(HICON hIcon, PICONINFO piconinfo);
// A new icon (or cursor) of the colour bitmap's size and pixels; the caller keeps the two
// bitmaps. A colour bitmap without any alpha is opaque where the mask is black and clear
// where it is white. A record without a colour bitmap: ERROR_INVALID_PARAMETER.
HICON CreateIconIndirect(PICONINFO piconinfo);
// Frees an icon that is not shared; a shared one stays (TRUE) for its other users.
BOOL DestroyIcon(HICON hIcon);

// Cursors are pictures of the module's cursor resources (RT_GROUP_CURSOR), shared like
// LoadIconW's: the same module and id answer the same handle, which lives as long as the
// process. A name that is not a number, or a module without that cursor, answers null with
// ERROR_RESOURCE_NAME_NOT_FOUND (ERROR_RESOURCE_TYPE_NOT_FOUND when it has no cursors).
// With no module the standard cursors (IDC_*) answer: one shared handle per shape for the
// process; any other id then answers null with ERROR_RESOURCE_NAME_NOT_FOUND.
HCURSOR LoadCursorW(HINSTANCE hInstance, LPCWSTR lpCursorName);
#define IDC_ARROW MAKEINTRESOURCEW(32512)
#define IDC_IBEAM MAKEINTRESOURCEW(32513)
#define IDC_WAIT MAKEINTRESOURCEW(32514)
#define IDC_CROSS MAKEINTRESOURCEW(32515)
#define IDC_SIZEWE MAKEINTRESOURCEW(32644)
#define IDC_SIZENS MAKEINTRESOURCEW(32645)
#define IDC_SIZEALL MAKEINTRESOURCEW(32646)
#define IDC_NO MAKEINTRESOURCEW(32648)
#define IDC_HAND MAKEINTRESOURCEW(32649)
