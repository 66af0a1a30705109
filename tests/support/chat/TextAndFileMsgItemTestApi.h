#pragma once
// Reaches a message row with files: its check of an attachment's file and the containers of
// its file cards and picture tiles.

#include "chat/items/MsgContainerElementBase.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "duilib/UIlib.h"

class TextAndFileMsgItemTestApi {
 public:
  static bool CheckAttachmentFile(const CTextAndFileMsgItemUI& row,
                                  CMsgContainerElementBase* element, bool picture,
                                  Vrel::CStringW& name, int& reason) {
    return row.CheckAttachmentFile(element, picture, name, reason);
  }
  static DuiLib::CContainerUI* GetFileContainer(const CTextAndFileMsgItemUI& row) {
    return row.GetFileContainer();
  }
  static DuiLib::CContainerUI* GetImageContainer(const CTextAndFileMsgItemUI& row) {
    return row.GetImageContainer();
  }
};
