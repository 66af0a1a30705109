/*
 * Copies the combo's items into the rows of a popup list and reports the user's choice back to the
 * combo. Build reads the items once, in order, so a row's index is the item's index until the
 * items change, at which point the combo closes the popup.
 */
#include "duilib/ComboWnd.h"

#include <algorithm>

#include "duilib/ComboUI.h"
#include "duilib/ListUI.h"
#include "win32/Win32.h"

namespace DuiLib {

CComboWnd::CComboWnd(CComboUI* owner) : CDropDownWnd(owner) {}

CComboUI* CComboWnd::Owner() const { return static_cast<CComboUI*>(OwnerControl()); }

CComboWnd* CComboWnd::Open(CComboUI* owner) {
  auto* wnd = new CComboWnd(owner);
  if (!wnd->Build()) {
    wnd->Abandon();
    return nullptr;
  }
  return wnd;
}

bool CComboWnd::Build() {
  if (!CreatePopup()) return false;
  CComboUI* owner = Owner();
  auto* list = new CDropListUI(owner->GetListInfo());
  AttachList(list, owner->GetListInfo()->dwBkColor);
  m_pList = list;
  int rows = 0;
  for (int i = 0; i < owner->GetCount(); ++i) {
    CControlUI* item = owner->GetItemAt(i);
    rows += AddRow(list, item->GetText(), owner->GetDropItemHeight(i), item->IsEnabled());
    // A text the list cuts short shows whole in the row's tooltip.
    if (CControlUI* row = list->GetItemAt(list->GetCount() - 1))
      row->SetToolTip(item->GetToolTip());
  }
  list->SelectItem(owner->GetCurSel(), false, false, false);
  const SIZE box = owner->GetDropBoxSize();
  const int width = box.cx > 0 ? m_pm.ToPixel(box.cx) : 0;
  // With 24-unit rows and a drop box height of 150, five rows take 122 and fit, while seven would
  // need 170 and are cut to 150.
  const int height = std::min(m_pm.ToPixel(rows + 2), m_pm.ToPixel(box.cy));
  ShowAtOwner({width, height}, nullptr);
  if (m_pList->GetCurSel() >= 0) m_pList->EnsureVisible(m_pList->GetCurSel());
  m_pm.SetFocus(m_pList);
  return true;
}

void CComboWnd::Finish(int pick) {
  CComboUI* owner = Owner();
  // Without an owner there is nobody to report to.
  if (!owner) return;
  // ExitDropList dismisses this window.
  owner->ExitDropList(pick);
}

void CComboWnd::Cancel(bool pressOnOwner) {
  if (pressOnOwner && Owner()) Owner()->IgnoreNextPress();
  Finish(-1);
}

void CComboWnd::OwnerLost() { Owner()->OnDropWindowGone(); }

bool CComboWnd::OnKey(WPARAM key) {
  if (key != VK_RETURN) return false;
  // Return closes the list first and then picks, without "itemclick"; with no row selected, -1
  // closes it without a pick.
  Finish(m_pList ? m_pList->GetCurSel() : -1);
  return true;
}

void CComboWnd::Notify(TNotifyUI& msg) {
  if (msg.sType != DUI_MSGTYPE_ITEMCLICK || !m_pList) return;
  // The combo picks the item and closes the list (or leaves that to its owner).
  if (CComboUI* owner = Owner()) owner->OnDropItemClicked(m_pList->GetCurSel());
}

}  // namespace DuiLib
