#pragma once
// How the demo host reaches the content of a module window, as the window kit itself does:
// the window object behind the handle owns the paint manager of its content, whose controls
// are found by name. The host only reads them and sends input as a user would.

#include <string>
#include <vector>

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
// The first shown button of the window whose text reads the text, in tree order; null when none.
DuiLib::CControlUI* FindShownButtonReading(HWND hwnd, const std::u16string& text);
// The last shown control of the name in the window's tree, in tree order; null when none.
DuiLib::CControlUI* FindLastShownNamed(HWND hwnd, const char16_t* name);
// Moves the pointer to the control's centre and clicks there (queued input, not pumped);
// false when the control is not shown.
bool ClickControl(HWND hwnd, DuiLib::CControlUI* control);
// The shown top-level window of the class, or null.
HWND ShownWindow(const char16_t* windowClass);
// Every top-level window of the class, in the desktop's order; only the visible ones when
// `visibleOnly`.
std::vector<HWND> WindowsOfClass(const char16_t* windowClass, bool visibleOnly);
// Lets the clock run past the buttons' repeat guard (600 ms, in 10 ms steps, so timers on
// the way fire), so the next click counts as one of its own.
void PassClickGuard();
// The control's text in UTF-8; empty without a control.
std::string ControlText(DuiLib::CControlUI* control);
// The named control's text in UTF-8; `missing` when the window has no such control.
std::string NamedText(HWND hwnd, const char16_t* name, const char* missing = "");
// Whether the named control exists and is itself visible (its containers aside).
bool NamedVisible(HWND hwnd, const char16_t* name);
// "enabled" or "disabled", as the named control is (a missing one counts as disabled).
const char* NamedEnabled(HWND hwnd, const char16_t* name);
// The facts of the chat list panel that holds the control; null outside one.
const IChatListPanelFacts* ChatListPanelFactsOf(DuiLib::CControlUI* inside);

}  // namespace host
