/*
 * Forwards scripts and queries to the menu tracking code, whose tracking owner, when not null,
 * marks a menu as shown.
 */
#include "testing/PopupMenus.h"

#include "win32/WinUser.h"
#include "win32/menu/PopupTracking.h"

namespace pt::testing {

void PickNextPopupCommand(UINT command) { menu::ScriptPick(command); }

void WhileNextPopupShown(std::function<void(const ShownMenu&)> run) {
  menu::ScriptWhileShown(std::move(run));
}

bool CancelPopupMenu() {
  HWND owner = menu::TrackingOwner();
  if (!owner) return false;
  // SendMessageW returns only after the owner has handled the message.
  SendMessageW(owner, WM_CANCELMODE, 0, 0);
  return true;
}

bool IsPopupMenuShown() { return menu::TrackingOwner() != nullptr; }

std::vector<ShownMenu> ShownPopupMenus() { return menu::Shown(); }

std::optional<ShownMenu> LastShownPopupMenu() {
  // One copy serves both the empty check and the read.
  std::vector<ShownMenu> all = menu::Shown();
  if (all.empty()) return std::nullopt;
  return all.back();
}

void ResetPopupMenus() { menu::ResetTracking(); }

}  // namespace pt::testing
