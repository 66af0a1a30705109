#pragma once
// What the module asked of the simulated app module's phone object beyond its values: the
// channel-information queries and the call settings as they stand.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "win32/WinTypes.h"

namespace sim {

struct SimPhoneSettings {
  int channelQueries = 0;
  std::optional<bool> suppressCalls;  // unset until the module sets it
  ULONGLONG options = 0;
  // Every change of the options, in order: whole writes as (~0, value written), masked
  // updates as (mask, the mask's bits afterwards).
  std::vector<std::pair<ULONGLONG, ULONGLONG>> optionChanges;
  std::optional<std::u16string> savedUrlCommand;
};

}  // namespace sim
