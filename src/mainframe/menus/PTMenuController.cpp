#include "mainframe/menus/PTMenuController.h"

#include "mainframe/menus/BarUpComingMeetingMenuController.h"
#include "mainframe/menus/MainMenuController.h"
#include "mainframe/menus/NewMeetingMenuController.h"
#include "mainframe/menus/ShareMenuController.h"

CPTMenuController::CPTMenuController() : CPTUIControllerBase(nullptr, kControllerId) {}
CPTMenuController::~CPTMenuController() = default;

CPTUIControllerBase* CPTMenuController::GetOrCreateChildController(UINT controllerId) {
  if (CPTUIControllerBase* child = FindChildController(controllerId)) return child;
  if (controllerId == CShareMenuController::kControllerId ||
      controllerId == CBarUpComingMeetingMenuController::kControllerId) {
    CPTUIControllerBase* menu = nullptr;
    if (controllerId == CShareMenuController::kControllerId) menu = new CShareMenuController(this);
    else menu = new CBarUpComingMeetingMenuController(this);
    if (!AddChildController(menu)) {
      delete menu;
      return nullptr;
    }
    return menu;
  }
  if (controllerId == CNewMeetingMenuController::kControllerId) {
    auto* newMeeting = new CNewMeetingMenuController(this);
    if (AddChildController(newMeeting)) return newMeeting;
    delete newMeeting;
    return nullptr;
  }
  if (controllerId != CMainMenuController::kControllerId) return nullptr;
  auto* child = new CMainMenuController(this);
  if (!AddChildController(child)) {
    delete child;
    return nullptr;
  }
  return child;
}

// The menu root has no view of its own: each menu window is the view of a child.
CPTUIViewBase* CPTMenuController::CreateView(DuiLib::CPaintManagerUI*) { return nullptr; }
CPTUIViewBase* CPTMenuController::GetView() { return nullptr; }

void CPTMenuController::OnUIEvent(int, WPARAM, LPARAM, LRESULT*) {}

void CPTMenuController::CloseMainMenu() {
  auto* main =
      dynamic_cast<CMainMenuController*>(FindChildController(CMainMenuController::kControllerId));
  if (main) main->CloseMenu();
}
