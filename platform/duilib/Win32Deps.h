#pragma once
// The Win32 subset the library's sources use (windows, messages, timers, drawing).

#include "win32/Win32.h"
#include "win32/WinRes.h"
