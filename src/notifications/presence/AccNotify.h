#pragma once
// Announcements to screen readers through the process-wide accessibility notification
// window.

#include "win32/WinTypes.h"

// Announces the text; FALSE while the notification window does not exist or for a null text.
BOOL NotifyAccText(LPCWSTR text);
