// The main menu controller's side of its two sub-menus: opening one beside the menu, the
// keys and focus the sub-menus hand over, and the hover timer that opens a sub-menu under
// the item the mouse rests on.

#include <algorithm>

#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "mainframe/menus/DndSubMenuController.h"
#include "mainframe/menus/HelpSubMenuController.h"
#include "mainframe/menus/MainMenuController.h"
#include "mainframe/menus/MainMenuWnd.h"
#include "mainframe/menus/SubMenuWnd.h"
#include "win32/Win32.h"

namespace {

// The sub-menu opens to the right of the menu unless the monitor ends within its width
// there; then it opens to the left, never beyond the monitor's left edge.
POINT SmcPlaceAnchor(HWND menu, int dpi, POINT point) {
  RECT window = {};
  if (!::GetWindowRect(menu, &window)) return point;
  const int menuWidth = window.right - window.left;
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  if (!::GetMonitorInfoW(::MonitorFromRect(&window, MONITOR_DEFAULTTONEAREST), &info)) return point;
  if (dpi <= 0) dpi = 96;
  const int left = info.rcMonitor.left * 96 / dpi;
  const int right = info.rcMonitor.right * 96 / dpi;
  if (right <= point.x + CSubMenuWnd::kSubMenuWidth)
    point.x = std::max(point.x - 180 - menuWidth, left);
  return point;
}

// The sub-menu of an id as made so far; null before its first opening.
CSubMenuController* SmcFindSubMenu(CPTUIControllerBase* owner, UINT controllerId) {
  return dynamic_cast<CSubMenuController*>(owner->FindChildController(controllerId));
}

}  // namespace

CPTUIControllerBase* CMainMenuController::CreateSubMenuController(UINT controllerId) {
  if (controllerId == kDndSubMenuId) return new CDndSubMenuController(this);
  if (controllerId == kHelpSubMenuId) return new CHelpSubMenuController(this);
  return nullptr;
}

bool CMainMenuController::IsSubMenuVisible(UINT controllerId) {
  CSubMenuController* sub = SmcFindSubMenu(this, controllerId);
  return sub && sub->IsMenuVisible();
}

void CMainMenuController::HideSubMenu(UINT controllerId) {
  if (CSubMenuController* sub = SmcFindSubMenu(this, controllerId)) sub->CloseMenu();
}

void CMainMenuController::HideAllSubMenus() {
  HideSubMenu(kDndSubMenuId);
  HideSubMenu(kHelpSubMenuId);
}

HWND CMainMenuController::GetSubMenuHwnd(UINT controllerId) {
  CSubMenuController* sub = SmcFindSubMenu(this, controllerId);
  return sub ? sub->GetMenuHwnd() : nullptr;
}

void CMainMenuController::MoveSubMenuSelection(UINT controllerId, bool forward) {
  CSubMenuController* sub = SmcFindSubMenu(this, controllerId);
  if (!sub) return;
  sub->ClearHighlight();
  sub->MoveSelection(forward);
}

void CMainMenuController::ActivateSubMenuItem(UINT controllerId) {
  if (CSubMenuController* sub = SmcFindSubMenu(this, controllerId)) sub->ActivateSelection();
}

void CMainMenuController::ShowSubMenu(UINT controllerId, POINT anchor) {
  auto* sub = dynamic_cast<CSubMenuController*>(GetOrCreateChildController(controllerId));
  ArmSubMenuHoverTimer(false);
  if (!sub || !m_pWindow) return;
  HWND menu = m_pWindow->GetHWND();
  HWND owner = m_pWindow->GetPaintManager()->GetPaintWindow();
  if (!menu || !::IsWindow(menu) || !owner) return;
  sub->ShowMenu(owner, SmcPlaceAnchor(menu, m_pWindow->GetWindowDpi(), anchor), this);
}

LRESULT CMainMenuController::OnSubMenuMessage(UINT uMsg, WPARAM wParam, LPARAM, BOOL& handled) {
  handled = FALSE;
  if (!m_pWindow || !m_pWindow->GetHWND() || !::IsWindow(m_pWindow->GetHWND())) return 0;
  switch (uMsg) {
    case WM_KILLFOCUS: {
      // The focus moving between the menu and its sub-menus keeps them; anywhere else
      // closes the menu, which takes the sub-menus (its owned windows) with it.
      const HWND to = reinterpret_cast<HWND>(wParam);
      const bool family =
          to && (to == m_pWindow->GetHWND() || to == GetSubMenuHwnd(kDndSubMenuId) ||
                 to == GetSubMenuHwnd(kHelpSubMenuId));
      if (!family) CloseMenu();
      handled = TRUE;
      return 0;
    }
    case WM_KEYDOWN:
      // The sub-menus never handle their own keys: the main menu drives them.
      OnMenuKey(static_cast<UINT>(wParam), m_pWindow->GetCurrentIndex());
      handled = TRUE;
      return 0;
    default: return 0;
  }
}

bool CMainMenuController::OnMenuKey(UINT virtualKey, int currentIndex) {
  if (!m_pWindow || !m_pWindow->GetList()) return true;
  DuiLib::CControlUI* item = m_pWindow->GetList()->GetItemAt(currentIndex);
  const DuiLib::CDuiString name = item ? item->GetName() : DuiLib::CDuiString();
  // The sub-menu of the current item; 0 for an item without one.
  UINT sub = 0;
  if (name == u"ele_dnd") sub = kDndSubMenuId;
  else if (name == u"ele_help") sub = kHelpSubMenuId;
  auto open = [this](UINT id) {
    ShowSubMenu(id, m_pWindow->GetSubMenuAnchor());
    MoveSubMenuSelection(id, true);
  };
  auto hideOpenSubMenu = [this] {
    if (IsSubMenuVisible(kDndSubMenuId)) HideSubMenu(kDndSubMenuId);
    else if (IsSubMenuVisible(kHelpSubMenuId)) HideSubMenu(kHelpSubMenuId);
    else return false;
    return true;
  };
  switch (virtualKey) {
    case VK_RETURN:
    case VK_SPACE:
      if (sub) {
        if (!IsSubMenuVisible(sub)) open(sub);
        else ActivateSubMenuItem(sub);
      } else if (name == u"ele_personal_note") {
        m_pWindow->StartNoteEditing();
      }
      return true;
    case VK_ESCAPE:
      if (!hideOpenSubMenu()) CloseMenu();
      return true;
    case VK_LEFT: hideOpenSubMenu(); return true;
    case VK_UP:
    case VK_DOWN:
      m_pWindow->ClearHoverState();
      if (sub && IsSubMenuVisible(sub)) {
        // The main list stays on the item; the sub-menu's selection moves.
        MoveSubMenuSelection(sub, virtualKey == VK_DOWN);
        return false;
      }
      return true;
    case VK_RIGHT:
      if (sub && !IsSubMenuVisible(sub)) open(sub);
      return false;
    default: return true;
  }
}

void CMainMenuController::ArmSubMenuHoverTimer(bool arm) {
  m_subMenuHoverTimer.Stop();
  if (arm) m_subMenuHoverTimer.Start(kSubMenuHoverMs, this, false);
}

void CMainMenuController::OnSubMenuHover() {
  m_subMenuHoverTimer.Stop();
  if (!m_pWindow || !m_pWindow->GetList()) return;
  DuiLib::CControlUI* item = m_pWindow->GetList()->GetItemAt(m_pWindow->GetCurrentIndex());
  if (!item) return;
  const DuiLib::CDuiString name = item->GetName();
  UINT id = 0;
  if (name == u"ele_dnd") id = kDndSubMenuId;
  else if (name == u"ele_help") id = kHelpSubMenuId;
  if (id && !IsSubMenuVisible(id)) ShowSubMenu(id, m_pWindow->GetSubMenuAnchor());
}
