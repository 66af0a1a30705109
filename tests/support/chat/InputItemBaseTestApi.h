#pragma once
// What an attachment tile of the compose box keeps to itself, for tests: its second flag.
// The product sets it but does not read it back through the tile.

#include "chat/input/InputItemBase.h"

class InputItemBaseTestApi {
 public:
  static int GetFlagB(const CInputItemBase& tile) { return tile.GetFlagB(); }
};
