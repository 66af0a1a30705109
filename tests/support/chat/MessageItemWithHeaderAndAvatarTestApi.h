#pragma once
// Gives a header row the thread part's controls that the thread part makes once it is built.

#include "chat/items/MessageItemWithHeaderAndAvatar.h"

class MessageItemWithHeaderAndAvatarTestApi {
 public:
  static void SetThreadControls(CMessageItemWithHeaderAndAvatar& row, DuiLib::CControlUI* replyBar,
                                DuiLib::CControlUI* commentArea) {
    row.m_pThreadReplyBar = replyBar;
    row.m_pThreadCommentArea = commentArea;
  }
};
