#pragma once
// The code snippet edit window as the host reads it off its controls, and the package the
// last send built: what the demo prints at its snippet pictures.

namespace sim {
class SimHost;
}  // namespace sim

namespace host {

// The shown edit window: its mode, title, language, the editor's line count and whether
// Create is enabled.
void PrintSnippetEditWindow();
// The newest package in the signed-in user's snippet work folders, with its entries in order.
void PrintSentSnippetPackage(sim::SimHost& sim);

}  // namespace host
