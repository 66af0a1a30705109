#pragma once
// What the popup tracking asks of the menu model.

#include <vector>

#include "win32/WinTypes.h"
#include "win32/menu/PopupRecords.h"

namespace pt::menu {

// The items of the menu and its sub-menus as they stand; false for no such menu.
bool Snapshot(HMENU menu, std::vector<ShownMenuItem>* items);

}  // namespace pt::menu
