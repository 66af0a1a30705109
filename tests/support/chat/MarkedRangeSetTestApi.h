#pragma once
// Reads back the ranges a marked-range set holds, by end, as (start, end).

#include <utility>
#include <vector>

#include "chat/items/TextFormatter.h"

class MarkedRangeSetTestApi {
 public:
  static std::vector<std::pair<int, int>> Pairs(const CMarkedRangeSet& set) { return set.Pairs(); }
};
