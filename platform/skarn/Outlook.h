#pragma once
// The desktop's mail and calendar client, as far as the module asks about it.

#include "vadorar/StringT.h"

namespace Skarn {

// The folder the client is installed in; empty when it is not installed.
Vrel::CStringW GetOutlookInstallationPath();

}  // namespace Skarn
