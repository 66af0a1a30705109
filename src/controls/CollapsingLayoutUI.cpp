#include "controls/CollapsingLayoutUI.h"

bool CCollapsingHorizontalLayoutUI::IsVisible() const {
  if (!CHorizontalLayoutUI::IsVisible()) return false;
  for (int i = 0; i < GetCount(); ++i)
    if (const DuiLib::CControlUI* item = GetItemAt(i); item && item->IsVisible()) return true;
  return false;
}
