#pragma once
// Facts of a buddy or session that the right-click session menus show items by.

#include "win32/WinTypes.h"

// An availability alert is set for the buddy (its alert flag through the messenger); false
// without messenger or buddy.
bool HasAvailabilityAlert(const WCHAR* jid);
// The dock item's command may act on the session: not for an empty id, a docked-out session,
// without the app module, messenger or session service, nor for the own JID while the
// messenger's mode is 2; a buddy with flag E only while it is in buddy group 61 or chat with
// it is enabled.
bool IsSessionActionOffered(const WCHAR* sessionId);
