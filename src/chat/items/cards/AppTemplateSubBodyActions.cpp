// The interactive element items of a section: its action buttons and its dropdowns, and the
// lookup of a dropdown for the backend's answer to a choice.

#include "chat/items/cards/AppTemplateButtonActionsItem.h"
#include "chat/items/cards/AppTemplateDropdownItem.h"
#include "chat/items/cards/AppTemplateSubBody.h"
#include "host/IMessageTemplateActions.h"
#include "host/IMessageTemplateSelect.h"

namespace {

constexpr RECT kInteractivePadding = {0, 0, 0, 4};

}  // namespace

template <class Item>
bool CAppTemplateSubBody::AttachInteractive(Item* item, int kind, bool attached) {
  if (!m_pContents || !m_pContents->Add(item)) {
    delete item;
    return false;
  }
  item->m_nKind = kind;
  item->m_strSessionId = m_strSessionId;
  item->m_strMessageId = m_strMessageId;
  if (attached) {
    item->m_pOwner = m_pCard;
    item->OnAttachedToCard();
  }
  return true;
}

void CAppTemplateSubBody::AddActionsElement(ns_kavo_messager::IMessageTemplateActions* element) {
  if (!element || !m_pContents) return;
  auto* item = new CAppTemplateButtonActionsItem(m_pItemManager, m_pItemCallback);
  if (!AttachInteractive(item, AppTemplateElement_Actions, false)) return;
  item->SetActionsElement(element);
  item->SetPadding(kInteractivePadding);
  item->SetVisible(true);
}

void CAppTemplateSubBody::AddSelectElement(ns_kavo_messager::IMessageTemplateSelect* element) {
  if (!element || !m_pContents) return;
  auto* item = new CAppTemplateDropdownItem(m_pItemManager, m_pItemCallback);
  if (!AttachInteractive(item, AppTemplateElement_Select, true)) return;
  item->SetSelectElement(element);
  item->SetPadding(kInteractivePadding);
  item->SetVisible(true);
}

CAppTemplateDropdownItem* CAppTemplateSubBody::FindDropdownItem(
    const Vrel::CStringW& elementId) const {
  CAppTemplateDropdownItem* found = nullptr;
  ForEachElement([&](DuiLib::CControlUI* control, CAppTemplateElementBase* element) {
    auto* item = dynamic_cast<CAppTemplateDropdownItem*>(control);
    if (item && element->m_nKind == AppTemplateElement_Select && item->GetElementId() == elementId)
      found = item;
    return found == nullptr;
  });
  return found;
}

void CAppTemplateSubBody::CloseDropLists() {
  ForEachElement([](DuiLib::CControlUI* control, CAppTemplateElementBase*) {
    if (auto* item = dynamic_cast<CAppTemplateDropdownItem*>(control)) item->CloseDropList();
    return true;
  });
}
