#pragma once
// The Help sub-menu's controller, child 10826 of the main menu controller: a chosen item
// closes the main menu (and the sub-menu with it) before its action runs from the task
// runner.

#include "mainframe/menus/SubMenuController.h"
#include "module/PTUIDataSourceBase.h"
#include "module/PTUIEventHandlerBase.h"

class CHelpSubMenuWnd;

class CHelpSubMenuController : public CSubMenuController,
                               public CPTUIEventHandlerBase,
                               public CPTUIDataSourceBase {
 public:
  static constexpr UINT kControllerId = 10826;

  explicit CHelpSubMenuController(CPTUIControllerBase* owner);
  ~CHelpSubMenuController() override;

  // Code 0: the controls are bound and the height fitted. Code 3: the command of an item.
  void OnUIEvent(int code, WPARAM id, LPARAM parameter, LRESULT* result) override;

  CHelpSubMenuWnd* GetHelpWnd() const;

 protected:
  CSubMenuWnd* NewMenuWnd() override;

 private:
  void RunCommand(int command);
};
