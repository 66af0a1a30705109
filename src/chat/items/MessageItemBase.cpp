#include "chat/items/MessageItemBase.h"

#include "controls/ListUIEx.h"

LPVOID CMessageItemBase::GetInterface(LPCTSTR name) {
  if (name && Vrel::CStringW(name) == u"MessageItemBase") return this;
  return DuiLib::CListContainerElementUI::GetInterface(name);
}

void CMessageItemBase::SetTimes(int64_t sentTime, int64_t serverTime) {
  m_sentTime = sentTime;
  m_serverTime = serverTime;
}

int64_t CMessageItemBase::GetSortTime() const {
  return m_serverTime != 0 ? m_serverTime : m_sentTime * 1000;
}

int64_t CMessageItemBase::GetThreadTime() const { return m_sentTime * 1000; }

void CMessageItemBase::SetMergedWithPrevious(bool merged) {
  if (m_merged == merged) return;
  m_merged = merged;
  NeedUpdate();
}

void CMessageItemBase::SetPinned(bool pinned, bool, bool) { m_pinned = pinned ? 1 : 0; }

void CMessageItemBase::ApplyItemOptions(int, int, int kept) { m_keptOption = kept; }

void CMessageItemBase::SetSecondValue(int value) {
  m_secondValue = value;
  m_intValue = 1;
}

bool CMessageItemBase::IsShownEnough() const { return false; }

void CMessageItemBase::RefreshNextItem() {}

CListUIEx* CMessageItemBase::GetOwnerList() const { return nullptr; }

void CMessageItemBase::ShowLine(const Vrel::CStringW&) {}
