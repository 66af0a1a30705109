#pragma once
// What the starred messages row (and the pinned history row built on it) keeps to itself, for
// tests: the inner list that holds the message items. The panel reaches the items through the
// row's own operations.

#include "chat/info/items/ChatMsgInfoMessageLists.h"
#include "controls/ListUIEx.h"

class ChatMsgInfoStarredMessagesListTestApi {
 public:
  static CListUIEx* GetInnerList(const CChatMsgInfoStarredMessagesList& row) {
    return row.GetInnerList();
  }
};
