#include "mainframe/menus/MainMenuController.h"

bool CMainMenuController::IsSubMenuVisible(UINT) { return false; }
void CMainMenuController::HideSubMenu(UINT) {}
void CMainMenuController::ShowSubMenu(UINT, POINT) {}
void CMainMenuController::HideAllSubMenus() {}
bool CMainMenuController::OnMenuKey(UINT, int) { return true; }
HWND CMainMenuController::GetSubMenuHwnd(UINT) { return nullptr; }
void CMainMenuController::MoveSubMenuSelection(UINT, bool) {}
void CMainMenuController::ActivateSubMenuItem(UINT) {}
LRESULT CMainMenuController::OnSubMenuMessage(UINT, WPARAM, LPARAM, BOOL&) { return 0; }
void CMainMenuController::ArmSubMenuHoverTimer(bool) {}
void CMainMenuController::OnSubMenuHover() {}
CPTUIControllerBase* CMainMenuController::CreateSubMenuController(UINT) { return nullptr; }
