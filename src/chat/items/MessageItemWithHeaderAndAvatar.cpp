#include "chat/items/MessageItemWithHeaderAndAvatar.h"

CMessageItemWithHeaderAndAvatar::CMessageItemWithHeaderAndAvatar(
    DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback)
    : CMessageThreadItem(pManager, callback) {}
CMessageItemWithHeaderAndAvatar::~CMessageItemWithHeaderAndAvatar() = default;
void CMessageItemWithHeaderAndAvatar::DoInit() { CMessageThreadItem::DoInit(); }
void CMessageItemWithHeaderAndAvatar::SetAvatar(Vrel::CStringW path, Vrel::CStringW name) {
  m_avatarPath = path;
  m_senderName = name;
}
void CMessageItemWithHeaderAndAvatar::SetSenderName(Vrel::CStringW name) { m_senderName = name; }
void CMessageItemWithHeaderAndAvatar::SetTimes(int64_t sentTime, int64_t serverTime) {
  CMessageThreadItem::SetTimes(sentTime, serverTime);
}
void CMessageItemWithHeaderAndAvatar::SetMergedWithPrevious(bool merged) {
  CMessageThreadItem::SetMergedWithPrevious(merged);
}
bool CMessageItemWithHeaderAndAvatar::CanMergeWithPrevious() const { return true; }
bool CMessageItemWithHeaderAndAvatar::CanReply() const { return false; }
Vrel::CStringW CMessageItemWithHeaderAndAvatar::GetDisplayText() const { return m_senderName; }
void CMessageItemWithHeaderAndAvatar::SetMessageRecord(const ChatMessageInfo& record) {
  m_record = record;
}
void CMessageItemWithHeaderAndAvatar::RefreshHeader() {}
void CMessageItemWithHeaderAndAvatar::RefreshLine() {}
