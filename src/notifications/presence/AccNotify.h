#pragma once
// Announcements to screen readers through the process-wide accessibility notification
// window.

#include "win32/WinTypes.h"

class CPTAccNotifyWnd;

// The module-wide window object: created with the client's first windows by the window
// container, which also destroys and deletes it at shutdown.
CPTAccNotifyWnd*& AccNotifyWnd();

// Announces the text and answers TRUE when the notification window exists (whether or not a
// screen reader listens); FALSE without the window or for a null text.
BOOL NotifyAccText(LPCWSTR text);
