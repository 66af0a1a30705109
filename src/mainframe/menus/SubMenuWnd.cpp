/*
 * Passes a sub-menu window's messages along a chain in which the first taker supplies the result
 * and ends the search; what nobody takes reaches CWindowWnd.
 */
#include "mainframe/menus/SubMenuWnd.h"

#include "duilib/ListUI.h"
#include "duilib/PaintManagerUI.h"
#include "win32/Win32.h"

CSubMenuWnd::CSubMenuWnd() = default;
CSubMenuWnd::~CSubMenuWnd() = default;

LRESULT CSubMenuWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (DuiLib::CHighDpiWnd::ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam, result))
    return result;
  // Answered ahead of the navigation map, so that the main menu's handler cannot swallow the
  // creation step.
  if (uMsg == WM_CREATE) return DoCreate(GetLayoutId());
  if (CSubMenuNavigateMap::ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam, result, 0))
    return result;
  if (RouteMenuMessage(uMsg, wParam, lParam, result)) return result;
  // Comes after the map: a key the main menu takes never reaches the controls.
  if (m_pm.MessageHandler(uMsg, wParam, lParam, result)) return result;
  return DuiLib::CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

void CSubMenuWnd::FitHeight() {}
void CSubMenuWnd::BuildAccItemsFromLabels(LPCTSTR) {}
void CSubMenuWnd::OnListItemSelected(int) {}
RECT CSubMenuWnd::GetItemRect(int index) { return GetListElementScreenRect(index); }
