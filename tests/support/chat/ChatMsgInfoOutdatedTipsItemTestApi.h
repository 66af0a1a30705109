#pragma once
// What the outdated-content row keeps to itself, for tests and benchmarks: its sentence's
// label and its information button. The panel reaches neither through the row.

#include "chat/info/items/ChatMsgInfoOutdatedTipsItem.h"
#include "duilib/UIlib.h"

class ChatMsgInfoOutdatedTipsItemTestApi {
 public:
  static DuiLib::CLabelUI* GetLabel(const CChatMsgInfoOutdatedTipsItem& row) {
    return row.GetLabel();
  }
  static DuiLib::CButtonUI* GetInfoButton(const CChatMsgInfoOutdatedTipsItem& row) {
    return row.GetInfoButton();
  }
};
