#include "mainframe/menus/MainMenuController.h"

#include "mainframe/menus/MainMenuWnd.h"

CMainMenuController::CMainMenuController(CPTUIControllerBase* owner)
    : CPTUIControllerBase(owner, kControllerId) {}
CMainMenuController::~CMainMenuController() = default;

CPTUIControllerBase* CMainMenuController::GetOrCreateChildController(UINT controllerId) {
  return FindChildController(controllerId);
}
CPTUIViewBase* CMainMenuController::CreateView(DuiLib::CPaintManagerUI*) { return nullptr; }
CPTUIViewBase* CMainMenuController::GetView() { return nullptr; }
void CMainMenuController::OnUIEvent(int, WPARAM, LPARAM, LRESULT*) {}
bool CMainMenuController::IsMenuTooltipWindow(HWND) { return false; }
void CMainMenuController::RegisterNotifications() {}
void CMainMenuController::OnNotify(UINT, WPARAM, LPARAM) {}
void CMainMenuController::OnTimer(Vrel::CTimerID*) {}
void CMainMenuController::OnLinkClicked() {}
void CMainMenuController::OnFocusLost(HWND) {}
int CMainMenuController::ShowMenu(HWND, POINT, int) { return 0; }
void CMainMenuController::CloseMenu() {}
void CMainMenuController::FillWindow() {}
void CMainMenuController::RunCommand(int, LPARAM) {}
void CMainMenuController::OnTooltipWatch() {}
bool CMainMenuController::IsTooltipOverMenu() { return false; }
