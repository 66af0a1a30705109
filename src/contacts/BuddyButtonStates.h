#pragma once
// Whether the chat, meet and call buttons beside a contact (its own chat page, a member row)
// show and are enabled. The backend decides from the contact's data; a session it makes no
// decision for (no messenger, no such buddy) leaves both flags false and answers 0.

#include "win32/WinTypes.h"

int GetBuddyMeetButtonState(const WCHAR* sessionId, bool& shown, bool& enabled);
int GetBuddyPhoneButtonState(const WCHAR* sessionId, bool& shown, bool& enabled);
int GetBuddyChatButtonState(const WCHAR* sessionId, bool& shown, bool& enabled);
// Both flags set when the person may be added as a contact, both cleared otherwise; 1, or 0
// without a session service.
int GetBuddyAddContactButtonState(const WCHAR* jid, bool& shown, bool& enabled);
