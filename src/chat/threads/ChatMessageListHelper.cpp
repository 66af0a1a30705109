#include "chat/threads/ChatMessageListHelper.h"

#include "chat/items/MessageItemBase.h"
#include "chat/messages/IAddMessageHandler.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ISessionService.h"
#include "controls/ListUIEx.h"
#include "module/ModuleAccessors.h"

namespace {

// A row that stands for a message of the session: the marks and reads concern only these.
CMessageItemBase* ListHelperMessageItem(CListUIEx* list, int index) {
  auto* item = dynamic_cast<CMessageItemBase*>(list->GetItemAt(index));
  return item && !item->GetMessageId().IsEmpty() ? item : nullptr;
}

}  // namespace

void CChatMessageListHelper::CollectAllItems(std::vector<CMessageItemBase*>& items) const {
  items.clear();
  auto* list = dynamic_cast<CListUIEx*>(m_pList);
  if (!list) return;
  for (int i = 0; i < list->GetCount(); ++i)
    if (CMessageItemBase* item = ListHelperMessageItem(list, i)) items.push_back(item);
}

void CChatMessageListHelper::CollectVisibleItems(std::vector<CMessageItemBase*>& items) const {
  items.clear();
  auto* list = dynamic_cast<CListUIEx*>(m_pList);
  if (!list || list->GetCount() == 0) return;
  int first = -1;
  int last = -1;
  list->GetVisibleItemRange(first, last);
  if (first < 0 || last < first) return;
  for (int i = first; i <= last && i < list->GetCount(); ++i)
    if (CMessageItemBase* item = ListHelperMessageItem(list, i)) items.push_back(item);
}

CMessageItemBase* CChatMessageListHelper::FindMessageItem(const Vrel::CStringW& messageId) const {
  if (!m_pItemBuilder || !m_pList || messageId.IsEmpty()) return nullptr;
  return m_pItemBuilder->FindItem(m_strSessionId, messageId, m_pList);
}

void CChatMessageListHelper::RefreshAllItems() {
  std::vector<CMessageItemBase*> items;
  CollectAllItems(items);
  // The ids first: a refreshed item may be replaced by a new one.
  std::vector<Vrel::CStringW> ids;
  for (CMessageItemBase* item : items) ids.push_back(item->GetMessageId());
  for (const Vrel::CStringW& id : ids) RebuildMessageItem(id, false);
}

void CChatMessageListHelper::RefreshMessageItem(const Vrel::CStringW& messageId) {
  RebuildMessageItem(messageId, false);
}

void CChatMessageListHelper::RebuildMessageItem(const Vrel::CStringW& messageId, bool force) {
  ISessionService* service = GetSessionService();
  if (!service || !m_pItemBuilder || !m_pList || messageId.IsEmpty()) return;
  ChatMessageInfo record;
  // Items keep their own session: the starred list mixes chats.
  CMessageItemBase* item = FindMessageItem(messageId);
  const Vrel::CStringW sessionId =
      item && !item->GetSessionId().IsEmpty() ? item->GetSessionId() : m_strSessionId;
  if (!service->GetMessageRecord(sessionId.GetString(), messageId.GetString(), record)) return;
  m_pItemBuilder->UpdateMessage(m_pList, record, force);
}
