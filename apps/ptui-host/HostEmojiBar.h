#pragma once
// The emoji download bar over a shown chat's message list, as the host reads it off its
// control.

#include <string>

namespace host {

// "message panel <session>: emoji download bar shown" (or "hidden"); nothing when the chat
// is not shown.
void PrintEmojiDownloadBar(const std::u16string& sessionId);

}  // namespace host
