#pragma once
// The root of the menus (controller id 10821): its child 10823 is the main menu's
// controller. It answers the menus' events and data questions itself.

#include "module/PTUIControllerBase.h"
#include "module/PTUIDataSourceBase.h"
#include "module/PTUIEventHandlerBase.h"

class CPTMenuController : public CPTUIControllerBase,
                          public CPTUIEventHandlerBase,
                          public CPTUIDataSourceBase {
 public:
  static constexpr UINT kControllerId = 10821;

  CPTMenuController();
  ~CPTMenuController() override;

  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  CPTUIViewBase* GetView() override;

  void OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) override;

  // Closes the main menu's window when the main menu was made and its window exists; makes
  // nothing.
  void CloseMainMenu();
};
