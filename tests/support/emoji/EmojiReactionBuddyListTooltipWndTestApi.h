#pragma once
// What the who-reacted tooltip keeps to itself, for tests: its list of names and its
// show-more button.

#include "emoji/reactions/EmojiReactionBuddyListTooltipWnd.h"

class CEmojiReactionBuddyListTooltipWndTestApi {
 public:
  static DuiLib::CContainerUI* GetList(const CEmojiReactionBuddyListTooltipWnd& tip) {
    return tip.GetList();
  }
  static DuiLib::CButtonUI* GetShowMoreButton(const CEmojiReactionBuddyListTooltipWnd& tip) {
    return tip.GetShowMoreButton();
  }
};
