#include "mainframe/MainFrameController.h"

CMainFrameController::CMainFrameController() : CPTUIControllerBase(nullptr, kControllerId) {}
CMainFrameController::~CMainFrameController() = default;

// The page controllers and the main window arrive with the main window itself; until then
// only children added from outside are found.
CPTUIControllerBase* CMainFrameController::GetOrCreateChildController(UINT controllerId) {
  return FindChildController(controllerId);
}

CPTUIViewBase* CMainFrameController::CreateView(DuiLib::CPaintManagerUI*) { return nullptr; }
CPTUIViewBase* CMainFrameController::GetView() { return nullptr; }

HWND CMainFrameController::GetMainFrameHwnd() const { return nullptr; }
