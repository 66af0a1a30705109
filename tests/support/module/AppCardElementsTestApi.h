#pragma once
// What the tests of a card's action buttons and dropdowns read of those items.

#include <map>
#include <vector>

#include "chat/items/cards/AppTemplateButtonActionsItem.h"
#include "chat/items/cards/AppTemplateDropdownItem.h"

class AppCardActionsTestApi {
 public:
  explicit AppCardActionsTestApi(CAppTemplateButtonActionsItem* item) : m_item(item) {}
  std::vector<DuiLib::CButtonUI*> Buttons() const {
    std::vector<DuiLib::CButtonUI*> buttons;
    DuiLib::CContainerUI* row = m_item->m_pButtons;
    for (int i = 0; row && i < row->GetCount(); ++i)
      if (auto* button = dynamic_cast<DuiLib::CButtonUI*>(row->GetItemAt(i)))
        buttons.push_back(button);
    return buttons;
  }
  const std::map<int, AppTemplateActionRecord>& MenuActions() const {
    return m_item->m_menuActions;
  }
  bool IsMore(DuiLib::CButtonUI* button) const {
    return !m_item->m_strMoreId.IsEmpty() &&
           m_item->m_strMoreId == Vrel::CStringW(button->GetUserData().GetData());
  }

 private:
  CAppTemplateButtonActionsItem* m_item;
};

class AppCardDropdownTestApi {
 public:
  explicit AppCardDropdownTestApi(CAppTemplateDropdownItem* item) : m_item(item) {}
  DuiLib::CComboUI* Combo() const { return m_item->m_pCombo; }
  DuiLib::CControlUI* SavingIcon() const { return m_item->m_pSavingIcon; }
  const Vrel::CStringW& PendingRequest() const { return m_item->m_strPendingRequest; }
  bool Failed() const { return m_item->m_bFailed; }
  bool NeedsLoading() const { return m_item->m_bNeedsLoading; }

 private:
  CAppTemplateDropdownItem* m_item;
};
