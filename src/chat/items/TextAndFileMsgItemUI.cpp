#include "chat/items/TextAndFileMsgItemUI.h"

#include "chat/messages/AddAttachmentHandler.h"

CTextAndFileMsgItemUI::CTextAndFileMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                                             DuiLib::IDialogBuilderCallback* callback,
                                             ISessionEditInputHandler::CopyPasteDelegate* copyPaste)
    : CTextMsgItemUI(pManager, callback, copyPaste) {}
CTextAndFileMsgItemUI::~CTextAndFileMsgItemUI() = default;
void CTextAndFileMsgItemUI::DoInit() { CTextMsgItemUI::DoInit(); }
void CTextAndFileMsgItemUI::SetMessageRecord(const ChatMessageInfo& record) {
  CTextMsgItemUI::SetMessageRecord(record);
}
bool CTextAndFileMsgItemUI::IsPointInEditor(POINT) const { return false; }
IMessageContextMenuSink* CTextAndFileMsgItemUI::GetContextMenuSink() {
  return CMessageItemWithHeaderAndAvatar::GetContextMenuSink();
}
void CTextAndFileMsgItemUI::ApplyAttachments() {}
