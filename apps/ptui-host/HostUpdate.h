#pragma once
// The demo host's report of the update windows: what a shown update window and a shown
// required-update window say, read from their controls, printed with each snapshot.

namespace host {

void PrintUpdateWindows();

}  // namespace host
