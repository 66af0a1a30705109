#pragma once
// The screens a chat's message panel shows while its list is empty, as the host reads them:
// the greeting screen of a new one-to-one chat, the note screen of the chat with oneself and
// a room system's meet screen; and the greeting's row once the greeting is sent.

#include <string>

namespace host {

// One line per empty-list screen the shown chat of the session shows:
// "message panel <session>: greeting screen "<text>", button "<text>" enabled|disabled",
// "... note screen shown", "... room screen shown, compose hidden|shown, meet "<text>"
// enabled|disabled"; nothing when none shows.
void PrintEmptyListScreens(const std::u16string& sessionId);
// "message panel <session> after the greeting: newest "<text>" from "<sender>"".
void PrintPanelAfterGreeting(const std::u16string& sessionId);

}  // namespace host
