#pragma once
// The chat list's right-click session menus as the host reads them: a one-to-one chat's menu,
// closed by a page switch, then a group chat's menu with its notification sub-menu.

#include "win32/WinTypes.h"

namespace host {

// Right-clicks the rows of "alex@sim.local" and "design-team@groups.sim.local" on the chat
// page and prints each menu (one indented line per item: id, text, enabled, checked; a
// sub-menu's items indented further). The first closes by a click on the home tab, the
// second is dismissed.
void ShowSessionMenus(HWND mainWindow);

}  // namespace host
