#pragma once
// Gives a header row the thread part's controls that the thread part makes once it is built.

#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "duilib/HorizontalLayoutUI.h"
#include "duilib/VerticalLayoutUI.h"

class MessageItemWithHeaderAndAvatarTestApi {
 public:
  static void SetThreadControls(CMessageItemWithHeaderAndAvatar& row,
                                DuiLib::CHorizontalLayoutUI* replyBar,
                                DuiLib::CVerticalLayoutUI* commentArea) {
    CMessageThreadItem& thread = row;
    thread.m_replyRow = replyBar;
    thread.m_threadPart = commentArea;
  }
};
