#pragma once
// Test hook of the date and time picker: a date picked in its calendar as a user would.

#include "win32/WinTypes.h"

namespace pt::testing {

// The picker takes the date (clamped to its range) and, when it changed, tells its parent
// with WM_NOTIFY DTN_DATETIMECHANGE. False for a window that is no picker or an invalid date.
bool PickDate(HWND picker, const SYSTEMTIME& date);

}  // namespace pt::testing
