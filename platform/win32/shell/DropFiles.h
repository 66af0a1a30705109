#pragma once
// Inside the stand-in: the one reader of a DROPFILES block, for the drag queries and the
// clipboard's test hooks.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "win32/WinTypes.h"

namespace pt::drop {

struct DropList {
  std::vector<std::u16string> files;
  POINT point = {0, 0};
  bool nonClient = false;
};

// The header and paths of a DROPFILES block; none when the header is cut short, the list
// starts outside the block, or the list's final zero is missing. Narrow paths are UTF-8.
std::optional<DropList> ReadDropFiles(std::span<const uint8_t> block);

}  // namespace pt::drop
