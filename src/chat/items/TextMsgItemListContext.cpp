/*
 * Finds or creates the claim map kept with a list, so every row of that list consults the same
 * map, and drops claims from it.
 */
#include "chat/items/TextMsgItemListContext.h"

CTextMsgItemListContext* CTextMsgItemListContext::GetListContext(CListUIEx* list) {
  if (!list) return nullptr;
  // Asked on every claim: the name is made once.
  static const Vrel::CStringW name(kName);
  if (auto* kept = dynamic_cast<CTextMsgItemListContext*>(list->GetNamedObject(name))) return kept;
  auto* made = new CTextMsgItemListContext;
  list->SetNamedObject(name, made);
  return made;
}

CTextMsgItemUI* CTextMsgItemListContext::Find(const Vrel::CStringW& link, bool& known) const {
  auto it = m_holders.find(link);
  known = it != m_holders.end();
  return known ? it->second : nullptr;
}

void CTextMsgItemListContext::Release(const Vrel::CStringW& link, const CTextMsgItemUI* row) {
  auto it = m_holders.find(link);
  // A row that lost the link to another holder must not erase that holder's claim.
  if (it != m_holders.end() && it->second == row) m_holders.erase(it);
}
