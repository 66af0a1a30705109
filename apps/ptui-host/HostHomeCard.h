#pragma once
// The home page's upcoming-meeting card as the host reads it: the meeting it shows (topic,
// time, status line, action and its state, the more-options button), the bottom bar's
// count of further meetings, and the meeting menu its more-options button opens.

#include <string>

#include "win32/WinTypes.h"

namespace host {

// One line: "home card: …" with what the card shows.
void PrintHomeCard(HWND mainWindow);
// Clicks the card's more-options button, prints the meeting menu that opened (each item's
// command and text), pictures the card with the menu over it as "home-card" into `snapshots`
// (none when empty) and dismisses it.
void ShowHomeCardMenu(HWND mainWindow, const std::string& snapshots);

}  // namespace host
