#pragma once
// The message menu a list shows, as the demo prints it.

namespace host {

// Prints the shown draw menu when it is a message's menu that was not printed yet:
// `message menu shown for <id> of <session>:`, then each entry (`  <id> "<text>" enabled` or
// `disabled`, a separator `  separator`).
void PrintShownMessageMenu();

}  // namespace host
