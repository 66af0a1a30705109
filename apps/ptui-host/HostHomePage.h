#pragma once
// The home page's big buttons as the host reads them.

#include "win32/WinTypes.h"

namespace host {

// One line: "home page: start "…" enabled, join enabled, schedule enabled, share "…"
// enabled, room system shown" with the labels and states the page shows.
void PrintHomePage(HWND mainWindow);

}  // namespace host
