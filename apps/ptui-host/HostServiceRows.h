#pragma once
// The voice message, call record and backend notice rows of a shown chat, as the host reads them
// off their controls: what the demo prints at its service-rows pictures.

#include <string>

namespace sim {
class SimHost;
}

namespace host {

// "service rows of <session>:", then one line per voice, call or notice row of the chat's
// messages, oldest first: `  voice <id>: "<label>", play` (or `stop, icon <frame>` while it
// plays), `  call <id>: <icon> "<text>"` and `  notice <id>: link mode, "<text>"` for a
// notice that shows its links. Nothing when the chat is not shown.
void PrintServiceRows(sim::SimHost& sim, const std::u16string& sessionId);

// Where a pin notice's jump landed: "pin jump of <session> to <time>: <id> in view" (or "in
// view (context list)", "not in view"), the id being the message at that server time (µs).
void PrintPinJump(sim::SimHost& sim, const std::u16string& sessionId, long long serverTime);

}  // namespace host
