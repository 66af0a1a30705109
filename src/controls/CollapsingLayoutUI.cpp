/*
 * Derives a row's visibility from its items and, on request, centres them after the base layout
 * has placed them. Visibility runs both ways: IsVisible reads it up from the items, while the two
 * setters push the row's own state down to them.
 */
#include "controls/CollapsingLayoutUI.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "duilib/DrawInfo.h"
#include "win32/Win32.h"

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

// Asks the base class on purpose: the override also answers false when all items are hidden, and
// passing that down would keep them hidden.
void CCollapsingHorizontalLayoutUI::PassVisibilityToItems() {
  const bool shown = CHorizontalLayoutUI::IsVisible();
  for (int i = 0; i < GetCount(); ++i)
    if (DuiLib::CControlUI* item = GetItemAt(i)) item->SetInternVisible(shown);
}

void CCollapsingHorizontalLayoutUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  if (pstrName && std::u16string_view(pstrName) == u"centred") {
    m_bCentred = DuiLib::ParseBool(pstrValue);
    return;
  }
  CHorizontalLayoutUI::SetAttribute(pstrName, pstrValue);
}

// The stack places its controls from the left; centred, the whole run moves right by half of
// the room left over.
void CCollapsingHorizontalLayoutUI::SetPos(RECT rc, bool needInvalidate) {
  CHorizontalLayoutUI::SetPos(rc, needInvalidate);
  if (!m_bCentred) return;
  // The extremes are swapped at the start, so a row without a visible, non-floating item leaves
  // left > right and ends below.
  LONG left = std::numeric_limits<LONG>::max();
  LONG right = std::numeric_limits<LONG>::min();
  for (int i = 0; i < GetCount(); ++i) {
    DuiLib::CControlUI* item = GetItemAt(i);
    if (!item || !item->IsVisible() || item->IsFloat()) continue;
    left = std::min(left, item->GetPos().left);
    right = std::max(right, item->GetPos().right);
  }
  if (left > right) return;
  const RECT area = GetContentArea();
  // The second term takes off the offset the run already has: in an area 300 wide, a run from 10
  // to 110 moves by 100 - 10 = 90.
  const LONG shift = ((area.right - area.left) - (right - left)) / 2 - (left - area.left);
  // A run that fills or overflows the row stays where the base put it, so its start is not pushed
  // out on the left.
  if (shift <= 0) return;
  for (int i = 0; i < GetCount(); ++i) {
    DuiLib::CControlUI* item = GetItemAt(i);
    if (!item || !item->IsVisible() || item->IsFloat()) continue;
    RECT pos = item->GetPos();
    ::OffsetRect(&pos, shift, 0);
    item->SetPos(pos, needInvalidate);
  }
}
