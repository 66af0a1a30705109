#pragma once
// Test hooks of the user's Windows session: ending it as the system does, and locking it.

#include <vector>

#include "win32/WinTypes.h"

namespace pt::testing {

struct EndSessionResult {
  bool allAgreed = true;      // every window answered WM_QUERYENDSESSION with TRUE
  std::vector<HWND> refused;  // those that answered FALSE, in the order asked
};

// Sends WM_QUERYENDSESSION (0, reason) to every top-level window of this thread, in
// z-order, then WM_ENDSESSION (TRUE only when all agreed, reason) to each of them that is
// still a window. `reason` is 0 (shutting down) or ENDSESSION_* bits.
EndSessionResult EndSession(LPARAM reason = 0);

// Locks or unlocks the session, as the user does: WTSQuerySessionInformationW answers the
// new state, and each window registered with WTSRegisterSessionNotification is posted
// WM_WTSSESSION_CHANGE (WTS_SESSION_LOCK or WTS_SESSION_UNLOCK, the session id). Setting the
// present state changes nothing. ResetDesktop unlocks it without messages.
void SetSessionLocked(bool locked);
bool IsSessionLocked();
// The id of the desktop's one session.
DWORD SessionId();
bool IsRegisteredForSessionChanges(HWND hwnd);
// How many times WTSRegisterSessionNotification registered the window (0 for no window).
int SessionChangeRegistrations(HWND hwnd);
// Buffers WTSQuerySessionInformationW handed out and WTSFreeMemory has not freed yet.
int LiveSessionInfoBuffers();

}  // namespace pt::testing
