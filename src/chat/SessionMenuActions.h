#pragma once
// What the session menus do with a buddy's availability alert and with the session action
// (opening the chat from the menu of a row that has none open yet).

#include "vadorar/StringT.h"

// Sets the buddy's availability alert when it is not set and clears it otherwise, then
// tells the user on the main window for 3000 ms; nothing without messenger or buddy.
void ToggleAvailabilityAlert(const Vrel::CStringW& jid);

// When the session action is offered for the session (IsSessionActionOffered), keeps the
// session in the messenger's chat list and opens its chat; nothing otherwise.
void RunSessionAction(const Vrel::CStringW& sessionId);
