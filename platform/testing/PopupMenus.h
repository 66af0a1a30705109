#pragma once
// Test hooks of shortcut menus (TrackPopupMenu): script what the user picks, act while a
// menu is up, and read each menu as it was shown.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "win32/menu/PopupRecords.h"

namespace pt::testing {

// The next tracked menu answers `command` once it has read the keys and clicks queued for
// it (they may choose first); each menu takes one pick, in order, walking to the item
// through its sub-menus. A pick that is not an enabled command of the menu, or 0, dismisses
// it; with no pick left a menu is dismissed.
void PickNextPopupCommand(UINT command);
// Runs once, for the next tracked menu, while it is up: `run` may cancel it, destroy its
// owner or read the menu.
void WhileNextPopupShown(std::function<void(const ShownMenu&)> run);
// Sends WM_CANCELMODE to the owner of the menu that is up, as the system does when another
// window takes over; false when no menu is up.
bool CancelPopupMenu();
bool IsPopupMenuShown();

std::vector<ShownMenu> ShownPopupMenus();  // oldest first
std::optional<ShownMenu> LastShownPopupMenu();
// Forgets the scripts and the menus shown (ResetDesktop does it too).
void ResetPopupMenus();

}  // namespace pt::testing
