#include "chat/items/FileTransferItemUI.h"

CFileTransferItemUI::CFileTransferItemUI(DuiLib::CPaintManagerUI* pManager,
                                         DuiLib::IDialogBuilderCallback* callback,
                                         IFileTransferItemSink* sink)
    : CMessageItemWithHeaderAndAvatar(pManager, callback), m_pSink(sink) {}
CFileTransferItemUI::~CFileTransferItemUI() = default;
void CFileTransferItemUI::SetFileData(const ChatMessageInfo& record) { SetMessageRecord(record); }
