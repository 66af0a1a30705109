#pragma once
// Where the reactors window's tab bar stands after scrolling and layout, for its tests.

#include "emoji/reactions/EmojiReactionFullBuddyListWnd.h"

class EmojiReactionTabbarTestApi {
 public:
  static int GetFirstVisibleIndex(const CEmojiReactionFullBuddyListWndHeaderTabbar& bar) {
    return bar.GetFirstVisibleIndex();
  }
  static int GetLargestFirstIndex(const CEmojiReactionFullBuddyListWndHeaderTabbar& bar) {
    return bar.GetLargestFirstIndex();
  }
};
