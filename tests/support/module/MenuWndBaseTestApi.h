#pragma once
// What a list menu's window keeps to itself, for tests: the list of its items.

#include "mainframe/menus/MenuWndBase.h"

class CMenuWndBaseTestApi {
 public:
  static DuiLib::CListUI* GetMenuList(const CMenuWndBase& menu) { return menu.GetMenuList(); }
};
