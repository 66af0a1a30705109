#pragma once
// The app module's store of scheduled meetings: the data set's "meetings". A deleted
// meeting is gone from then on.

#include <string>
#include <vector>

#include "host/IMeetingItemMgr.h"
#include "sim/CallLog.h"

namespace sim {

struct SimMeetingData {
  long long number = 0;
  std::u16string topic;
};

class SimMeetingItemMgr final : public IMeetingItemMgr {
 public:
  explicit SimMeetingItemMgr(std::vector<SimMeetingData> meetings)
      : meetings_(std::move(meetings)) {}

  BOOL DeleteMeetingItem(LONGLONG number, const WCHAR* reason) override;

  // The meeting of that number; null when there is none.
  const SimMeetingData* Find(long long number) const;
  const std::vector<SimMeetingData>& Meetings() const { return meetings_; }
  const CallLog& Calls() const { return calls_; }

 private:
  std::vector<SimMeetingData> meetings_;
  CallLog calls_;
};

}  // namespace sim
