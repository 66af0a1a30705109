// The interactive element items of a section: its action buttons and its dropdowns, and the
// lookup of a dropdown for the backend's answer to a choice.

#include "chat/items/cards/AppTemplateButtonActionsItem.h"
#include "chat/items/cards/AppTemplateDropdownItem.h"
#include "chat/items/cards/AppTemplateSubBody.h"
#include "host/IMessageTemplateActions.h"
#include "host/IMessageTemplateSelect.h"

namespace {

// In left, top, right, bottom order: 4 below the item and nothing on the other sides.
constexpr RECT kInteractivePadding = {0, 0, 0, 4};

}  // namespace

// The item joins the column before it gets its element, so its kind and ids are in place when
// SetActionsElement runs.
void CAppTemplateSubBody::AddActionsElement(ns_kavo_messager::IMessageTemplateActions* element) {
  if (!element || !m_pContents) return;
  auto* item = new CAppTemplateButtonActionsItem(m_pItemManager, m_pItemCallback);
  // Ids but no card: m_pOwner is not set here and OnAttachedToCard is not called. On false the
  // item is already deleted and must not be touched.
  if (!AttachElement(item, item, AppTemplateElement_Actions, true, false, kInteractivePadding))
    return;
  item->SetActionsElement(element);
  item->SetVisible(true);
}

void CAppTemplateSubBody::AddSelectElement(ns_kavo_messager::IMessageTemplateSelect* element) {
  if (!element || !m_pContents) return;
  auto* item = new CAppTemplateDropdownItem(m_pItemManager, m_pItemCallback);
  // Unlike the buttons, a dropdown also gets the card as its owner.
  if (!AttachElement(item, item, AppTemplateElement_Select, true, true, kInteractivePadding))
    return;
  item->SetSelectElement(element);
  item->SetVisible(true);
}

CAppTemplateDropdownItem* CAppTemplateSubBody::FindDropdownItem(
    const Vrel::CStringW& elementId) const {
  CAppTemplateDropdownItem* found = nullptr;
  ForEachElement([&](DuiLib::CControlUI* control, CAppTemplateElementBase* element) {
    auto* item = dynamic_cast<CAppTemplateDropdownItem*>(control);
    if (item && element->m_nKind == AppTemplateElement_Select && item->GetElementId() == elementId)
      found = item;
    // Answering false ends the walk, so with duplicate ids the first dropdown in the column wins.
    return found == nullptr;
  });
  return found;
}

void CAppTemplateSubBody::CloseDropLists() {
  ForEachElement([](DuiLib::CControlUI* control, CAppTemplateElementBase*) {
    // Goes by the class and not the kind, and always continues, so more than one open list can be
    // closed in a single call.
    if (auto* item = dynamic_cast<CAppTemplateDropdownItem*>(control)) item->CloseDropList();
    return true;
  });
}
