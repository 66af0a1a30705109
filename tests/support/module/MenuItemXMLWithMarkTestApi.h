#pragma once
// What a menu entry with a mark keeps to itself, for tests: the mark control.

#include "mainframe/menus/MenuItemXMLWithMark.h"

class CMenuItemXMLWithMarkTestApi {
 public:
  static DuiLib::CControlUI* GetMark(const CMenuItemXMLWithMark& entry) { return entry.GetMark(); }
};
