#pragma once
// The chat info panel beside a chat's messages and the channel posting permission window,
// as the demo shows them.

#include <string>

namespace sim {
class SimHost;
}

namespace host {

// At the pictures of the chat info panel (names starting "chat-info", and "post-permission"):
// the shown panel, the posting permission window while it shows, and the messenger's
// requests the panel made (the posting mode saved, the members' presence asked for).
void PrintChatInfoSnapshot(sim::SimHost& sim, const std::string& snapshot);

// "chat info <session>: header "<text>", sections <id> "<title>" collapsed|expanded <n>, ...",
// then a line per expanded section: the members with their tags, the description and
// whether it can be edited, the more options with their states, the profile's fields.
void PrintChatInfoPanel(const std::u16string& sessionId);
// "posting permission <channel>: mode <n>, tokens "<name>", ..., save enabled|disabled" while
// the window shows.
void PrintPostPermissionWindow(const std::u16string& channelId);

}  // namespace host
