#pragma once
// Gives a header row the thread part's controls that the thread part makes once it is built.

#include "chat/items/MessageItemWithHeaderAndAvatar.h"

class MessageItemWithHeaderAndAvatarTestApi {
 public:
  static void SetThreadControls(CMessageItemWithHeaderAndAvatar& row,
                                DuiLib::CContainerUI* replyBar, DuiLib::CContainerUI* commentArea) {
    row.m_pReplyRow = replyBar;
    row.m_pThreadPart = commentArea;
  }
};
