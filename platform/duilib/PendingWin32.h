#pragma once
// TEMPORARY: the one file function the library needs from the files part until main builds
// with it. Deleted at the merge.

#include "win32/WinTypes.h"

DWORD GetModuleFileNameW(HMODULE, LPWSTR, DWORD);
