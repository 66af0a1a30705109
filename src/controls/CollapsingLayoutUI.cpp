#include "controls/CollapsingLayoutUI.h"

bool CCollapsingHorizontalLayoutUI::IsVisible() const {
  if (!CHorizontalLayoutUI::IsVisible()) return false;
  for (int i = 0; i < GetCount(); ++i)
    if (const DuiLib::CControlUI* item = GetItemAt(i); item && item->IsVisible()) return true;
  return false;
}

void CCollapsingHorizontalLayoutUI::SetVisible(bool visible) {
  CHorizontalLayoutUI::SetVisible(visible);
  PassVisibilityToItems();
}

void CCollapsingHorizontalLayoutUI::SetInternVisible(bool visible) {
  CHorizontalLayoutUI::SetInternVisible(visible);
  PassVisibilityToItems();
}

void CCollapsingHorizontalLayoutUI::PassVisibilityToItems() {
  const bool shown = CHorizontalLayoutUI::IsVisible();
  for (int i = 0; i < GetCount(); ++i)
    if (DuiLib::CControlUI* item = GetItemAt(i)) item->SetInternVisible(shown);
}
