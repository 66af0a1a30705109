#pragma once
// The registry subset the module reads: opening a key for reading and reading a value. The
// store is "registry.json" under the data root, written by platform/testing and absent by
// default; keys and value names compare without case.

#include "win32/WinTypes.h"

#define HKEY_CLASSES_ROOT ((HKEY)(ULONG_PTR)((LONG)0x80000000))
#define HKEY_CURRENT_USER ((HKEY)(ULONG_PTR)((LONG)0x80000001))
#define HKEY_LOCAL_MACHINE ((HKEY)(ULONG_PTR)((LONG)0x80000002))

#define KEY_QUERY_VALUE 0x0001
#define KEY_READ 0x20019

#define REG_NONE 0
#define REG_SZ 1
#define REG_DWORD 4

#ifndef ERROR_MORE_DATA
#define ERROR_MORE_DATA 234L
#endif

typedef HKEY* PHKEY;
typedef DWORD REGSAM;

// ERROR_FILE_NOT_FOUND for a key the store does not hold.
LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result);
// A null data pointer asks for the size; a buffer too small answers ERROR_MORE_DATA with the
// size needed.
LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                      LPDWORD size);
LONG RegCloseKey(HKEY key);
