#pragma once
// Inside the stand-in: how many global blocks are alive, for the tests' leak checks.

#include <cstddef>

namespace pt::global {

std::size_t LiveBlocks();

}  // namespace pt::global
