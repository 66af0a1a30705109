#pragma once
// The app cards of a shown chat as the host reads them off their rows, and the card's edit
// window: what the demo prints at its card pictures.

#include <string>

namespace sim {
class SimHost;
}  // namespace sim

namespace host {

// One line per card row of the session's shown chat (header, sub-header, section count), then
// one per element item: its kind, key and value with its marks (editable, highlighted, show
// more). Nothing when the chat is not shown.
void PrintAppCardRows(sim::SimHost& sim, const std::u16string& sessionId);
// The shown card edit window: the text it holds and whether Save is enabled.
void PrintAppCardEditWindow();
// The value the session's card rows show for the field of the key.
void PrintAppCardFieldAfterEdit(sim::SimHost& sim, const std::u16string& sessionId,
                                const std::u16string& key);

// The elements of the session's newest card: its attachment groups with their tiles (and a
// preview's shown size), its buttons ending with More, its selects and its footers.
void PrintAppCardElements(sim::SimHost& sim, const std::u16string& sessionId);
// How many attachment tiles of the newest card are folded away under their header.
void PrintAppCardFolded(sim::SimHost& sim, const std::u16string& sessionId);
// The newest card's first select after a choice: its text and whether it is saved.
void PrintAppCardSelectAfterChoice(sim::SimHost& sim, const std::u16string& sessionId);
// The texts of the card menu that is up.
void PrintAppCardMenu();

}  // namespace host
