#include "chat/messages/AddMessageHandler.h"

#include "chat/items/MessageItemBase.h"
#include "duilib/ListUI.h"

int CAddMessageHandler::RemoveMessage(DuiLib::CControlUI*, const Vrel::CStringW&,
                                      const Vrel::CStringW&) {
  return 0;
}
bool CAddMessageHandler::RemoveItem(DuiLib::CControlUI*, CMessageItemBase*) { return false; }
bool CAddMessageHandler::TrimOldestItems(DuiLib::CControlUI*, int) { return true; }
int CAddMessageHandler::RemoveAll(DuiLib::CControlUI* list) {
  if (auto* l = dynamic_cast<DuiLib::CListUI*>(list)) l->RemoveAll();
  m_index.clear();
  return 1;
}
CMessageItemBase* CAddMessageHandler::UpdateMessage(DuiLib::CControlUI*, const ChatMessageInfo&,
                                                    bool) {
  return nullptr;
}
void CAddMessageHandler::RepositionItem(DuiLib::CControlUI*, CMessageItemBase*, bool, bool) {}
void CAddMessageHandler::RepositionAll(DuiLib::CControlUI*) {}
void CAddMessageHandler::LimitCommentsOfInactiveThreads(DuiLib::CControlUI*) {}
void CAddMessageHandler::SyncMessages(DuiLib::CControlUI*, const std::vector<Vrel::CStringW>&,
                                      const Vrel::CStringW&, int) {}
CMessageItemBase* CAddMessageHandler::FindItem(const Vrel::CStringW&, const Vrel::CStringW&,
                                               DuiLib::CControlUI*) {
  return nullptr;
}
CMessageItemBase* CAddMessageHandler::FindItemByTime(const Vrel::CStringW&, int64_t,
                                                     DuiLib::CControlUI*) {
  return nullptr;
}
void CAddMessageHandler::RefreshRecentHeaders(DuiLib::CControlUI*) {}
Vrel::CStringW CAddMessageHandler::GetOldestMessageId(DuiLib::CControlUI*) {
  return Vrel::CStringW();
}
int64_t CAddMessageHandler::GetOldestSortTime(DuiLib::CControlUI*) { return 0; }
int CAddMessageHandler::GetLastSentItemIndex(DuiLib::CControlUI*) { return -1; }
