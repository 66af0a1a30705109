#pragma once
// What the share menu's controller keeps to itself, for tests: the menu's window.

#include "mainframe/menus/ShareMenuController.h"

class CShareMenuWnd;

class CShareMenuControllerTestApi {
 public:
  static CShareMenuWnd* GetMenuWnd(const CShareMenuController& menu) { return menu.GetMenuWnd(); }
};
