#pragma once
// The meeting-control manager: starting and joining meetings.

class IMeetingControlUIManager {
 public:
  virtual ~IMeetingControlUIManager() = default;
};
