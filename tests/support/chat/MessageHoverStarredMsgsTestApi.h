#pragma once
// What the starred messages' hover bar keeps to itself, for tests: its star switch. The
// product reaches none of it through the bar.

#include "chat/threads/MessageHoverStarredMsgs.h"
#include "duilib/OptionUI.h"

class MessageHoverStarredMsgsTestApi {
 public:
  static DuiLib::COptionUI* GetStarOption(const CMessageHoverStarredMsgs& bar) {
    return bar.GetStarOption();
  }
};
