#pragma once
// The rain flags waiting for a message, for tests.

#include "emoji/rain/EmojiRainTracker.h"

class CEmojiRainTrackerTestApi {
 public:
  static UINT GetPendingFlags(const CEmojiRainTracker& tracker, const Vrel::CStringW& sessionId,
                              const Vrel::CStringW& messageId) {
    return tracker.GetPendingFlags(sessionId, messageId);
  }
};
