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

  // The default texts the sign-in window hands over, kept apart from the meeting calls.
  void SetDefaultTexts(const WCHAR* t1, const WCHAR* t2, const WCHAR* t3, const WCHAR* t4,
                       const WCHAR* t5, const WCHAR* t6, const WCHAR* t7) override {
    defaultTexts_.clear();
    for (const WCHAR* t : {t1, t2, t3, t4, t5, t6, t7}) defaultTexts_.push_back(CallLog::Arg(t));
  }
  const std::vector<std::string>& DefaultTexts() const { return defaultTexts_; }

 private:
  std::vector<std::string> defaultTexts_;
  std::vector<SimMeetingData> meetings_;
  CallLog calls_;
};

}  // namespace sim
