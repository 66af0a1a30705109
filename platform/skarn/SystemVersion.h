#pragma once
// The system release the UI base library runs on, as the system's version check answers.

namespace Skarn {

// Windows 8 (6.2) or later.
bool IsWin8OrAbove();

}  // namespace Skarn
