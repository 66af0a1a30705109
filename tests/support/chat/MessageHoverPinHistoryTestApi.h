#pragma once
// What the pinned history's hover bar keeps to itself, for tests: its more button. The
// product reaches none of it through the bar.

#include "chat/threads/MessageHoverPinHistory.h"
#include "duilib/ButtonUI.h"

class MessageHoverPinHistoryTestApi {
 public:
  static DuiLib::CButtonUI* GetMoreButton(const CMessageHoverPinHistory& bar) {
    return bar.GetMoreButton();
  }
};
