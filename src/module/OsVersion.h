#pragma once
// The version of the system the module runs on, as the version check of the system answers.

#include "win32/WinTypes.h"

bool IsWindowsVersionOrLater(DWORD major, DWORD minor);
bool IsWindows7OrLater();
bool IsWindows10OrLater();
