#pragma once
// Reaches what the editor of a message with files bound: its attachment list and its upload
// and screenshot buttons.

#include "chat/items/TextAndFileMsgItemEditUI.h"
#include "duilib/UIlib.h"

class TextAndFileMsgItemEditTestApi {
 public:
  static DuiLib::CContainerUI* GetAttachmentList(const CTextAndFileMsgItemEditUI& editor) {
    return editor.GetAttachmentList();
  }
  static DuiLib::CControlUI* GetUploadButton(const CTextAndFileMsgItemEditUI& editor) {
    return editor.GetUploadButton();
  }
  static DuiLib::CControlUI* GetScreenshotButton(const CTextAndFileMsgItemEditUI& editor) {
    return editor.GetScreenshotButton();
  }
};
