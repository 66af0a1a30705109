#pragma once
// The user's clock setting, for times shown to the user.

#include "win32/WinTypes.h"

namespace Skarn {

// TRUE when the user's clock shows 24 hours, FALSE for 12 hours with AM and PM.
BOOL Is24TimeFormat();

}  // namespace Skarn
