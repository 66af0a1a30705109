#pragma once
// What the upcoming-meeting card asks of its controller.

#include "module/PTUIDataSourceBase.h"

class CHomeUpcomingMeetingDataSource : public CPTUIDataSourceBase {
 public:
  // Whether the conference lets a calendar event with a link open the meeting item menu.
  virtual int CanShowMeetingMenu() = 0;
};
