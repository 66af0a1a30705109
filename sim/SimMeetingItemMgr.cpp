#include "sim/SimMeetingItemMgr.h"

#include <algorithm>

namespace sim {

BOOL SimMeetingItemMgr::DeleteMeetingItem(LONGLONG number, const WCHAR* reason) {
  calls_.Add("DeleteMeetingItem", number, reason);
  auto it = std::find_if(meetings_.begin(), meetings_.end(),
                         [number](const SimMeetingData& m) { return m.number == number; });
  if (it == meetings_.end()) return FALSE;
  meetings_.erase(it);
  return TRUE;
}

const SimMeetingData* SimMeetingItemMgr::Find(long long number) const {
  for (const SimMeetingData& m : meetings_)
    if (m.number == number) return &m;
  return nullptr;
}

}  // namespace sim
