#pragma once
// Whether the meet and call buttons of a contact's own chat page show and are enabled. The
// backend decides from the contact's data; a session it makes no decision for (no messenger,
// no such buddy) leaves both flags false and answers 0.

#include "win32/WinTypes.h"

int GetBuddyMeetButtonState(const WCHAR* sessionId, bool& shown, bool& enabled);
int GetBuddyPhoneButtonState(const WCHAR* sessionId, bool& shown, bool& enabled);
