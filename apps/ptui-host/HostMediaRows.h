#pragma once
// The media rows (pictures, files, GIFs, code snippets) a shown chat has on screen, as the
// host reads them off their rows: what the demo prints at its media picture.

#include <string>

namespace host {

// "media rows of <session>:", then one line per media row in the list's view, oldest
// first: "  <kind> <name>: <state name>" and what the row shows. Nothing when the chat is
// not shown.
void PrintMediaRows(const std::u16string& sessionId);

}  // namespace host
