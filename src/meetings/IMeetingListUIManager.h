#pragma once
// The meeting-list manager: the upcoming meetings and their list.

#include "win32/WinTypes.h"

class IMeetingListUIManager {
 public:
  virtual ~IMeetingListUIManager() = default;
  // Passes an app-module event (code, value, data) unchanged to the meeting list.
  virtual void OnMeetingListEvent(int code, LPARAM value, void* data) = 0;
  // Has the home page's upcoming-meeting data model refresh.
  virtual void RefreshUpcomingMeetings() = 0;
  // Refreshes the list when the user profile allows it, then sends 310 (0, 0).
  virtual void RefreshMeetingList() = 0;
};
