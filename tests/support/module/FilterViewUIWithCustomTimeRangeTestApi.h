#pragma once
// What the time filter keeps to itself, for tests: its custom-range option.

#include "search/widgets/FilterViewUIWithCustomTimeRange.h"

class CFilterViewUIWithCustomTimeRangeTestApi {
 public:
  static CCustomTimeRangeItemUI* GetCustomOption(const CFilterViewUIWithCustomTimeRange& filter) {
    return filter.GetCustomOption();
  }
};
