#pragma once
// The emoji catalogue as the module reports it: what the demo prints at its "emoji" step.

namespace Vrel {
class IVrelMessageQueueClient;
}
namespace sim {
class SimHost;
}

namespace host {

// "emoji catalogue: loaded <0|1>, pack "<version>" installed from <address>, emoji <n>,
// categories <n>, cached images <n>, recent <names|(none)>, skin tone <"tone"|(none)>". The
// address is the last emoji pack the backend was asked to download (left out when none
// was); a pack still needed reads `pack "<version>" needed` (with ", downloading" or
// ", failure <state>").
void PrintEmojiCatalogue(Vrel::IVrelMessageQueueClient* module, sim::SimHost& backend);

}  // namespace host
