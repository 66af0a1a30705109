#pragma once
// The user's call queues in the simulated app module: the queue flags (bit 1 member of call
// queues, bit 0 the all-queues switch) and the queues with their switches. Every change is
// logged as "SetQueueOptOutAll(what,on)" or "SetQueueOptOutItems([id:opted|...])"; while
// changes are refused both answer failure and change nothing.

#include <string>
#include <vector>

#include "host/IAppQueueSettings.h"
#include "sim/CallLog.h"

namespace sim {

class SimCallQueues final : public IAppQueueSettings, public IAppQueueList {
 public:
  explicit SimCallQueues(CallLog& calls) : calls_(calls) {}

  ULONGLONG GetQueueFlags() override { return flags_; }
  int SetQueueOptOutAll(const tagQueueOptOutAll& request, int reserved) override;
  int SetQueueOptOutItems(const std::vector<tagQueueOptOutItem>* items) override;
  std::vector<tagQueueOptOutItem> GetQueueItems() override { return items_; }

  // What the data set and scripts set.
  void SetFlags(ULONGLONG flags) { flags_ = flags; }
  // Adds the queue, or replaces the one of the same id (compared without case).
  void SetQueue(const tagQueueOptOutItem& item);
  bool RemoveQueue(const std::u16string& id);
  void SetRefused(bool refused) { refused_ = refused; }
  void SetAll(std::vector<tagQueueOptOutItem> items) { items_ = std::move(items); }

 private:
  tagQueueOptOutItem* Find(const std::u16string& id);

  CallLog& calls_;
  ULONGLONG flags_ = 0;
  std::vector<tagQueueOptOutItem> items_;
  bool refused_ = false;
};

}  // namespace sim
