#pragma once
// What the reaction count batcher keeps to itself, for tests: its timer and the messages
// waiting, by session.

#include <map>
#include <vector>

#include "emoji/reactions/EmojiReactionCountInfoSyncMgr.h"

class CEmojiReactionCountInfoSyncMgrTestApi {
 public:
  static bool IsTimerRunning(const CEmojiReactionCountInfoSyncMgr& sync) {
    return sync.IsTimerRunning();
  }
  static const std::map<Vrel::CStringW, std::vector<Vrel::CStringW>>& Pending(
      const CEmojiReactionCountInfoSyncMgr& sync) {
    return sync.Pending();
  }
};
