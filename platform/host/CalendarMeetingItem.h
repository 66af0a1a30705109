#pragma once
// One event of the user's connected calendar, as the app module's meeting item manager
// hands the events out. Only the fields the module reads are kept; the rest travel inside
// the app module.

#include <string>
#include <vector>

#include "win32/WinTypes.h"

struct CalendarMeetingItem {
  std::u16string eventId;      // the event's identifier
  LONGLONG meetingNumber = 0;  // the meeting the event holds; 0 when none
  std::u16string topic;
  std::u16string startTime;  // ISO 8601, e.g. "2026-01-05T09:25:00Z"
  std::u16string endTime;
  std::u16string text11;  // the meeting's password
  // The event's further text, shown for an event that holds no meeting.
  std::u16string blockBText4;
  // The event's join link, shown in place of a meeting number; an event with neither is a
  // plain calendar event.
  std::u16string joinText;
  std::u16string contactAddress;  // the organizer's address
  std::u16string contactName;     // the organizer's name
  int isAllDay = 0;               // non-zero: the event has no time of day
  std::u16string text29;          // the address that opens a web meeting
  std::u16string text30;          // the web meeting's details
};

using CalendarMeetingList = std::vector<CalendarMeetingItem>;
