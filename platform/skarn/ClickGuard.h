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

// Forgets the last click, so the next one is never a repeat: for a clock that starts over,
// as a test's manual clock does.
void ForgetLastClick();

}  // namespace Skarn
