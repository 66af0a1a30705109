#pragma once
// What the loading row keeps to itself, for tests: its spinner icon. The panel reaches it only
// through the row's own operations.

#include "chat/info/items/ChatMsgInfoSimpleItems.h"
#include "duilib/UIlib.h"

class ChatMsgInfoLoadingItemTestApi {
 public:
  static DuiLib::CControlUI* GetIcon(const CChatMsgInfoLoadingItem& row) { return row.GetIcon(); }
};
