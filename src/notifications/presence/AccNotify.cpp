#include "notifications/presence/AccNotify.h"

// The notification window is not created yet, so nothing can be announced: callers treat
// FALSE as "not announced" and carry on.
BOOL NotifyAccText(LPCWSTR) { return FALSE; }
