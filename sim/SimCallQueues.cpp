/*
 * Keeps the user's queues and the all-queues switch in memory and lets the client change them.
 * Both client setters log first and then check refused_, so refused requests are logged as well.
 * Their results run opposite ways: SetQueueOptOutAll answers 0 for success, SetQueueOptOutItems 1.
 */
#include "sim/SimCallQueues.h"

#include "win32/CaseMap.h"

namespace sim {

// The pointer leads into items_, so adding or removing a queue can invalidate it.
tagQueueOptOutItem* SimCallQueues::Find(const std::u16string& id) {
  for (tagQueueOptOutItem& item : items_)
    if (pt::CompareNoCase(item.id, id) == 0) return &item;
  return nullptr;
}

int SimCallQueues::SetQueueOptOutAll(const tagQueueOptOutAll& request, int reserved) {
  calls_.Add("SetQueueOptOutAll", static_cast<long long>(request.what), int(request.on));
  // Only the all-queues request (1, reserved 0) is known.
  if (refused_ || request.what != 1 || reserved != 0) return 1;
  // Only bit 0 changes: flags 3 switched off become 2, keeping the membership bit.
  flags_ = request.on ? (flags_ | 1) : (flags_ & ~ULONGLONG(1));
  return 0;
}

int SimCallQueues::SetQueueOptOutItems(const std::vector<tagQueueOptOutItem>* items) {
  std::string line = "[";
  if (items)
    for (size_t i = 0; i < items->size(); ++i)
      line +=
          (i ? "|" : "") + CallLog::Arg((*items)[i].id) + ":" + std::to_string((*items)[i].opted);
  calls_.Add("SetQueueOptOutItems", line + "]");
  if (refused_ || !items || items->empty()) return 0;
  // A list naming a queue the user is not in is refused whole.
  for (const tagQueueOptOutItem& item : *items)
    if (!Find(item.id)) return 0;
  // The pass above found every id, so Find can't return null here.
  for (const tagQueueOptOutItem& item : *items) Find(item.id)->opted = item.opted ? 1 : 0;
  return 1;
}

void SimCallQueues::SetQueue(const tagQueueOptOutItem& item) {
  if (tagQueueOptOutItem* held = Find(item.id)) {
    *held = item;
    return;
  }
  items_.push_back(item);
}

bool SimCallQueues::RemoveQueue(const std::u16string& id) {
  for (auto it = items_.begin(); it != items_.end(); ++it) {
    if (pt::CompareNoCase(it->id, id) != 0) continue;
    items_.erase(it);
    return true;
  }
  return false;
}

}  // namespace sim
