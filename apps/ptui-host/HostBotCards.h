#pragma once
// The bot card rows of a shown chat, as the host reads them off their rows: what the demo
// prints at its bot card picture.

#include <string>

namespace host {

// "bot card rows of <session>:", then one line per card row ("  card <id> <class>: title,
// icon, summary, desc, tags, buttons, menu") and per text row ("  text <id>: "<text>""), top
// to bottom. Nothing when the chat is not shown.
void PrintBotCardRows(const std::u16string& sessionId);

}  // namespace host
