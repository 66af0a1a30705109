#pragma once
// The app module's store of scheduled meeting items.

#include "win32/WinTypes.h"

class IMeetingItemMgr {
 public:
  virtual ~IMeetingItemMgr() = default;
  // Deletes the meeting of that number; `reason` says who asked. False when there is no
  // such meeting.
  virtual BOOL DeleteMeetingItem(LONGLONG number, const WCHAR* reason) = 0;
};
