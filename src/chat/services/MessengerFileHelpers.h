#pragma once
// Small questions about backend files that every chat view asks.

#include "win32/WinTypes.h"

// True when both tests of the administrator's file policy hold for the file: it is
// restricted, and only by a secondary rule. False without the policy service.
bool IsFileRestrictedWithSecondTest(const WCHAR* path);
