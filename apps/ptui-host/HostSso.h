#pragma once
// The demo's single sign-on: the backend asks the account to sign in by single sign-on, the
// user types the company on page 7, the simulated browser opens its page and hands back.

#include <string>

#include "win32/Win32.h"

namespace sim {
class SimHost;
}

namespace host {

// Before the right password is typed: the account may only sign in by single sign-on.
void RequireSingleSignOn(sim::SimHost& backend);
// After the refused password: page 7, the company typed, Continue, the browser's hand-off.
// True when the backend signed the user in by single sign-on.
bool SignInBySingleSignOn(sim::SimHost& backend, HWND hwnd, const std::string& snapshots);

}  // namespace host
