#pragma once
// The home page's upcoming-meeting data model as the home page reads it: the meetings that
// start first among the user's meetings and calendar events, with every running one.

#include <memory>
#include <vector>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

// One meeting of the list.
struct tagHomeUpcomingMeeting {
  // 0 a meeting the user can start, 1 one to join, 2 a calendar event without a meeting.
  int kind = 0;
  Vrel::CStringW key;      // "<event id>_<meeting number>_<second number>"
  Vrel::CStringW eventId;  // empty for the user's own meetings
  LONGLONG meetingNumber = 0;
  LONGLONG secondNumber = 0;
  Vrel::CStringW topic;
  Vrel::CStringW host;
  Vrel::CStringW timeText;   // "start - end"
  Vrel::CStringW eventText;  // a calendar event's further text (kind 2 only)
  LONGLONG start = -1;       // seconds since 1970; -1 when unknown
  LONGLONG end = -1;
  int idLabelFlag = 0;  // the meeting-id line reads as a personal link
  int linkFlag = 0;     // a calendar event with a meeting number or a join link
  Vrel::CStringW joinLink;
  Vrel::CStringW password;
  Vrel::CStringW passwordText;
  int inProgressFlag = 0;
  int webMeetingFlag = 0;  // joined in the web browser through the web address
  int idLineFlag = 0;      // the card may show the meeting-id line
  Vrel::CStringW webMeetingDetails;
  Vrel::CStringW webAddress;
  int mineFlag = 1;  // the user can start the meeting
};

using HomeUpcomingMeetingList = std::vector<std::unique_ptr<tagHomeUpcomingMeeting>>;

class IPTHomeUpcomingMeetingDataModel {
 public:
  virtual ~IPTHomeUpcomingMeetingDataModel() = default;
  // The user's header picture for the card; false when the built-in one is used.
  virtual BOOL GetHeaderImagePath(Vrel::CStringW& path) = 0;
  // Stores (and writes to the user's settings) a new header picture; the previous one is
  // deleted when it is a picture of the user's "UpcomingMeetingHeader" folder.
  virtual void SetHeaderImagePath(const WCHAR* path) = 0;
  // Rebuilds the list from the meeting list manager.
  virtual void Reload() = 0;
  virtual const HomeUpcomingMeetingList& GetMeetings() = 0;
  // All meetings and events the last reload saw, kept or not.
  virtual int GetTotalCount() = 0;
  // The meeting of that key, ignoring case; null when none.
  virtual tagHomeUpcomingMeeting* FindMeeting(const WCHAR* key) = 0;
  virtual void Clear() = 0;
};
