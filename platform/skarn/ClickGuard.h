#pragma once
// The UI base library's guard against double clicks and repeated presses of a button.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace Skarn {

// How close two clicks are, in milliseconds, for the second to count as a repeat.
inline constexpr DWORD kButtonRepeatIntervalMs = 500;

// True when a click was taken less than kButtonRepeatIntervalMs ago: the caller ignores
// this one. Otherwise takes this click (its time is what the next call measures from) and
// answers false. Process-wide, on the UI thread's clock.
bool ButtonJustClicked();

// A meeting number written in groups of digits joined by the separator: numbers of up to
// five digits stay whole; longer ones are groups of three from the left, the last one or
// two groups taking four digits so that no group is shorter than three. 0 and negative
// numbers are written plainly.
Vrel::CStringW ConfNumberToString(LONGLONG number, const WCHAR* separator);

}  // namespace Skarn
