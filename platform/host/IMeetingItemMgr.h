#pragma once
// The app module's store of scheduled meeting items.

#include <string>

#include "win32/WinTypes.h"

class IMeetingItemMgr {
 public:
  virtual ~IMeetingItemMgr() = default;
  // Deletes the meeting of that number; `reason` says who asked. False when there is no
  // such meeting.
  virtual BOOL DeleteMeetingItem(LONGLONG number, const WCHAR* reason) = 0;

  // The sign-in window
  // The seven default texts of meeting items, in the module's order (the third and fourth
  // empty); the manager copies them.
  virtual void SetDefaultTexts(const WCHAR* /*t1*/, const WCHAR* /*t2*/, const WCHAR* /*t3*/,
                               const WCHAR* /*t4*/, const WCHAR* /*t5*/, const WCHAR* /*t6*/,
                               const WCHAR* /*t7*/) {}

  // The personal meeting
  // The user's personal meeting number; 0 when the user has none.
  virtual LONGLONG GetPersonalMeetingNumber() { return 0; }
  // The text of the meeting item of that number in `text`; FALSE when there is no item.
  virtual BOOL GetMeetingItemText(LONGLONG /*number*/, std::u16string& /*text*/) { return FALSE; }
};
