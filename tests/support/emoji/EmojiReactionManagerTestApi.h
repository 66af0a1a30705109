#pragma once
// What a message's reaction row keeps to itself, for tests: whether its count sync waits
// and how often it was retried.

#include "emoji/EmojiReactionManager.h"

class CEmojiReactionManagerTestApi {
 public:
  static bool IsCountSyncPending(const CEmojiReactionManager& manager) {
    return manager.IsCountSyncPending();
  }
  static int GetRetryCount(const CEmojiReactionManager& manager) { return manager.GetRetryCount(); }
};
