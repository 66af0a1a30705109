#pragma once
// The shortcut menu being tracked, the picks tests script for it and the record of menus
// shown. A headless desktop has no user to choose: a tracked menu reads the input queued for
// it, and when none is left takes the next scripted pick, or is dismissed when none is left.

#include <functional>
#include <vector>

#include "win32/WinTypes.h"
#include "win32/menu/PopupRecords.h"

namespace pt::menu {

using WhileShown = std::function<void(const ShownMenu&)>;

void ScriptPick(UINT command);  // 0 dismisses the menu
// Runs once, for the next tracked menu, while it is up (after the owner's init messages).
void ScriptWhileShown(WhileShown run);
std::vector<ShownMenu> Shown();  // oldest first
HWND TrackingOwner();            // null when no menu is up
// The default procedure's answer to WM_CANCELMODE: the menu `owner` tracks closes.
void CancelTracking(HWND owner);
void ResetTracking();  // no scripts, no record; a menu that is up stays up

}  // namespace pt::menu
