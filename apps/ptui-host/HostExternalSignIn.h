#pragma once
// The demo host tries the ways in beside the e-mail form: joining without an account from the
// start page, and the sign-in method buttons of the e-mail page (Google, which the sample
// user has not linked).

#include <string>

#include "win32/WinTypes.h"

namespace sim {
class SimHost;
}

namespace host {

// On the start page: Join opens the app module's join flow, which the backend then closes.
void JoinFromTheStartPage(sim::SimHost& backend, HWND signIn);
// On the e-mail page: prints the method buttons, signs in with Google (refused by the
// provider), writes "signin-google-refused" and goes back to the e-mail page.
void TryTheMethodButtons(sim::SimHost& backend, HWND signIn, const std::string& snapshots);

}  // namespace host
