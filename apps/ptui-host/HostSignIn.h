#pragma once
// The demo host signs in as a user would: it opens the e-mail page of the sign-in window,
// tries a wrong password, then the right one, writing a picture at each step.

#include <string>

namespace sim {
class SimHost;
}

namespace host {

// True when the backend reports the user signed in afterwards. `snapshots` is the folder of
// the pictures (none when empty).
bool SignInThroughTheWindow(sim::SimHost& backend, const std::string& snapshots);

}  // namespace host
