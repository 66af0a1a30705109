#pragma once
// The host's account of the reaction windows a picture shows: who reacted with a chip's
// emoji, and the full reaction list's tabs and rows.

namespace host {

// Prints a line per reaction window shown; nothing when none is.
void PrintReactionWindows();

}  // namespace host
