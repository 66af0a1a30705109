#pragma once
// The main window's controller (controller id 1), a root of the controller tree owned by
// the controller manager.

#include "module/PTUIControllerBase.h"

class CMainFrameController : public CPTUIControllerBase {
 public:
  static constexpr UINT kControllerId = 1;

  CMainFrameController();
  ~CMainFrameController() override;

  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  CPTUIViewBase* GetView() override;

  // The main window's handle; null while there is no main window.
  HWND GetMainFrameHwnd() const;
};
