#pragma once
// The voice message and call record rows of a shown chat, as the host reads them off their
// controls: what the demo prints at its service-rows pictures.

#include <string>

namespace sim {
class SimHost;
}

namespace host {

// "service rows of <session>:", then one line per voice or call row the chat's list holds,
// oldest first: `  voice <id>: "<label>", play` (or `stop, icon <frame>` while it plays) and
// `  call <id>: <icon> "<text>"`. Nothing when the chat is not shown.
void PrintServiceRows(sim::SimHost& sim, const std::u16string& sessionId);

}  // namespace host
