#pragma once
// What the demo host prints of the picker's custom emoji tab: the panel's state and tiles,
// the sticker just sent, the delete bar, and the emoji notification tip at a chat's button.

#include <string>

namespace sim {
class SimHost;
}  // namespace sim

namespace host {

void PrintCustomEmojiPanel();
void PrintSentSticker(sim::SimHost& backend, const std::u16string& sessionId);
void PrintStickerDeleteBar();
void PrintEmojiNotificationTip(const std::u16string& sessionId);

}  // namespace host
