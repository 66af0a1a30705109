#pragma once
// What the text link row keeps to itself, for tests: its text control. The panel reaches it only
// through the row's own operations.

#include "chat/info/items/ChatMsgInfoSimpleItems.h"
#include "duilib/UIlib.h"

class ChatMsgInfoTextLinkItemTestApi {
 public:
  static DuiLib::CTextUI* GetTextControl(const CChatMsgInfoTextLinkItem& row) {
    return row.GetTextControl();
  }
};
