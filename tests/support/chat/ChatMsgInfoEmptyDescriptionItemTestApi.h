#pragma once
// What the empty description row keeps to itself, for tests and benchmarks: its sentence's
// label. The panel reaches it only through the row's own operations.

#include "chat/info/items/ChatMsgInfoSimpleItems.h"
#include "duilib/UIlib.h"

class ChatMsgInfoEmptyDescriptionItemTestApi {
 public:
  static DuiLib::CLabelUI* GetLabel(const CChatMsgInfoEmptyDescriptionItem& row) {
    return row.GetLabel();
  }
};
