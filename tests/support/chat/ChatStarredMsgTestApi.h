#pragma once
// What the starred messages page's view keeps to itself, for tests and benchmarks: whether
// its load-more row is there. The product reaches none of it through the view.

#include "chat/list/ChatStarredMsgPanel.h"

class ChatStarredMsgTestApi {
 public:
  static bool HasLoadMore(const CChatStarredMsgPanel& panel) { return panel.HasLoadMore(); }
};
