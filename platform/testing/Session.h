#pragma once
// Test hook that ends the user's session as the system does.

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

}  // namespace pt::testing
