// The newest message item of the panel's list, as a report of the page reads it.

#include "chat/items/MessageItemBase.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "controls/ListUIEx.h"

// The list keeps its items in time order, so the newest is the last message item; the
// loading and link items are no messages and are passed over.
std::u16string CChatMsgPanel::GetNewestItemText() const {
  for (int i = m_pMsgList ? m_pMsgList->GetCount() - 1 : -1; i >= 0; --i)
    if (auto* item = dynamic_cast<CMessageItemBase*>(m_pMsgList->GetItemAt(i)))
      return std::u16string(item->GetDisplayText().GetString());
  return std::u16string();
}

std::vector<std::u16string> CChatMsgPanel::GetNewestMessageIds(int count) const {
  std::vector<std::u16string> ids;
  for (int i = m_pMsgList ? m_pMsgList->GetCount() - 1 : -1;
       i >= 0 && static_cast<int>(ids.size()) < count; --i)
    if (auto* item = dynamic_cast<CMessageItemBase*>(m_pMsgList->GetItemAt(i)))
      ids.insert(ids.begin(), std::u16string(item->GetMessageId().GetString()));
  return ids;
}
