#pragma once
// The date and time picker's rules shared with its test hook.

#include "win32/WinTypes.h"

namespace pt {

// A date the picker can hold: a real calendar day from 1601 on, a time of day below 24 hours.
bool IsValidPickerDate(const SYSTEMTIME& t);

// What a user's pick in the calendar does: the date (clamped to the range) becomes the
// picker's, and when it changed the parent gets WM_NOTIFY with DTN_DATETIMECHANGE. False for a
// window that is no picker or an invalid date.
bool PickDateAsUser(HWND picker, const SYSTEMTIME& date);

}  // namespace pt
