#include "mainframe/menus/MainMenuController.h"

CMainMenuController::CMainMenuController(CPTUIControllerBase* owner)
    : CPTUIControllerBase(owner, kControllerId) {}
CMainMenuController::~CMainMenuController() = default;

CPTUIControllerBase* CMainMenuController::GetOrCreateChildController(UINT controllerId) {
  return FindChildController(controllerId);
}

CPTUIViewBase* CMainMenuController::CreateView(DuiLib::CPaintManagerUI*) { return nullptr; }
CPTUIViewBase* CMainMenuController::GetView() { return nullptr; }
