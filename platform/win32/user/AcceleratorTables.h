#pragma once
// Accelerator tables as the test hooks see them.

#include "win32/WinTypes.h"

namespace pt::accel {

int LiveTables();
// The next `count` CreateAcceleratorTableW calls fail with ERROR_NOT_ENOUGH_MEMORY.
void FailNextCreations(int count);
void ResetFailures();

}  // namespace pt::accel
