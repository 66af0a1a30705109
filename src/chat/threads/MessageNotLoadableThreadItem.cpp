#include "chat/threads/MessageNotLoadableThreadItem.h"

CMessageNotLoadableThreadItem::CMessageNotLoadableThreadItem(
    DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback)
    : CMessageThreadItem(pManager, callback) {}
CMessageNotLoadableThreadItem::~CMessageNotLoadableThreadItem() = default;
void CMessageNotLoadableThreadItem::SetDeletedLook(bool deleted) { m_deleted = deleted; }
Vrel::CStringW CMessageNotLoadableThreadItem::GetDisplayText() const { return Vrel::CStringW(); }
