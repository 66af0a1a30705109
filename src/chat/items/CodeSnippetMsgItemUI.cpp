#include "chat/items/CodeSnippetMsgItemUI.h"

CCodeSnippetMsgItemUI::CCodeSnippetMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                                             DuiLib::IDialogBuilderCallback* callback)
    : CMessageItemWithHeaderAndAvatar(pManager, callback) {}
CCodeSnippetMsgItemUI::~CCodeSnippetMsgItemUI() = default;
void CCodeSnippetMsgItemUI::UpdateSnippet(const ChatMessageInfo& record) {
  SetMessageRecord(record);
}
