#pragma once
// Deleting one message of a chat at the user's request.

#include "vadorar/StringT.h"

// A message older than 730 days is refused with a local notice in its chat (text 12575); a
// failed message that never left this client is deleted by its session; any other through
// the session by its second id. Nonzero when the deletion was taken.
int DeleteChatMessage(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId);
