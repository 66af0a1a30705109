#pragma once
// What the row of a thread whose first message is gone keeps to itself, for tests: its
// notice, its time and its stand-in avatar. The product reaches none of these through the
// row.

#include "chat/threads/MessageNotLoadableThreadItem.h"
#include "duilib/UIlib.h"

class MessageNotLoadableThreadItemTestApi {
 public:
  static DuiLib::CLabelUI* GetNoticeLabel(const CMessageNotLoadableThreadItem& row) {
    return row.GetNoticeLabel();
  }
  static DuiLib::CLabelUI* GetTimeLabel(const CMessageNotLoadableThreadItem& row) {
    return row.GetTimeLabel();
  }
  static DuiLib::CButtonUI* GetFakeAvatar(const CMessageNotLoadableThreadItem& row) {
    return row.GetFakeAvatar();
  }
};
