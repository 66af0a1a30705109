#pragma once
// Where the module's own files are.

#include "vadorar/StringT.h"

namespace Skarn {

// The folder of the module, ending in "\": the folder its companion programs and
// libraries are installed in.
Vrel::CStringW GetModulePath();

}  // namespace Skarn
