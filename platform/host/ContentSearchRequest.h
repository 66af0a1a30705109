#pragma once
// What a message or file search asks the messenger for.

#include <cstdint>
#include <string>

#include "host/MessengerRecords.h"

namespace ns_kavo_messager {

struct ContentSearchRequest {
  IdList groupIds;   // sessions that are groups
  IdList peopleIds;  // other sessions (people)
  IdList callerIds;  // as the caller gave them
  std::u16string keyword;
  IdList extraIds;
  // What to search: the messenger's own bits (8, 12, 1032, 2, 256, 512, 80 ...).
  uint64_t flags = 0;
};

}  // namespace ns_kavo_messager
