#pragma once
// The Win32 subset the library's sources use (windows, monitors, activation).

#include "duilib/Win32Deps.h"
#include "skarn/PendingWin32.h"
