#pragma once
// A chat docked out of the main window into a window of its own, as the host drives and
// reads it: the user's click on the page header's dock button, the window that opens, and
// the attention an arriving message draws to it (the taskbar button's flashing and overlay,
// and the sounds played).

#include <cstddef>
#include <string>

#include "win32/WinTypes.h"

namespace host {

// With the session's chat shown in the main window: points at the page header, clicks its
// dock button, prints the docked-out window (title, place, whether the chat list still shows
// the session's row), pictured as "docked-out" into `snapshots` (none when empty); then
// clicks the main window's chat tab, which brings the main window forward. False when no
// window opened.
bool DockOutShownChat(HWND mainWindow, const std::u16string& sessionId,
                      const std::string& snapshots);
// The sounds played so far, to tell which came after.
size_t CountPlayedSounds();
// After a message of the session: how its docked-out window's taskbar button flashes, its
// overlay, and the sounds played since `soundsBefore`.
void PrintDockedAttention(const std::u16string& sessionId, size_t soundsBefore);

}  // namespace host
