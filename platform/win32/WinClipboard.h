#pragma once
// Global memory blocks and the clipboard. A fixed block's handle is its address; a moveable
// block's handle is an opaque value that GlobalLock turns into the address. The clipboard is
// one for the whole desktop: one opener at a time, an owner set by EmptyClipboard, and the
// blocks given to SetClipboardData belong to it from then on.

#include "win32/WinTypes.h"

#ifndef ERROR_DISCARDED
#define ERROR_DISCARDED 157L
#endif
#ifndef ERROR_NOT_LOCKED
#define ERROR_NOT_LOCKED 158L
#endif
#ifndef ERROR_CLIPBOARD_NOT_OPEN
#define ERROR_CLIPBOARD_NOT_OPEN 1418L
#endif

#ifndef WM_DESTROYCLIPBOARD
#define WM_DESTROYCLIPBOARD 0x0307
#endif

// ---- global memory ------------------------------------------------------------------------
// GMEM_MOVEABLE with zero bytes answers a handle to a discarded block: it has no memory
// until GlobalReAlloc gives it some, and GlobalLock answers null for it.
HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes);
// Null on success (and for a null handle); the handle itself, with ERROR_INVALID_HANDLE,
// when it names no live block.
HGLOBAL GlobalFree(HGLOBAL hMem);
LPVOID GlobalLock(HGLOBAL hMem);
// Nonzero while the block stays locked; zero with NO_ERROR once its count reaches zero,
// zero with ERROR_NOT_LOCKED when it was not locked. TRUE for a fixed block.
BOOL GlobalUnlock(HGLOBAL hMem);
SIZE_T GlobalSize(HGLOBAL hMem);
// The lock count in GMEM_LOCKCOUNT, GMEM_DISCARDED for a discarded block;
// GMEM_INVALID_HANDLE for a handle that names no block.
UINT GlobalFlags(HGLOBAL hMem);
// Resizes (GMEM_ZEROINIT clears what grows). A moveable block keeps its handle; a fixed
// block moves only when GMEM_MOVEABLE is passed, else it can shrink but not grow. With
// GMEM_MODIFY only the block's kind changes (fixed to moveable); the size is ignored.
HGLOBAL GlobalReAlloc(HGLOBAL hMem, SIZE_T dwBytes, UINT uFlags);

// ---- clipboard ----------------------------------------------------------------------------
// Fails with ERROR_ACCESS_DENIED while another window (or another thread, or another program)
// holds it open.
BOOL OpenClipboard(HWND hWndNewOwner);
BOOL CloseClipboard();
// Only while the caller has it open: frees every block, sends WM_DESTROYCLIPBOARD to the
// owner before, and makes the opener the owner (none when it was opened with a null window,
// after which SetClipboardData fails).
BOOL EmptyClipboard();
// Only for the owner with the clipboard open. On success the clipboard owns hMem (a null
// hMem marks the format available with nothing behind it); a block set before for the same
// format is freed. CF_BITMAP takes a bitmap handle (deleted with DeleteObject when the
// clipboard lets it go), every other format a global memory block.
HANDLE SetClipboardData(UINT uFormat, HANDLE hMem);
// Only while the caller has it open; the block stays the clipboard's. CF_BITMAP asked for
// while only a 32-bit CF_DIB is there (or the other way round) is made from it, kept beside
// it and answered; a format placed with no data answers null.
HANDLE GetClipboardData(UINT uFormat);
// CF_BITMAP and CF_DIB each count as available while the other is.
BOOL IsClipboardFormatAvailable(UINT format);
int CountClipboardFormats();
HWND GetClipboardOwner();
HWND GetOpenClipboardWindow();

// The clipboard's serial number: one more for each EmptyClipboard and each SetClipboardData
// that succeeds (a format made from another one on request changes nothing). It never goes
// back, not even when the desktop is reset.
DWORD GetClipboardSequenceNumber();
// Each listener is posted WM_CLIPBOARDUPDATE (0, 0) once the content changed: when the
// CloseClipboard of a session that emptied the clipboard or set data runs, or when another
// program copies. Adding a window twice, or removing one that does not listen, fails with
// ERROR_INVALID_PARAMETER; a handle that is no window with ERROR_INVALID_WINDOW_HANDLE. A
// window stops listening when it is destroyed.
BOOL AddClipboardFormatListener(HWND hwnd);
BOOL RemoveClipboardFormatListener(HWND hwnd);

// Registered formats live in the user atom table that window classes and registered
// messages share, so a name answers the same number (0xC000 and up) whichever of the three
// registered it first; names compare without case. A null or empty name answers 0 with
// ERROR_INVALID_PARAMETER. Such a format holds a global memory block, as CF_UNICODETEXT does.
UINT RegisterClipboardFormatW(LPCWSTR lpszFormat);
// Copies the registered name (as first registered), cut to size - 1 characters, and answers
// the characters copied; 0 with ERROR_INVALID_PARAMETER for a predefined format, an unknown
// number, a null buffer or a size below 1. The predefined formats have no names here.
int GetClipboardFormatNameW(UINT format, LPWSTR lpszFormatName, int cchMaxCount);
