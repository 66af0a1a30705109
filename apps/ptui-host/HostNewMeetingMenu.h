#pragma once
// The home page's new-meeting menu as the host reads it: opened from the start button's
// arrow, its check boxes and personal meeting ID, the start button's accessible name as the
// with-video option changes, the personal-meeting-ID sub-menu, and Esc closing both.

#include <string>

#include "win32/WinTypes.h"

namespace host {

inline constexpr char16_t kNewMeetingMenuClass[] = u"TKPTNewMeetingMenuWndClass";

// Clicks "btn_dropdown_new_meeting" on the home page and walks the menu: its line and its
// picture in `snapshots` (when not empty), row 0 with Space twice, row 2 with Right (the
// sub-menu's line and items), then Esc twice.
void ShowNewMeetingMenu(HWND mainWindow, const std::string& snapshots);

}  // namespace host
