#pragma once
// A menu as it was shown: what a test or the demo host reads back after TrackPopupMenu.

#include <string>
#include <vector>

#include "win32/WinTypes.h"

namespace pt {

struct ShownMenuItem {
  UINT id = 0;  // 0 for a separator and a sub-menu
  std::u16string text;
  bool separator = false;
  bool grayed = false;  // MF_GRAYED or MF_DISABLED
  bool checked = false;
  std::vector<ShownMenuItem> sub;  // the items of the sub-menu it opens
  bool popup = false;
};

struct ShownMenu {
  HMENU menu = nullptr;
  HWND owner = nullptr;
  UINT flags = 0;
  POINT at = {0, 0};
  std::vector<ShownMenuItem> items;
  UINT picked = 0;         // the command chosen; 0 when the menu was dismissed
  bool cancelled = false;  // closed by WM_CANCELMODE or EndMenu
};

// One line per item, sub-menus indented by two spaces: "10001 Open", "--------",
// "> Language" with its items below, "[x]" for checked, "(grayed)" after the text.
std::string FormatShownMenu(const ShownMenu& menu);

}  // namespace pt
