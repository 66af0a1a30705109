#pragma once
// The quick search window's controller (controller id 10832), a root of the controller
// tree owned by the controller manager.

#include "module/PTUIControllerBase.h"

class CSearchWindowController : public CPTUIControllerBase {
 public:
  static constexpr UINT kControllerId = 10832;

  CSearchWindowController();
  ~CSearchWindowController() override;

  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  CPTUIViewBase* GetView() override;
};
