#pragma once
// The meeting-schedule manager: scheduling and editing meetings.

class IMeetingScheduleUIManager {
 public:
  virtual ~IMeetingScheduleUIManager() = default;
};
