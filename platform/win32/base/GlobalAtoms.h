#pragma once
// The global atom table as the test hooks read it.

#include <string>
#include <vector>

#include "win32/WinTypes.h"

namespace pt::atoms {

struct AtomRecord {
  ATOM atom = 0;
  std::u16string name;  // as first added
  int references = 0;
};

std::vector<AtomRecord> Live();  // by atom number
void Clear();

}  // namespace pt::atoms
