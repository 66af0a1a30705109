#pragma once
// What a reaction chip keeps to itself, for tests: its accessible name and its wait timer.

#include "emoji/reactions/EmojiReactionItem.h"

class CEmojiReactionItemTestApi {
 public:
  static const Vrel::CStringW& GetAccessibleName(const CEmojiReactionItem& chip) {
    return chip.GetAccessibleName();
  }
  static bool IsWaitTimerRunning(const CEmojiReactionItem& chip) {
    return chip.IsWaitTimerRunning();
  }
};
