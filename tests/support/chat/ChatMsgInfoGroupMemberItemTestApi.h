#pragma once
// What the member row keeps to itself, for tests: the presence state it was given and the
// highlight it shows. The panel and the members window reach neither through the row.

#include "chat/info/items/ChatMsgInfoGroupMemberItem.h"

class CChatMsgInfoGroupMemberItemTestApi {
 public:
  static int GetMemberPresence(const CChatMsgInfoGroupMemberItem& row) {
    return row.GetMemberPresence();
  }
  static int GetHighlight(const CChatMsgInfoGroupMemberItem& row) { return row.GetHighlight(); }
};
