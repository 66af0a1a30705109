/*
 * Remembers the bar's selected item as a bare pointer and checks it against the bar's present
 * items at each use, so removing an item needs no clean-up here.
 */
#include "skarn/HorizontalBtnTabBarUI.h"

#include "duilib/PaintManagerUI.h"
#include "duilib/UIDefine.h"
#include "win32/CaseMap.h"
#include "win32/Utf.h"

namespace Skarn {

CHorizontalBtnTabBarUI::CHorizontalBtnTabBarUI() = default;

LPCTSTR CHorizontalBtnTabBarUI::GetClass() const { return u"HorizontalBtnTabBarUI"; }

LPVOID CHorizontalBtnTabBarUI::GetInterface(LPCTSTR name) {
  if (pt::CompareNoCase(pt::WideView(name), u"HorizontalBtnTabBar") == 0)
    return static_cast<CHorizontalBtnTabBarUI*>(this);
  return DuiLib::CHorizontalTabBarUI::GetInterface(name);
}

// Only the pointer is compared: an item that left the bar is never read.
DuiLib::CControlUI* CHorizontalBtnTabBarUI::GetSelectedBarItem() const {
  return m_pSelectedItem && GetItemIndex(m_pSelectedItem) >= 0 ? m_pSelectedItem : nullptr;
}

bool CHorizontalBtnTabBarUI::SelectBarItem(DuiLib::CControlUI* item, bool notify) {
  if (!item || GetItemIndex(item) < 0) return false;
  // Selecting the current item again succeeds without another notification.
  if (GetSelectedBarItem() == item) return true;
  m_pSelectedItem = item;
  // Sent after the pointer is stored, so a handler that asks for the selection gets the new item.
  if (notify && GetManager()) GetManager()->SendNotify(item, DUI_MSGTYPE_SELECTCHANGED);
  return true;
}

}  // namespace Skarn
