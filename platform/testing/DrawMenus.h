#pragma once
// Test hooks of the library's owner-drawn menus: script the answer of the next menu shown,
// pick in or dismiss a menu that is up, and read every showing with what it answered.

#include <cstdint>
#include <vector>

#include "skarn/DrawMenu.h"
#include "win32/WinTypes.h"
#include "win32/gdi/Image.h"

namespace pt::testing {

// One showing of a draw menu, in the order shown.
struct DrawMenuShowing {
  size_t number = 0;  // the menu's GetShowingNumber for this showing
  HWND owner = nullptr;
  POINT point = {0, 0};
  bool logicalPoint = true;
  std::vector<Skarn::CDrawMenuItem> items;  // as they were when it was shown
  // Item by item, the appended icon picture drawn (empty: none).
  std::vector<DuiLib::CDuiString> drawnIcons;
  // The same for each item while it is hot (its highlight picture, else its icon).
  std::vector<DuiLib::CDuiString> drawnHighlightIcons;
  int maxWidth = 0;  // the menu's widest (0: fitted to its items)
  int leftIconMargin = 0;
  int rightIconMargin = 0;
  // The sub-menus hung under items when it was shown, each with the items it had then (a
  // sub-menu's own sub-menus follow it, with their parent item's id).
  struct SubMenu {
    UINT parentItem = 0;  // the id of the item it opens from
    std::vector<Skarn::CDrawMenuItem> items;
  };
  std::vector<SubMenu> subMenus;
  // Items highlighted while it was up, in order.
  std::vector<UINT> highlighted;
  bool closed = false;  // false while it is still up
  UINT command = 0;     // the command picked; 0 when dismissed
};

// The next menu shown answers at once, inside its ShowMenu, with this command (0: it is
// dismissed). Answers queue in order; a menu shown with none queued stays up.
void ScriptDrawMenuAnswer(UINT command);
// Picks the command in the innermost menu that is up (0: dismisses the menus), as a user's
// click would.
// False when no menu is up.
bool AnswerShownDrawMenu(UINT command);
// Picks the item of that command in the innermost menu that is up, 0 included (a menu whose
// item ids start at 0); a command of no item dismisses the menus. False when no menu is up.
bool PickShownDrawMenuCommand(UINT command);
// The pointer moves onto (inside) or off the menu that is up, as a user's pointer would.
// False when no menu is up.
bool MovePointerOverShownDrawMenu(bool inside);
// Highlights an item of the innermost menu that is up, as the pointer would (the sink hears
// OnMenuItemSelected). False when no menu is up or the item cannot be highlighted.
bool HighlightShownDrawMenuItem(UINT id);
// Opens the sub-menu of an item of the innermost menu that is up by highlighting the item;
// a later AnswerShownDrawMenu picks in that sub-menu. False when no menu is up or the item
// has no sub-menu.
bool OpenShownDrawSubMenu(UINT parentItem);
// The menu that is up, or null.
Skarn::CDrawMenu* ShownDrawMenu();
// The innermost menu that is up (a sub-menu opened in it, else the menu), or null.
Skarn::CDrawMenu* ShownInnermostDrawMenu();
std::vector<DrawMenuShowing> DrawMenuShowings();
// Where the menus that are up are on the screen (pixels): the menu, then each sub-menu open
// from it, innermost last.
std::vector<RECT> ShownDrawMenuRects();
// Paints the menus that are up, as they paint themselves, over a picture of the screen that
// covers `rect` (screen pixels), each at its shown rectangle and sub-menus on top; with a
// root window, only menus owned by that window or its children.
void PaintShownDrawMenus(Image& picture, const RECT& rect, HWND root = nullptr);
// Forgets the showings and the queued answers.
void ResetDrawMenus();

}  // namespace pt::testing
