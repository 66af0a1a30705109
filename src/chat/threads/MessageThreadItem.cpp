#include "chat/threads/MessageThreadItem.h"

#include <utility>

#include "win32/Win32.h"

CMessageThreadItem::CMessageThreadItem(DuiLib::CPaintManagerUI* pManager,
                                       DuiLib::IDialogBuilderCallback* callback)
    : m_pPaintManager(pManager), m_pBuilderCallback(callback) {}

CMessageThreadItem::~CMessageThreadItem() = default;

// The replacing row takes the replies over; this row is about to go.
void CMessageThreadItem::SaveThreadState(ThreadItemState& state) {
  state.threadActivity = m_repositionPending;
  state.threadTime = m_placedThreadTime;
  state.comments = std::move(m_comments);
  m_comments.clear();
}

void CMessageThreadItem::RestoreThreadState(const ThreadItemState& state) {
  m_repositionPending = state.threadActivity;
  m_placedThreadTime = state.threadTime;
  m_comments = state.comments;
}

int CMessageThreadItem::AddComment(const ChatMessageInfo& record) {
  if (record.messageId.IsEmpty()) return 0;
  auto [at, added] = m_comments.try_emplace(record.messageId, record);
  if (added) return 1;
  at->second = record;
  return 2;
}

bool CMessageThreadItem::RemoveComment(const Vrel::CStringW& messageId) {
  return m_comments.erase(messageId) != 0;
}

void CMessageThreadItem::UpdateComment(const ChatMessageInfo& record) {
  auto found = m_comments.find(record.messageId);
  if (found != m_comments.end()) found->second = record;
}

CMessageItemBase* CMessageThreadItem::FindCommentItem(const Vrel::CStringW&) { return nullptr; }

bool CMessageThreadItem::HasComment(const Vrel::CStringW& id) const {
  return m_comments.count(id) != 0;
}

bool CMessageThreadItem::IsRepositionPending() const {
  if (m_repositionPending) return true;
  // Not placed by an activity time yet: nothing to compare with.
  return m_placedThreadTime >= 0 && GetThreadTime() != m_placedThreadTime;
}

void CMessageThreadItem::SetRepositionPending(bool pending) {
  m_repositionPending = pending;
  if (!pending) m_placedThreadTime = GetThreadTime();
}

bool CMessageThreadItem::AcceptsPoint(POINT pt) const {
  const RECT& rc = GetPos();
  return IsVisible() && ::PtInRect(&rc, pt) != FALSE;
}
