#pragma once
// Inside the stand-in: how many global blocks are alive, for the tests' leak checks, and a
// copy of one block's bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "win32/WinTypes.h"

namespace pt::global {

std::size_t LiveBlocks();
// The block's bytes; empty when the handle names none (or a discarded block).
std::vector<uint8_t> BlockBytes(HGLOBAL block);
// After `successes` more allocations, the next GlobalAlloc fails as out of memory (once);
// a negative count lets every allocation succeed again.
void FailGlobalAllocAfter(int successes);

}  // namespace pt::global
