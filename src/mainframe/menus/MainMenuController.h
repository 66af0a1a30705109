#pragma once
// The main (avatar) menu's controller, controller id 10823 below the menu root. Its menu
// window and sub-menus come with the menus themselves.

#include "module/PTUIControllerBase.h"

class CMainMenuController : public CPTUIControllerBase {
 public:
  static constexpr UINT kControllerId = 10823;

  explicit CMainMenuController(CPTUIControllerBase* owner);
  ~CMainMenuController() override;

  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  CPTUIViewBase* GetView() override;
};
