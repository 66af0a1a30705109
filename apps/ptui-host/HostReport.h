#pragma once
// The readable account the demo host prints: windows, tray and jump-list state, what the
// backend was told, and pictures of the visible windows.

#include <string>

namespace sim {
class SimHost;
}

namespace host {

void PrintWindows(const char* heading);
void PrintDesktopState(sim::SimHost& sim);
// The crash-report properties the module wrote and the restarts it asked for.
void PrintQuitReport(sim::SimHost& sim);
// A PNG of each visible top-level window in `folder`; answers how many were written.
int WriteSnapshots(const std::string& folder);

}  // namespace host
