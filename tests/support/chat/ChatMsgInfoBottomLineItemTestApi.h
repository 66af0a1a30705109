#pragma once
// What the bottom line row keeps to itself, for tests: its line control. The panel reaches it only
// through the row's own operations.

#include "chat/info/items/ChatMsgInfoSimpleItems.h"
#include "duilib/UIlib.h"

class ChatMsgInfoBottomLineItemTestApi {
 public:
  static DuiLib::CControlUI* GetLine(const CChatMsgInfoBottomLineItem& row) {
    return row.GetLine();
  }
};
