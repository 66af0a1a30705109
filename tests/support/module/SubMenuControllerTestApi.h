#pragma once
// What a sub-menu's controller keeps to itself, for tests: the sub-menu's window.

#include "mainframe/menus/SubMenuController.h"

class CSubMenuWnd;

class CSubMenuControllerTestApi {
 public:
  static CSubMenuWnd* GetMenuWnd(const CSubMenuController& menu) { return menu.GetMenuWnd(); }
};
