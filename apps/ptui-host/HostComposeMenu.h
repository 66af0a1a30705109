#pragma once
// The compose box's context menu as the user last saw it, and the box's styles after it.

namespace host {

// Prints the last draw menu shown (each item's id, text and disabled mark, then the pick)
// and the font styles of the shown chat's compose box.
void PrintComposeMenu();

}  // namespace host
