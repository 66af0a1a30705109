#include "chat/threads/MessageThreadItem.h"

CMessageThreadItem::CMessageThreadItem(DuiLib::CPaintManagerUI* pManager,
                                       DuiLib::IDialogBuilderCallback* callback)
    : m_pPaintManager(pManager), m_pBuilderCallback(callback) {}
CMessageThreadItem::~CMessageThreadItem() = default;
void CMessageThreadItem::SaveThreadState(ThreadItemState&) {}
void CMessageThreadItem::RestoreThreadState(const ThreadItemState&) {}
int CMessageThreadItem::AddComment(const ChatMessageInfo&) { return 0; }
bool CMessageThreadItem::RemoveComment(const Vrel::CStringW&) { return false; }
void CMessageThreadItem::UpdateComment(const ChatMessageInfo&) {}
CMessageItemBase* CMessageThreadItem::FindCommentItem(const Vrel::CStringW&) { return nullptr; }
bool CMessageThreadItem::HasComment(const Vrel::CStringW& id) const {
  return m_comments.count(id) != 0;
}
bool CMessageThreadItem::IsRepositionPending() const { return m_repositionPending; }
void CMessageThreadItem::SetRepositionPending(bool pending) { m_repositionPending = pending; }
bool CMessageThreadItem::AcceptsPoint(POINT) const { return false; }
