#include "chat/items/TextMsgItemListContext.h"

CTextMsgItemListContext* CTextMsgItemListContext::GetListContext(CListUIEx* list) {
  if (!list) return nullptr;
  if (auto* kept = dynamic_cast<CTextMsgItemListContext*>(list->GetNamedObject(kName))) return kept;
  auto* made = new CTextMsgItemListContext;
  list->SetNamedObject(kName, made);
  return made;
}

CTextMsgItemUI* CTextMsgItemListContext::Find(const Vrel::CStringW& link, bool& known) const {
  auto it = m_holders.find(link);
  known = it != m_holders.end();
  return known ? it->second : nullptr;
}

void CTextMsgItemListContext::Release(const Vrel::CStringW& link, const CTextMsgItemUI* row) {
  auto it = m_holders.find(link);
  if (it != m_holders.end() && it->second == row) m_holders.erase(it);
}
