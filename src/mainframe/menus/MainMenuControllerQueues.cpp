/*
 * Links the controller to the queue opt-out code, which keeps no window of its own. Refreshes and
 * results fetch the queue controls from the menu window on each call and return early when no
 * window object exists; the two setters work without a window and turn the answer into a BOOL.
 */
#include "mainframe/menus/MainMenuController.h"

#include "host/IAppQueueSettings.h"
#include "mainframe/menus/MainMenuQueueOptOut.h"
#include "mainframe/menus/MainMenuWnd.h"

void CMainMenuController::RefreshQueueOptOut() {
  if (!m_pWindow) return;
  const CMainMenuQueueRows::Parts parts = m_pWindow->GetQueueParts();
  CMainMenuQueueOptOut::RefreshQueueOptOut(&parts);
}

BOOL CMainMenuController::SetQueueOptOut(bool optOut) {
  return CMainMenuQueueOptOut::SetQueueOptOut(optOut) ? TRUE : FALSE;
}

BOOL CMainMenuController::SetQueueOptOutItems(const std::vector<tagQueueOptOutItem>& items) {
  return CMainMenuQueueOptOut::SetQueueOptOutItems(&items) != 0 ? TRUE : FALSE;
}

void CMainMenuController::OnQueueOptOutResult(int kind,
                                              const std::vector<tagQueueOptOutItem>* items,
                                              int error) {
  if (!m_pWindow) return;
  const CMainMenuQueueRows::Parts parts = m_pWindow->GetQueueParts();
  CMainMenuQueueOptOut::OnQueueOptOutResult(&parts, kind, items, error);
}
