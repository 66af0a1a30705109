#pragma once
// The second factor a single-sign-on company asks after its page: the demo host pictures the
// send page, sends the code by SMS, pictures the code page with its countdown and types the
// code the sim's phone received.

#include <string>

#include "win32/Win32.h"

namespace sim {
class SimHost;
}

namespace host {

// True when no second factor was asked, or when the code was typed and verified; `hwnd` is
// the sign-in window, `snapshots` the folder of the pictures (none when empty).
bool GiveSecondFactor(sim::SimHost& backend, HWND hwnd, const std::string& snapshots);

}  // namespace host
