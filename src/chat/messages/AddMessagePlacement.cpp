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
CMessageItemBase* CAddMessageHandler::FindItem(const Vrel::CStringW&,
                                               const Vrel::CStringW& messageId,
                                               DuiLib::CControlUI*) {
  auto found = m_index.find(messageId);
  return found == m_index.end() ? nullptr : found->second;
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

// Until the list keeps its time order, a new item goes to the end.
int CAddMessageHandler::PlaceNewItem(const ChatMessageInfo&, DuiLib::CListUI* list,
                                     CMessageItemBase* item, bool, bool) {
  if (!list || !item || !list->Add(item)) return -1;
  return list->GetItemIndex(item);
}
void CAddMessageHandler::Regroup(DuiLib::CListUI*, int) {}
CMessageItemBase* CAddMessageHandler::AddReply(const ChatMessageInfo&, DuiLib::CListUI*, bool) {
  return nullptr;
}
CAddMessageHandler::LastReplyableGuard::LastReplyableGuard(CAddMessageHandler& handler,
                                                           DuiLib::CListUI* list, bool enabled,
                                                           CMessageItemBase* excluded)
    : m_handler(handler),
      m_list(list),
      m_enabled(enabled),
      m_excluded(excluded),
      m_found(nullptr) {}
CAddMessageHandler::LastReplyableGuard::~LastReplyableGuard() = default;
