#pragma once
// The home page's upcoming-meeting data model as the home page reads it.

class IPTHomeUpcomingMeetingDataModel {
 public:
  virtual ~IPTHomeUpcomingMeetingDataModel() = default;
};
