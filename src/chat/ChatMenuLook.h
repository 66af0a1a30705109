#pragma once
// The look every owner-drawn menu of the chat shares: the rounded background, the selected
// item's picture and the separator, items inset 9, 13, 9, 13, sizes that follow the DPI and
// black text turning white on the selected item. Only menus with check marks get the mark.

#include "win32/WinTypes.h"

namespace Skarn {
class CSafeDrawMenu;
class IDrawMenuSink;
}  // namespace Skarn

// A new, empty menu of that look, owned by the caller.
Skarn::CSafeDrawMenu* NewChatDrawMenu(HWND owner, Skarn::IDrawMenuSink* sink, bool withCheck);
