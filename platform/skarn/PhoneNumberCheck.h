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
// The same test, telling what the number may be: a phone number whenever the test above
// passes; a meeting number when it also has no "+" and no brackets, at least 9 digits, and
// its digits read as a positive 64-bit number (meetingNumber; 0 when it is none). True when
// either flag is set.
bool IsPossibleMeetingOrPhoneNumber(LPCWSTR text, BOOL& phone, BOOL& meeting,
                                    LONGLONG& meetingNumber);

}  // namespace Skarn
