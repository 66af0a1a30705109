#pragma once
// What the full reaction list window keeps to itself, for tests: its tab bar, its list and
// how many rows it shows.

#include "emoji/reactions/EmojiReactionFullBuddyListWnd.h"

class CEmojiReactionFullBuddyListWndTestApi {
 public:
  static CEmojiReactionFullBuddyListWndHeaderTabbar* GetTabBar(
      const CEmojiReactionFullBuddyListWnd& window) {
    return window.GetTabBar();
  }
  static DuiLib::CListUI* GetList(const CEmojiReactionFullBuddyListWnd& window) {
    return window.GetList();
  }
  static int GetShownRowCount(const CEmojiReactionFullBuddyListWnd& window) {
    return window.GetShownRowCount();
  }
};
