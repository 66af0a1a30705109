#pragma once
// The emoji picker and its skin-tone window as the demo shows them.

namespace Vrel {
class IVrelMessageQueueClient;
}

namespace host {

// "emoji picker for <chat>: <tab> <state>, ...; skin-tone bar <shown|hidden>", then
// "Unicode emoji panel: recent row <shown n|hidden>, "<title>" <n>, ..." in the grid's order.
void PrintEmojiPicker();
// "Unicode emoji search "<text>": <n> result(s) <short names>".
void PrintEmojiSearch();
// "skin-tone window: <image>, ..." in the window's order, 1f44d plain or with its tone.
void PrintSkinToneWindow();
// "skin tone: "<tone>", setting 169 = <value>" after a tone was chosen.
void PrintChosenSkinTone(Vrel::IVrelMessageQueueClient* module);

}  // namespace host
