/*
 * Makes a menu command look like a check box by pairing its check state with an icon; the item has
 * to be added before its state is set.
 */
#include "chat/menus/CheckBoxMenuItem.h"

#include "chat/ResourceIds.h"
#include "skarn/DrawMenu.h"

void AddCheckBoxMenuItem(Skarn::CDrawMenu& menu, UINT command, LPCTSTR text, int itemHeight) {
  menu.AppendIconResource(chat_res::kImageCheckboxChecked);
  menu.AppendIconResource(chat_res::kImageCheckboxUnchecked);
  menu.AddMenuItem(command, text, nullptr, 0, 0, FALSE, itemHeight, 0);
  menu.SetMenuIcon(command, chat_res::kImageCheckboxUnchecked);
  menu.SetLeftIconMargin(8);
  menu.SetMenuIconVisible(command, TRUE);
  menu.SetMenuHasCheckbox(command, TRUE);
  menu.SetMenuChecked(command, FALSE);
}

// Check state and icon are separate settings, so changing one alone would leave the picture
// contradicting the check.
void SetCheckBoxMenuItem(Skarn::CDrawMenu& menu, UINT command, bool checked) {
  menu.SetMenuChecked(command, checked ? TRUE : FALSE);
  menu.SetMenuIcon(command,
                   checked ? chat_res::kImageCheckboxChecked : chat_res::kImageCheckboxUnchecked);
}
