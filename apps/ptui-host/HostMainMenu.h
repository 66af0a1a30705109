#pragma once
// The avatar's main menu and its do-not-disturb sub-menu as the host reads them: where the
// menu opened against the avatar that opened it, each list item (name, label text, shown or
// hidden), whether the menus are still shown, and the user's own presence afterwards.

#include "win32/WinTypes.h"

namespace sim {
class SimMessenger;
}  // namespace sim

namespace host {

inline constexpr char16_t kMainMenuClass[] = u"TKPTMainMenuWndClass";

// After a click on the main window's avatar: the menu's place and size, whether its right
// edge stands at the avatar's, then one line per list item.
void PrintMainMenu(HWND mainWindow);
// After the key that opens the do-not-disturb sub-menu: the sub-menu and its items.
void PrintDndSubMenu();
// After Esc: "main menu closed" once neither menu is shown, else what still shows.
void PrintMainMenuClosed();
// The user's own presence as the messenger holds it.
void PrintOwnPresence(sim::SimMessenger& messenger);

}  // namespace host
