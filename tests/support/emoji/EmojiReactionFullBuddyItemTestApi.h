#pragma once
// The name label of a person's row in the full reaction list, for tests.

#include "emoji/reactions/EmojiReactionFullBuddyListWnd.h"

class CEmojiReactionFullBuddyItemTestApi {
 public:
  static DuiLib::CLabelUI* GetNameLabel(const CEmojiReactionFullBuddyItem& row) {
    return row.GetNameLabel();
  }
};
