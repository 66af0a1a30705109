#pragma once
// What the demo host prints of the sign-in disclaimer when it is shown.

namespace host {

// "disclaimer kRichMsgBoxClass: ..." for a shown disclaimer; nothing otherwise.
void PrintDisclaimer();

}  // namespace host
