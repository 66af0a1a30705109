/*
 * Offers each window message to the menu's handler, if there is one, and reports it as handled
 * only when that handler says so.
 */
#include "mainframe/menus/SubMenuNavigateMap.h"

CSubMenuNavigateMap::CSubMenuNavigateMap() = default;
CSubMenuNavigateMap::~CSubMenuNavigateMap() = default;

BOOL CSubMenuNavigateMap::ProcessWindowMessage(HWND, UINT uMsg, WPARAM wParam, LPARAM lParam,
                                               LRESULT& lResult, DWORD) {
  if (!m_pMsgHandler) return FALSE;
  BOOL handled = FALSE;
  LRESULT result = m_pMsgHandler->OnSubMenuMessage(uMsg, wParam, lParam, handled);
  if (!handled) return FALSE;
  // Written only for a handled message.
  lResult = result;
  return TRUE;
}
