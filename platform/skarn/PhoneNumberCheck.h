#pragma once
// Whether a typed text may be a meeting id or a phone number, so that the client offers to
// dial or join it.

#include "win32/WinTypes.h"

namespace Skarn {

// Blanks at either end are ignored. The rest is an optional leading "+" and then digits with
// single separators between them (blank, "-", "." or a pair of round brackets around a group
// of digits); it starts with a digit or "(" and ends with a digit, and holds 3 to 20 digits.
// A null text is no number.
bool IsPossibleMeetingOrPhoneNumber(LPCWSTR text);

}  // namespace Skarn
