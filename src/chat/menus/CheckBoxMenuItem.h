#pragma once
// A check-box item of an owner-drawn menu, as the chat's option menus show it: the checked
// and unchecked pictures beside the text, the picture following the check.

#include "win32/WinTypes.h"

namespace Skarn {
class CDrawMenu;
}

// Appends both pictures and the item, unchecked with the unchecked picture, 8 px from the
// menu's edge to the picture.
void AddCheckBoxMenuItem(Skarn::CDrawMenu& menu, UINT command, LPCTSTR text, int itemHeight);
// Checks or clears the item and shows the matching picture.
void SetCheckBoxMenuItem(Skarn::CDrawMenu& menu, UINT command, bool checked);
