#pragma once
// The meeting-schedule manager: scheduling and editing meetings.

class IMeetingScheduleUIManager {
 public:
  virtual ~IMeetingScheduleUIManager() = default;
  // Opens the scheduler window over the main window; 1.
  virtual int ShowScheduler() = 0;
};
