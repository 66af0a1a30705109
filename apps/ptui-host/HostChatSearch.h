#pragma once
// The chat list's search box and its back and forward buttons, as the host reads them after
// the script's steps: the results a search shows, or whether the box and the session list
// came back, and where the current chat stands in the visit history.

namespace host {

// "chat list search "TEXT": N results: ..." while the results show, else whether the box
// still holds text (results hidden) or is empty with the session list shown.
void PrintChatListSearch();
// The current chat and the two buttons: on or off, with the session each steps to.
void PrintChatListHistory();

}  // namespace host
