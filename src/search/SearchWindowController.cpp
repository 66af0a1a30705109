#include "search/SearchWindowController.h"

CSearchWindowController::CSearchWindowController() : CPTUIControllerBase(nullptr, kControllerId) {}
CSearchWindowController::~CSearchWindowController() = default;

// The search window arrives with the search subsystem; until then there is no view.
CPTUIControllerBase* CSearchWindowController::GetOrCreateChildController(UINT controllerId) {
  return FindChildController(controllerId);
}

CPTUIViewBase* CSearchWindowController::CreateView(DuiLib::CPaintManagerUI*) { return nullptr; }
CPTUIViewBase* CSearchWindowController::GetView() { return nullptr; }
