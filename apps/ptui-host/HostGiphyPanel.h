#pragma once
// The emoji picker's GIF tab as the demo shows it, and the GIFs it sent.

#include <cstddef>

namespace sim {
class SimHost;
}

namespace host {

// "GIF panel: <id> state <n>, ..." in the list's order, or why there is none.
void PrintGifPanel();
// "GIF sent to <chat>: <GIF id>" for each GIF message the backend took after the first
// `seen` of its sent messages; `seen` moves past them.
void PrintGifsSent(sim::SimHost& backend, size_t& seen);

}  // namespace host
