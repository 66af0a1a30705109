#pragma once
// The readable account the demo host prints: windows, tray and jump-list state, what the
// backend was told, and pictures of the visible windows.

#include <string>

#include "win32/WinTypes.h"

namespace sim {
class SimHost;
}

namespace host {

void PrintWindows(const char* heading);
void PrintDesktopState(sim::SimHost& sim);
// The chat services' requests in the backend's log, in order.
void PrintChatServiceRequests(sim::SimHost& sim);
// The messenger's chat list: each listed session with its unread count.
void PrintChatList(sim::SimHost& sim);
// Each keyboard shortcut the user settings hold after the sign-in (id, keys, accelerator or
// hot key, whether installing it worked), then the hot keys registered, as the system shows
// them.
void PrintShortcuts();
// The crash-report properties the module wrote and the restarts it asked for.
void PrintQuitReport(sim::SimHost& sim);
// A PNG of each visible top-level window in `folder`; answers how many were written.
int WriteSnapshots(const std::string& folder);
// One window's PNG, `folder`/CLASS.png (the class name with '_' for what is not a letter or
// digit), from the window's own surface after a full repaint; false when it is not written.
bool WriteWindowPicture(HWND hwnd, const std::string& folder);
// The same picture as `folder`/`name`.png.
bool WriteWindowPicture(HWND hwnd, const std::string& folder, const std::string& name);
// One PNG, `folder`/`name`.png, of the screen area the shown windows cover, as the screen
// shows them; false when no window is shown or the file is not written.
bool WriteDesktopPicture(const std::string& folder, const std::string& name);

}  // namespace host
