#pragma once
// The meeting-list manager: the upcoming meetings and their list.

#include <string>
#include <vector>

#include "host/CalendarMeetingItem.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class IMeetingItem;

class IMeetingListUIManager {
 public:
  virtual ~IMeetingListUIManager() = default;
  // Passes an app-module event (code, value, data) unchanged to the meeting list.
  virtual void OnMeetingListEvent(int code, LPARAM value, void* data) = 0;
  // Has the home page's upcoming-meeting data model refresh.
  virtual void RefreshUpcomingMeetings() = 0;
  // Refreshes the list when the user profile allows it, then sends kNotifyMeetingListRefreshed (0,
  // 0).
  virtual void RefreshMeetingList() = 0;

  // The home page's meetings. Lists are the caller's; items belong to the backend.
  // The listed meetings that have not ended, in start order; 0 without the backend.
  virtual int GetUpcomingMeetings(std::vector<IMeetingItem*>& out) {
    out.clear();
    return 0;
  }
  // A copy of the connected calendar's events in start order; false when the calendar is
  // off or has none.
  virtual BOOL GetCalendarEvents(CalendarMeetingList& /*out*/) { return FALSE; }
  // Empties the event cache and chooses the calendar client anew.
  virtual void ReloadCalendar() {}
  // Opens the web page where the user connects a calendar.
  virtual int OpenCalendarPortal() { return 0; }
  virtual int RequestMeetingList(int /*flag*/) { return 0; }
  virtual BOOL IsMeetingListLoading() { return FALSE; }
  // Takes the user to the meetings page (on the meeting of those keys).
  virtual int ShowMeetingOnMeetingsPage(LONGLONG /*key1*/, LONGLONG /*key2*/, const WCHAR* /*id*/) {
    return 0;
  }
  virtual int ShowMeetingsPage() { return 0; }
  // The last calendar delivery.
  virtual const CalendarMeetingList* GetCalendarEventCache() { return nullptr; }
  // The first item (not the personal meeting) of that number and second number.
  virtual IMeetingItem* FindMeetingItem(LONGLONG /*number*/, LONGLONG /*targetNumber*/) {
    return nullptr;
  }
  // Has the home page's upcoming-meeting data model reload; its answer.
  virtual int NotifyUpcomingMeetingModel() { return 0; }
  // Asks the backend to sync the calendar now and (calls - 1) more times, 15 s apart.
  virtual int SyncCalendarEvents(int /*calls*/) { return 0; }
  // "start - end" in the user's clock format (seconds since 1970); answers 1.
  virtual int FormatTimeRange(LONGLONG /*start*/, LONGLONG /*end*/, Vrel::CStringW& /*out*/) {
    return 0;
  }
  // The status of a time slot holding `count` meetings: 0 later, 1 starting within 30
  // minutes, 2 in progress, 3 ended; `out` its line, `flag` 1 for the first two.
  virtual int GetStartStatusText(LONGLONG /*start*/, LONGLONG /*end*/, int /*count*/,
                                 Vrel::CStringW& /*out*/, int& flag) {
    flag = 0;
    return 0;
  }
  // Whether the text is the user's e-mail address, ignoring case.
  virtual BOOL IsMyEmail(const WCHAR* /*text*/) { return FALSE; }
  virtual BOOL HasMeetingItem(LONGLONG /*number*/) { return FALSE; }
  // Whether the account offers a calendar that is not connected.
  virtual BOOL IsCalendarNotConnected() { return FALSE; }
  // Shows that meeting (number, the number it came from, its event id) on the meetings page.
  virtual int JumpToMeeting(LONGLONG /*number*/, LONGLONG /*originNumber*/,
                            const WCHAR* /*eventId*/) {
    return 0;
  }
};
