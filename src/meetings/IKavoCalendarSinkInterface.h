#pragma once
// The receiver of the calendar client's deliveries (result code, 0 for success, and the
// events; the list is the caller's and a receiver that keeps it copies it).

#include "host/CalendarMeetingItem.h"

class IKavoCalendarSinkInterface {
 public:
  virtual void OnCalendarEventsResult(int result, const CalendarMeetingList& events) = 0;

 protected:
  ~IKavoCalendarSinkInterface() = default;
};
