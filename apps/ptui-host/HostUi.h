#pragma once
// How the demo host reaches the content of a module window, as the window kit itself does:
// the window object behind the handle owns the paint manager of its content, whose controls
// are found by name. The host only reads them and sends input as a user would.

#include "win32/WinTypes.h"

namespace DuiLib {
class CControlUI;
class CPaintManagerUI;
}  // namespace DuiLib
class IChatListPanelFacts;

namespace host {

// The paint manager of a window built by the kit; null for any other window.
DuiLib::CPaintManagerUI* PaintManagerOf(HWND hwnd);
// The named control of the window's content, or null.
DuiLib::CControlUI* FindNamed(HWND hwnd, const char16_t* name);
// The first control of that name among the shown ones (several pages may hold one each).
DuiLib::CControlUI* FindShownNamed(HWND hwnd, const char16_t* name);
// Moves the pointer to the control's centre and clicks there (queued input, not pumped);
// false when the control is not shown.
bool ClickControl(HWND hwnd, DuiLib::CControlUI* control);
// The facts of the chat list panel that holds the control; null outside one.
const IChatListPanelFacts* ChatListPanelFactsOf(DuiLib::CControlUI* inside);

}  // namespace host
