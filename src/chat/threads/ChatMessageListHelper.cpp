#include "chat/threads/ChatMessageListHelper.h"

#include "chat/items/MessageItemBase.h"
#include "controls/ListUIEx.h"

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
